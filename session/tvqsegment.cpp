#include "session/tvqsegment.h"

#include "platform/fixed4.h"
#include "platform/format.h"
#include "session/tvqsession.h"

#include <limits>

namespace {

// A percent byte is the percentage times 2.55; 255 stands for 100 %.
constexpr Fixed4 PercentScale = Fixed4::fromUnits(25500);

} // namespace

tvqSegment::tvqSegment(tvqSession &session, int segNum)
    : m_session(&session)
    , m_segNum(segNum)
{
}

std::optional<quint64> tvqSegment::wordOffset(quint8 field) const
{
    // SegsStart may be as large as 2^64 - 1, so the record's position is
    // worked out in 128 bits.
    using Wide = unsigned __int128;
    const Wide recordWord = Wide(m_session->SegsStart()) + Wide(quint64(m_segNum)) * Wide(m_session->SegLength());
    const Wide inRecord = field < 4 ? 2u * field : (field + 4u) & ~1u;
    const Wide offset = 2 * recordWord + inRecord;
    if (offset > Wide(std::numeric_limits<quint64>::max()))
        return std::nullopt;
    return quint64(offset);
}

quint16 tvqSegment::Value(quint8 field) const
{
    const std::optional<quint64> offset = wordOffset(field);
    const std::optional<quint16> word = offset ? m_session->readWord(*offset) : std::nullopt;
    if (!word) {
        m_session->requestRepair();
        return 0;
    }
    if (field < 4)
        return *word;
    return field % 2 ? (*word & 0xFF) : (*word >> 8);
}

void tvqSegment::setValue(quint8 field, quint32 value)
{
    if (!inRange(field, value))
        return;

    const std::optional<quint64> offset = wordOffset(field);
    if (!offset)
        return;
    if (field < 4) {
        m_session->writeWord(*offset, quint16(value));
        return;
    }
    const std::optional<quint16> old = m_session->readWord(*offset);
    if (!old)
        return;
    // Two byte fields share a word: the odd one is its low byte.
    const quint16 word = field % 2 ? quint16(value | (*old & 0xFF00))
                                   : quint16((value << 8) | (*old & 0x00FF));
    m_session->writeWord(*offset, word);
}

FieldText tvqSegment::text(quint8 field) const
{
    if (field >= m_session->FieldsPerSeg())
        return {};
    return textOf(field, Value(field));
}

bool tvqSegment::inRange(int field, quint32 value)
{
    if (SegmentFields::isHundredths(field))
        return value <= 0xFFFF;
    if (SegmentFields::isPercent(field))
        return value <= 0xFF;
    return value < SegmentFields::namesOf(field).size();
}

FieldText tvqSegment::textOf(int field, quint16 value)
{
    if (SegmentFields::isHundredths(field))
        return FieldText(formatNumber(Fixed4::fromUnits(qint64(value) * 100), Patterns::Hundredths));
    if (SegmentFields::isPercent(field))
        return FieldText(formatNumber(Fixed4::ratio(qint64(value) * 100, 255), Patterns::Percent));
    return FieldText(NameTables::nameAt(SegmentFields::namesOf(field), value));
}

void tvqSegment::setValAsString(quint8 field, QAnyStringView text)
{
    // A field beyond the record would land in the next record or past the image.
    if (field >= m_session->FieldsPerSeg())
        return;
    if (SegmentFields::isName(field)) {
        setName(field, SegmentFields::namesOf(field), text);
        return;
    }
    const Fixed4 number = Format::leadingNumber(text);
    if (number < Fixed4())
        return;
    // Only the low 16 bits remain: "700" stores 70000 - 65536.
    const qint64 whole = SegmentFields::isHundredths(field) ? (number * Fixed4::fromInt(100)).rounded()
                                                            : (number * PercentScale).ceiling();
    setValue(field, quint16(whole));
}

void tvqSegment::setName(quint8 field, std::span<const QLatin1StringView> names, QAnyStringView text)
{
    if (const std::optional<quint16> index = NameTables::indexOf(names, text)) {
        setValue(field, *index);
        return;
    }
    // An index past the table shows as empty text; that text leaves it as it is.
    if (text.isEmpty() && Value(field) >= names.size())
        return;
    setValue(field, 0);
}
