/*
 * Implements the recording Graphics. Each drawing or state call appends one text entry to calls,
 * with numeric arguments turned to text by QString::number. The pen width and text size are kept
 * so that measurements can be answered and stamp pictures can start from the same state.
 */
#include "recordinggraphics.h"

QStringList RecordingGraphics::callsNamed(const QString &name) const
{
    QStringList named;
    for (const QString &call : calls) {
        // Matching the name with its opening parenthesis keeps a query such as "draw" from
        // matching "drawLine(...)".
        if (call.startsWith(name + u'('))
            named.append(call);
    }
    return named;
}

void RecordingGraphics::record(const QString &name, const QList<double> &arguments)
{
    QStringList texts;
    // QString::number drops trailing zeros, so double(7) records as "7" and pixel positions read
    // as plain integers.
    for (double argument : arguments)
        texts.append(QString::number(argument));
    calls.append(name + u'(' + texts.join(u',') + u')');
}

void RecordingGraphics::setForeColor(const QColor &color)
{
    // QColor::name gives "#rrggbb" in lower case, e.g. "#0000ff" for blue.
    calls.append(QStringLiteral("foreColor(%1)").arg(color.name()));
}

void RecordingGraphics::setPenWidth(double width)
{
    // Kept so penWidth() can answer and a stamp's picture starts with the same pen.
    m_penWidth = width;
    record(QStringLiteral("penWidth"), {width});
}

void RecordingGraphics::drawLine(int x1, int y1, int x2, int y2)
{
    record(QStringLiteral("drawLine"), {double(x1), double(y1), double(x2), double(y2)});
}

void RecordingGraphics::drawRect(int x, int y, int width, int height)
{
    record(QStringLiteral("drawRect"), {double(x), double(y), double(width), double(height)});
}

void RecordingGraphics::fillRect(int x, int y, int width, int height)
{
    record(QStringLiteral("fillRect"), {double(x), double(y), double(width), double(height)});
}

void RecordingGraphics::drawOval(double x, double y, double width, double height)
{
    record(QStringLiteral("drawOval"), {x, y, width, height});
}

void RecordingGraphics::fillOval(double x, double y, double width, double height)
{
    record(QStringLiteral("fillOval"), {x, y, width, height});
}

void RecordingGraphics::drawPolygon(const QPolygon &points)
{
    recordPolygon(QStringLiteral("drawPolygon"), points);
}

void RecordingGraphics::fillPolygon(const QPolygon &points)
{
    recordPolygon(QStringLiteral("fillPolygon"), points);
}

void RecordingGraphics::recordPolygon(const QString &name, const QPolygon &points)
{
    QList<double> coordinates;
    // Points are flattened into x, y pairs, so a four-corner square records eight numbers.
    for (const QPoint &p : points)
        coordinates << p.x() << p.y();
    record(name, coordinates);
}

void RecordingGraphics::stamp(int, const std::function<void(Graphics &)> &paint, const QList<QPoint> &points)
{
    // The picture is painted into a fresh recorder seeded with the current pen and text size, so
    // its calls stay separate and nest inside one stamp entry joined by semicolons; the reach
    // argument is not recorded.
    RecordingGraphics picture;
    picture.m_penWidth = m_penWidth;
    picture.m_textSize = m_textSize;
    paint(picture);
    QStringList places;
    for (const QPoint &p : points)
        places.append(QStringLiteral("%1,%2").arg(p.x()).arg(p.y()));
    calls.append(QStringLiteral("stamp(%1 at %2)").arg(picture.calls.join(u';'), places.join(u' ')));
}

void RecordingGraphics::setTextFont(const QString &family)
{
    calls.append(QStringLiteral("textFont(%1)").arg(family));
}

void RecordingGraphics::setTextSize(double size)
{
    m_textSize = size;
    record(QStringLiteral("textSize"), {size});
}

void RecordingGraphics::drawString(const QString &text, double x, double y)
{
    calls.append(QStringLiteral("drawString(%1,%2,%3)").arg(text).arg(x).arg(y));
}

double RecordingGraphics::textHeight(const QString &text, double) const
{
    // The wrap width is ignored: size 16 with "a\nb" gives 1.25 x 16 x 2 = 40.
    return 1.25 * m_textSize * (text.count(u'\n') + 1);
}

void RecordingGraphics::drawCondensedString(const QString &text, double x, double y, double maxWidth)
{
    calls.append(QStringLiteral("drawCondensedString(%1,%2,%3,%4)").arg(text).arg(x).arg(y).arg(maxWidth));
}

void RecordingGraphics::drawRotatedString(const QString &text, double x, double y, double radians)
{
    // Radians are written with 12 significant digits so small angle differences show in the text.
    calls.append(QStringLiteral("drawRotatedString(%1,%2,%3,%4)").arg(text).arg(x).arg(y).arg(radians, 0, 'g', 12));
}
