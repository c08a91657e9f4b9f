/*
 * Reads and writes one segment's fields in place in the session image, and turns them into display
 * text and back. Each access asks the session for the field's byte offset, so the view holds no
 * bytes of its own and follows the header's current layout. Fields 0-3 are whole words; later
 * fields are one byte of a word they share with a neighbour. textOf and valueOf are the static
 * pair behind text and setValAsString, and setValue checks inRange before it writes anything.
 */
#include "session/tvqsegment.h"

#include "platform/fixed4.h"
#include "platform/format.h"
#include "session/tvqsession.h"

namespace {

// A percent byte is the percentage times 2.55; 255 stands for 100 %.
constexpr Fixed4 PercentScale = Fixed4::fromUnits(25500);

} // namespace

tvqSegment::tvqSegment(tvqSession &session, int segNum)
    : m_session(&session)
    , m_segNum(segNum)
{}

quint16 tvqSegment::Value(quint8 field) const
{
    // fieldWordOffset gives nothing when the position overflows 64 bits, and readWord gives
    // nothing past the image; both cases read as 0.
    const std::optional<quint64> offset = m_session->fieldWordOffset(m_segNum, field);
    const std::optional<quint16> word = offset ? m_session->readWord(*offset) : std::nullopt;
    if (!word)
        return 0;
    if (field < 4)
        return *word;
    // Fields 4 and 5 both sit at byte 8 of the record, because fieldWordInRecord rounds field + 4
    // down to even; field 4 takes the high byte and field 5 the low one.
    return field % 2 ? (*word & 0xFF) : (*word >> 8);
}

void tvqSegment::setValue(quint8 field, quint32 value)
{
    if (!inRange(field, value))
        return;

    const std::optional<quint64> offset = m_session->fieldWordOffset(m_segNum, field);
    if (!offset)
        return;
    if (field < 4) {
        m_session->writeWord(*offset, quint16(value));
        return;
    }
    // The neighbouring field's half of the word has to be kept, so a word that cannot be read is
    // not written at all.
    const std::optional<quint16> old = m_session->readWord(*offset);
    if (!old)
        return;
    // Two byte fields share a word: the odd one is its low byte.
    const quint16 word = field % 2 ? quint16(value | (*old & 0xFF00)) : quint16((value << 8) | (*old & 0x00FF));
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
    // Fixed4 counts ten-thousandths, so 905 hundredths become 90500 units, which is 9.05.
    if (SegmentFields::isHundredths(field))
        return FieldText(formatNumber(Fixed4::fromUnits(qint64(value) * 100), Patterns::Hundredths));
    // 255 gives 100 and 128 gives about 50.2 before the pattern formats it.
    if (SegmentFields::isPercent(field))
        return FieldText(formatNumber(Fixed4::ratio(qint64(value) * 100, 255), Patterns::Percent));
    return FieldText(NameTables::nameAt(SegmentFields::namesOf(field), value));
}

void tvqSegment::setValAsString(quint8 field, QAnyStringView text)
{
    // A field beyond the record would land in the next record or past the image.
    if (field >= m_session->FieldsPerSeg())
        return;
    if (const std::optional<quint16> value = valueOf(field, text, Value(field)))
        setValue(field, *value);
}

std::optional<quint16> tvqSegment::valueOf(int field, QAnyStringView text, quint16 stored)
{
    if (SegmentFields::isName(field)) {
        const std::span<const QLatin1StringView> names = SegmentFields::namesOf(field);
        if (const std::optional<quint16> index = NameTables::indexOf(names, text))
            return index;
        // An index past the table shows as empty text; that text leaves it as it is.
        if (text.isEmpty() && stored >= names.size())
            return std::nullopt;
        // Any other text that names nothing stores index 0.
        return 0;
    }
    const Fixed4 number = Format::leadingNumber(text);
    if (number < Fixed4() || SegmentFields::kindOf(field) == FieldKind::None)
        return std::nullopt;
    // Only the low 16 bits remain: "700" stores 70000 - 65536.
    const qint64 whole = SegmentFields::isHundredths(field) ? (number * Fixed4::fromInt(100)).rounded()
                                                            : (number * PercentScale).ceiling();
    const quint16 value = quint16(whole);
    // A percent field fails here when it scales past a byte, as "101" does: 257.55 rounds up to
    // 258, which is above 255.
    return inRange(field, value) ? std::optional(value) : std::nullopt;
}
