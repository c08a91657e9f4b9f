#pragma once

#include "charts/graphics.h"

#include <QStringList>

// Graphics that records each call as text, "drawLine(1,2,3,4)", so tests
// check geometry as calls rather than pixels. A stamp records the calls that
// drew its picture and the points it went to:
// "stamp(drawOval(-3,-3,7,7) at 10,20 30,40)". Text is measured as half the
// text size per character, with an ascent of 0.8 of the size and lines of
// 1.25 times the size, one per line break, never wrapped.
class RecordingGraphics final : public Graphics
{
public:
    QStringList calls;

    // The recorded calls of one operation, e.g. "drawLine".
    QStringList callsNamed(const QString &name) const;

    void setForeColor(const QColor &color) override;
    void setPenWidth(double width) override;
    double penWidth() const override { return m_penWidth; }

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
    double textAscent() const override { return 0.8 * m_textSize; }
    double stringWidth(const QString &text) const override { return 0.5 * m_textSize * text.size(); }
    double textHeight(const QString &text, double wrapWidth) const override;
    void drawString(const QString &text, double x, double y) override;
    void drawCondensedString(const QString &text, double x, double y, double maxWidth) override;
    void drawRotatedString(const QString &text, double x, double y, double radians) override;

private:
    void record(const QString &name, const QList<double> &arguments);
    void recordPolygon(const QString &name, const QPolygon &points);

    double m_penWidth = 1;
    double m_textSize = 12;
};
