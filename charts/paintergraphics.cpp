/*
 * Implements the chart drawing calls on a QPainter, keeping colour, pen width and font as its own
 * state and handing them to the painter at each call. Strokes set a square-capped, mitred pen
 * through useStroke and are shifted by strokeOffset; fills go through useFill or the painter's
 * fillRect. stamp draws one picture at many points, composed into a single image by StampLayer, or
 * repainted at each point when the picture would be larger than the device. Text is measured with
 * metrics of the current font on the painter's device.
 */
#include "charts/paintergraphics.h"

#include "charts/stamplayer.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

PainterGraphics::PainterGraphics(QPainter &painter)
    : m_painter(painter)
{}

void PainterGraphics::setForeColor(const QColor &color)
{
    m_color = color;
}

void PainterGraphics::setPenWidth(double width)
{
    m_penWidth = width;
}

double PainterGraphics::penWidth() const
{
    return m_penWidth;
}

double PainterGraphics::strokeOffset() const
{
    // A pen below one pixel still draws one pixel wide (Qt's cosmetic pen).
    return std::max(m_penWidth, 1.0) / 2;
}

void PainterGraphics::useStroke()
{
    QPen pen(m_color, m_penWidth);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

void PainterGraphics::useFill()
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_color);
}

void PainterGraphics::drawLine(int x1, int y1, int x2, int y2)
{
    // An upright or level stroke of a whole pen covers whole pixels: the
    // same pixels filled as a rectangle cost a fraction of a stroke. A pen
    // of 0 is Qt's cosmetic pen, one pixel wide.
    const double pen = m_penWidth == 0 ? 1 : m_penWidth;
    // For a 2 pixel pen from (5, 3) to (9, 3), reach is 1 and the rectangle covers x 5 to 10 and y
    // 3 to 4: the same pixels as the offset square-capped stroke, hanging right and down from the
    // path.
    if ((x1 == x2 || y1 == y2) && pen >= 1 && pen == std::floor(pen)) {
        const int reach = int(pen) - 1;
        m_painter.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                 QPoint(std::max(x1, x2) + reach, std::max(y1, y2) + reach)),
                           m_color);
        return;
    }
    useStroke();
    const double d = strokeOffset();
    m_painter.drawLine(QPointF(x1 + d, y1 + d), QPointF(x2 + d, y2 + d));
}

void PainterGraphics::drawRect(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    useStroke();
    const double d = strokeOffset();
    // Shrinking the path by the offset on every side keeps the stroke within x to x + width and y
    // to y + height.
    m_painter.drawRect(QRectF(x + d, y + d, width - 2 * d, height - 2 * d));
}

void PainterGraphics::fillRect(int x, int y, int width, int height)
{
    // QPainter would turn a negative size round and paint beside the area.
    if (width <= 0 || height <= 0)
        return;
    m_painter.fillRect(QRect(x, y, width, height), m_color);
}

void PainterGraphics::drawOval(double x, double y, double width, double height)
{
    useStroke();
    const double d = strokeOffset();
    // Shrunk like drawRect so the outline stays inside the given box.
    m_painter.drawEllipse(QRectF(x + d, y + d, width - 2 * d, height - 2 * d));
}

void PainterGraphics::fillOval(double x, double y, double width, double height)
{
    useFill();
    // A fill has no pen, so it needs no offset.
    m_painter.drawEllipse(QRectF(x, y, width, height));
}

void PainterGraphics::drawPolygon(const QPolygon &points)
{
    useStroke();
    const double d = strokeOffset();
    // Shifted by the offset so the outline hangs right and down like a single stroke.
    m_painter.drawPolygon(QPolygonF(points).translated(d, d));
}

void PainterGraphics::fillPolygon(const QPolygon &points)
{
    useFill();
    m_painter.drawPolygon(points);
}

QRect PainterGraphics::deviceArea() const
{
    const QPaintDevice *device = m_painter.device();
    // The device's pixel rectangle is mapped back through the inverse world transform, so it can
    // be compared with points in painter coordinates.
    return m_painter.worldTransform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
}

void PainterGraphics::stamp(int reach, const std::function<void(Graphics &)> &paint, const QList<QPoint> &points)
{
    if (points.isEmpty())
        return;
    // The picture is square, with reach pixels on each side of a centre pixel: a reach of 3 gives
    // 7 by 7. A negative reach counts as 0 for the side.
    const int side = 2 * std::max(reach, 0) + 1;
    const QRect area = deviceArea();
    // A picture larger than the device is not worth making.
    if (side > std::max(area.width(), area.height())) {
        stampInPlace(paint, points);
        return;
    }
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner scope ends this painter on the picture before StampLayer reads it. The copy
        // paints with this object's colour, pen and font and the painter's render hints, moved so
        // the picture's centre pixel is the origin paint draws around.
        QPainter painter(&picture);
        painter.setRenderHints(m_painter.renderHints());
        painter.translate(reach, reach);
        PainterGraphics copy(painter);
        copy.m_color = m_color;
        copy.m_penWidth = m_penWidth;
        copy.m_font = m_font;
        paint(copy);
    }
    StampLayer layer(picture, QPoint(reach, reach));
    // compose blends every copy into one coverage channel and colours it with m_color; a null
    // result means no copy reaches the area.
    const QImage copies = layer.compose(points, area, m_color);
    if (!copies.isNull())
        m_painter.drawImage(layer.topLeft(), copies);
}

void PainterGraphics::stampInPlace(const std::function<void(Graphics &)> &paint, const QList<QPoint> &points)
{
    for (const QPoint &point : points) {
        // save and restore keep each translation from adding to the next.
        m_painter.save();
        m_painter.translate(point);
        paint(*this);
        m_painter.restore();
    }
}

void PainterGraphics::setTextFont(const QString &family)
{
    m_font.setFamily(family);
}

void PainterGraphics::setTextSize(double size)
{
    // The size is rounded and kept at least 1: 0.3 becomes 1, and 11.6 becomes 12.
    m_font.setPixelSize(std::max(1, qRound(size)));
}

QFontMetricsF PainterGraphics::metrics() const
{
    // Measured on the painter's device, so sizes match its resolution.
    return QFontMetricsF(m_font, m_painter.device());
}

double PainterGraphics::textAscent() const
{
    return metrics().ascent();
}

double PainterGraphics::stringWidth(const QString &text) const
{
    return metrics().horizontalAdvance(text);
}

double PainterGraphics::textHeight(const QString &text, double wrapWidth) const
{
    // Only the height is wanted, so the wrap box is made tall enough not to cut the text.
    constexpr double Unbounded = 1e6;
    return metrics().boundingRect(QRectF(0, 0, wrapWidth, Unbounded), Qt::TextWordWrap, text).height();
}

void PainterGraphics::drawString(const QString &text, double x, double y)
{
    m_painter.setFont(m_font);
    m_painter.setPen(m_color);
    m_painter.drawText(QPointF(x, y), text);
}

void PainterGraphics::drawCondensedString(const QString &text, double x, double y, double maxWidth)
{
    // Text wider than maxWidth is cut at the right and ends in an ellipsis.
    drawString(metrics().elidedText(text, Qt::ElideRight, maxWidth), x, y);
}

void PainterGraphics::drawRotatedString(const QString &text, double x, double y, double radians)
{
    m_painter.save();
    m_painter.translate(x, y);
    m_painter.rotate(qRadiansToDegrees(radians));
    // The text is centred on (x, y) along its rotated baseline.
    drawString(text, -stringWidth(text) / 2, 0);
    m_painter.restore();
}
