#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

// Copies of one small mark at many places in one colour, composed into a
// single layer as if each had been drawn over the ones before it. Only how
// much of each pixel the mark covers is kept, so the copies add up in one
// channel, a row of a mark at a time; blending them here and drawing the
// layer once is many times quicker than drawing each copy through a painter.
class StampLayer
{
public:
    // The mark is the alpha of picture; its pixel at origin lands on each point.
    StampLayer(const QImage &picture, QPoint origin);

    // The copies placed on the points, cut to area, in premultiplied ARGB;
    // a null image when none reaches the area. Its top left is topLeft().
    QImage compose(const QList<QPoint> &points, const QRect &area, const QColor &color);
    QPoint topLeft() const { return m_layer.topLeft(); }

private:
    static constexpr int PieceWidth = 16;
    // A row of the mark, or a part of one that wide, padded with nothing,
    // relative to the point the mark goes on. Of the same width every time,
    // a piece's blending compiles to a few vector instructions.
    struct Piece
    {
        int dx;
        int dy;
        std::array<uchar, PieceWidth> coverage;
    };

    void addWhole(uchar *origin, qsizetype stride) const;
    void addClipped(QPoint at);
    QImage colored(const QColor &color) const;

    std::vector<Piece> m_pieces;
    // The covered part of the mark, relative to the point it goes on.
    QRect m_reach;
    // Per pixel of the layer, how much the copies so far cover it, 0 to 255;
    // a piece's width wider than the layer, so whole pieces fit.
    QImage m_coverage;
    QRect m_layer;
};
