#pragma once

#include "charts/graphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

class QPainter;

// Graphics on a QPainter, which the caller keeps alive and active.
class PainterGraphics final : public Graphics
{
public:
    explicit PainterGraphics(QPainter &painter);

    void setForeColor(const QColor &color) override;
    void setPenWidth(double width) override;
    double penWidth() const override;

    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(int x, int y, int width, int height) override;
    void fillRect(int x, int y, int width, int height) override;
    void drawOval(double x, double y, double width, double height) override;
    void fillOval(double x, double y, double width, double height) override;
    void drawPolygon(const QPolygon &points) override;
    void fillPolygon(const QPolygon &points) override;
    void stamp(int reach, const std::function<void(Graphics &)> &paint, const QList<QPoint> &points) override;

    void setTextFont(const QString &family) override;
    void setTextSize(double size) override;
    double textAscent() const override;
    double stringWidth(const QString &text) const override;
    double textHeight(const QString &text, double wrapWidth) const override;
    void drawString(const QString &text, double x, double y) override;
    void drawCondensedString(const QString &text, double x, double y, double maxWidth) override;
    void drawRotatedString(const QString &text, double x, double y, double radians) override;

private:
    // QPainter centres a stroke on its path; this is how far to move the
    // path so the stroke hangs right and down as the charts expect.
    double strokeOffset() const;
    void useStroke();
    void useFill();
    QFontMetricsF metrics() const;
    // The painter's device in the painter's coordinates.
    QRect deviceArea() const;
    void stampInPlace(const std::function<void(Graphics &)> &paint, const QList<QPoint> &points);

    QPainter &m_painter;
    QColor m_color = Qt::black;
    double m_penWidth = 1;
    QFont m_font;
};
