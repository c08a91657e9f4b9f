#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QString>

#include <functional>

// The drawing surface of the charts, in device pixels. The pen hangs right of
// and below the points it is drawn through, so a stroke of width w covers the
// w pixels from its coordinate on; the charts shift by half the pen where they
// want a stroke centred. Fills cover exactly the given area; a rectangle of
// no width or height draws nothing.
class Graphics
{
public:
    virtual ~Graphics() = default;

    virtual void setForeColor(const QColor &color) = 0;
    virtual void setPenWidth(double width) = 0;
    virtual double penWidth() const = 0;

    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawRect(int x, int y, int width, int height) = 0;
    virtual void fillRect(int x, int y, int width, int height) = 0;
    virtual void drawOval(double x, double y, double width, double height) = 0;
    virtual void fillOval(double x, double y, double width, double height) = 0;
    virtual void drawPolygon(const QPolygon &points) = 0;
    virtual void fillPolygon(const QPolygon &points) = 0;

    // Draws a small mark once, through paint, about the origin and no farther
    // than reach pixels from it, with this surface's colour, pen and font;
    // then puts copies of it on the points, each over the ones before, as if
    // paint had drawn about each point in turn. The copies take this
    // surface's colour, whatever colour paint draws in.
    virtual void stamp(int reach, const std::function<void(Graphics &)> &paint, const QList<QPoint> &points) = 0;

    // Text size is in device pixels: one point of a chart is one pixel at a
    // scaling factor of 1.
    virtual void setTextFont(const QString &family) = 0;
    virtual void setTextSize(double size) = 0;
    virtual double textAscent() const = 0;
    virtual double stringWidth(const QString &text) const = 0;
    // Height of the text's lines when they wrap at wrapWidth.
    virtual double textHeight(const QString &text, double wrapWidth) const = 0;
    // Draws text with its baseline starting at (x, y).
    virtual void drawString(const QString &text, double x, double y) = 0;
    // As drawString, shortened to maxWidth rather than wrapped when too wide.
    virtual void drawCondensedString(const QString &text, double x, double y, double maxWidth) = 0;
    // Draws text turned by radians about (x, y), clockwise on the screen for
    // a positive angle; the baseline runs through (x, y) and the text is
    // centred there along its direction.
    virtual void drawRotatedString(const QString &text, double x, double y, double radians) = 0;

protected:
    Graphics() = default;
    Graphics(const Graphics &) = default;
    Graphics &operator=(const Graphics &) = default;
};
