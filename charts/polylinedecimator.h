#pragma once

#include <QPoint>
#include <QPointF>

#include <functional>
#include <optional>

// Turns the points of a trace, one by one, into the pieces of its line. A
// point on the pixel of the one before it gets no piece, yet the line goes on
// from it. Per pixel column, the pieces can be cut down to those through the
// column's first, highest, lowest and last point, drawn as the piece into
// the first and one stroke from the highest to the lowest: that covers the
// same pixels as the line through all of them, which is what a trace with
// more points than the plot box has columns needs.
class PolylineDecimator
{
public:
    struct Vertex
    {
        QPointF value;
        QPoint pixel;
    };
    using PieceHandler = std::function<void(QPointF from, QPointF to)>;

    PolylineDecimator(bool perColumn, PieceHandler piece);

    void add(const Vertex &vertex);
    // Hands on what is held back; the next point starts a new line.
    void breakLine();

private:
    struct Kept
    {
        Vertex vertex;
        qsizetype order;
    };
    // The points of one pixel column kept so far.
    struct Column
    {
        Kept first;
        Kept highest;
        Kept lowest;
        Kept last;
    };

    void addToColumn(const Vertex &vertex);
    void flushColumn();
    void pass(const Vertex &vertex);

    bool m_perColumn;
    PieceHandler m_piece;
    std::optional<Vertex> m_previous;
    std::optional<Column> m_column;
    qsizetype m_count = 0;
};
