#include "grid/columnfit.h"

#include "session/segmentfield.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <span>

namespace {

constexpr int SegmentNumberDigits = 5; // up to 65534

// The widest of a text's renderings: its advance or its ink, which may lean
// out beyond the advance in italics.
int widthOf(const QFontMetrics &metrics, const QString &text)
{
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

QChar widestDigit(const QFontMetrics &metrics)
{
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    }
    return widest;
}

// Every text of the field's kind, or one at least as wide as any of them.
int widestText(int field, const QFontMetrics &metrics)
{
    if (SegmentFields::isName(field)) {
        int widest = 0;
        for (QLatin1StringView name : SegmentFields::namesOf(field))
            widest = std::max(widest, widthOf(metrics, QString(name)));
        return widest;
    }
    if (SegmentFields::isPercent(field)) {
        int widest = 0;
        for (int percent = 0; percent <= 100; ++percent)
            widest = std::max(widest, widthOf(metrics, QString::number(percent) + u'%'));
        return widest;
    }
    const QString digits(SegmentFields::isHundredths(field) ? 3 : SegmentNumberDigits, widestDigit(metrics));
    if (SegmentFields::isHundredths(field))
        return widthOf(metrics, digits + u'.' + digits.left(2));
    return widthOf(metrics, digits);
}

} // namespace

namespace ColumnFit {

int neededWidth(int field, const QFont &font)
{
    QFont marked = font;
    marked.setBold(true);
    marked.setItalic(true);
    return widestText(field, QFontMetrics(marked)) + 2 * TextMargin;
}

} // namespace ColumnFit
