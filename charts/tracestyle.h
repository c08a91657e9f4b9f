#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// A trace's style string: blank-separated tokens naming the line style
// ("-", ":", "-.", "--", "n"), the marker (".", "o", "x", "+", "*", "s", "d",
// "t"), the colour ("r", "blue", ...) and the line width (a positive number).
// For each property the first token that names it wins; other tokens are
// skipped. Tokens compare without regard to letter case.
class TraceStyle
{
public:
    explicit TraceStyle(const QString &style);

    int GetLineStyle() const;    // solid when no token names one
    int GetMarkerStyle() const;  // no marker when no token names one
    qint64 GetLineWidth() const; // 1 when no token names one
    QColor GetColor() const;     // black when no token names one

private:
    QStringList m_pieces;
};
