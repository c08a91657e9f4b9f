#pragma once

class Figure;
class tvqSession;

// Fills the main window's two chart canvases from a session: the beat of
// each segment against its number on the segment chart, and against the
// elapsed time in minutes at each segment's end on the session chart. The
// figures hold everything shown; nothing is kept here between plots.
class SessionCharts
{
public:
    SessionCharts(Figure &segmentChart, Figure &sessionChart);

    // Rebuilds both charts from nothing and shows them; a session without
    // segments leaves them cleared and hidden.
    void plot(const tvqSession &session) const;

private:
    Figure &m_segmentChart;
    Figure &m_sessionChart;
};
