/*
 * Composes many copies of one small mark in one colour into a single premultiplied ARGB image. The
 * constructor keeps only the mark's alpha, cut into fixed-width row pieces placed relative to the
 * mark's anchor, and the bounds of its covered pixels. compose sizes a coverage image to the
 * copies' joint bounds within the area and blends each copy into it with the over rule: whole
 * pieces at a time when a copy fits, pixel by pixel when it is clipped. colored then turns
 * coverage into the colour scaled by it.
 */
#include "charts/stamplayer.h"

#include <QRgb>

#include <algorithm>
#include <cstring>

namespace {

// x * a / 255 for bytes x and a, rounded as Qt's own blending rounds; exact
// for a of 255.
uint byteTimes(uint x, uint a)
{
    // Half is added, then the sum is divided by 255 as (t + t / 256) / 256: for x = 255 and a =
    // 128, t = 32768, and (32768 + 128) >> 8 = 128.
    const uint t = x * a + 0x80;
    return (t + (t >> 8)) >> 8;
}

// One mark over another: what the new one leaves uncovered lets the old one through.
uchar over(uint coverage, uint beneath)
{
    // For coverage 128 over 128: 128 + byteTimes(128, 127) = 128 + 64 = 192.
    return uchar(coverage + byteTimes(beneath, 255 - coverage));
}

// Each channel of a premultiplied pixel times a / 255, two channels at a time.
QRgb pixelTimes(QRgb pixel, uint a)
{
    // Red and blue sit 16 bits apart, so both multiply in one 32-bit word without carrying into
    // each other; alpha and green are done the same way after a shift down by 8, and their mask
    // keeps them in their own bytes.
    uint redBlue = (pixel & 0xff00ff) * a;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((pixel >> 8) & 0xff00ff) * a;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

} // namespace

StampLayer::StampLayer(const QImage &picture, QPoint origin)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // The covered bounds grow with each pixel that is not fully transparent, offset so the
            // anchor is (0, 0).
            if (qAlpha(line[x]) != 0)
                m_reach |= QRect(x - origin.x(), y - origin.y(), 1, 1);
        }
    }
    for (int dy = m_reach.top(); dy <= m_reach.bottom(); ++dy) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(dy + origin.y()));
        // Each row is cut into pieces PieceWidth wide: a 20 pixel row gives one full piece and one
        // of 4 pixels with zeros after them.
        for (int dx = m_reach.left(); dx <= m_reach.right(); dx += PieceWidth) {
            Piece piece{dx, dy, {}};
            for (int k = 0; k < PieceWidth && dx + k <= m_reach.right(); ++k)
                piece.coverage[std::size_t(k)] = uchar(qAlpha(line[dx + k + origin.x()]));
            m_pieces.push_back(piece);
        }
    }
}

QImage StampLayer::compose(const QList<QPoint> &points, const QRect &area, const QColor &color)
{
    if (m_reach.isEmpty() || points.isEmpty())
        return QImage();
    const auto [left, right] =
        std::minmax_element(points.begin(), points.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [top, bottom] =
        std::minmax_element(points.begin(), points.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    // The joint bounds of all copies: the points' extremes pushed out by the mark's reach.
    const QRect reached(QPoint(left->x(), top->y()) + m_reach.topLeft(),
                        QPoint(right->x(), bottom->y()) + m_reach.bottomRight());
    m_layer = reached & area;
    if (m_layer.isEmpty())
        return QImage();
    // The PieceWidth extra columns let a whole piece run past the layer's right edge without
    // leaving its row.
    m_coverage = QImage(m_layer.width() + PieceWidth, m_layer.height(), QImage::Format_Alpha8);
    m_coverage.fill(0);
    uchar *bits = m_coverage.bits();
    const qsizetype stride = m_coverage.bytesPerLine();
    // Where a point's mark lies wholly inside the layer.
    const QRect whole(QPoint(-m_reach.left(), -m_reach.top()),
                      QPoint(m_layer.width() - 1 - m_reach.right(), m_layer.height() - 1 - m_reach.bottom()));
    for (const QPoint &point : points) {
        const QPoint at = point - m_layer.topLeft();
        // A point whose whole mark fits takes the piece path; the others are checked pixel by
        // pixel.
        if (whole.left() <= at.x() && at.x() <= whole.right() && whole.top() <= at.y() && at.y() <= whole.bottom())
            addWhole(bits + at.y() * stride + at.x(), stride);
        else
            addClipped(at);
    }
    return colored(color);
}

void StampLayer::addWhole(uchar *origin, qsizetype stride) const
{
    for (const Piece &piece : m_pieces) {
        // Through a copy, so the compiler knows the row and the piece apart.
        uchar *row = origin + piece.dy * stride + piece.dx;
        std::array<uchar, PieceWidth> beneath;
        std::memcpy(beneath.data(), row, PieceWidth);
        // Padding of coverage 0 leaves what lies beneath unchanged, since over(0, b) is b.
        for (std::size_t k = 0; k < PieceWidth; ++k)
            beneath[k] = over(piece.coverage[k], beneath[k]);
        std::memcpy(row, beneath.data(), PieceWidth);
    }
}

void StampLayer::addClipped(QPoint at)
{
    // Only the layer's own width counts, not the padding columns.
    const QRect inside(QPoint(0, 0), m_layer.size());
    for (const Piece &piece : m_pieces) {
        for (int k = 0; k < PieceWidth; ++k) {
            const QPoint pixel = at + QPoint(piece.dx + k, piece.dy);
            if (inside.contains(pixel)) {
                uchar &covered = m_coverage.scanLine(pixel.y())[pixel.x()];
                covered = over(piece.coverage[std::size_t(k)], covered);
            }
        }
    }
}

QImage StampLayer::colored(const QColor &color) const
{
    // The colour is premultiplied once; each pixel is that colour scaled by its coverage.
    const QRgb premultiplied = qPremultiply(color.rgba());
    QImage layer(m_layer.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < layer.height(); ++y) {
        const uchar *coverage = m_coverage.constScanLine(y);
        auto *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            line[x] = pixelTimes(premultiplied, coverage[x]);
    }
    return layer;
}
