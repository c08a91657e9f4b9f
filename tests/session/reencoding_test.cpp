#include "tests/session/sessionfixture.h"
#include "tests/support/testnames.h"

#include <QRandomGenerator>

namespace {

// The rebuild as the texts give it, field by field: every field's text read
// back into a copy of the image, as a grid filled from the image would
// write it, with the version the pop-up shows.
QByteArray reencodedThroughTexts(const QByteArray &image)
{
    const tvqSession old(image);
    const int rows = old.segmentCount();
    const quint16 version = old.Header().Value(3) == 2 ? 2 : 1;
    QByteArray bytes = image;
    bytes.resize(qsizetype(old.SegsStart() + quint64(tvqSession::segLengthOf(version)) * quint64(rows)) * 2, '\0');
    tvqSession fresh(bytes);
    fresh.Header().setValue(3, version);
    for (int row = 0; row < rows; ++row) {
        for (int field = 0; field < fresh.FieldsPerSeg(); ++field) {
            const QString text =
                row == 0 && field == 0 ? QStringLiteral("0.00") : old.segment(row).ValAsString(quint8(field));
            fresh.segment(row).setValAsString(quint8(field), text);
        }
    }
    fresh.Header().setValue(0, quint16(rows));
    fresh.Header().setValue(2, quint16(fresh.CalcSessTime()));
    return fresh.Raw();
}

class Reencoding : public SessionFixture
{
protected:
    void expectRebuildAsTheTextsGiveIt(const QByteArray &image)
    {
        load(image);
        document.rebuild();
        EXPECT_EQ(current().Raw().toHex(' '), reencodedThroughTexts(image).toHex(' '));
    }
};

struct KindCase
{
    const char *name;
    quint16 version;
};

void PrintTo(const KindCase &c, std::ostream *out)
{
    *out << c.name;
}

class EveryStoredValue : public Reencoding, public ::testing::WithParamInterface<KindCase>
{};

// Segment b holds b in every byte field and b repeated in every word: every
// byte value of every field kind once.
TEST_P(EveryStoredValue, RebuildsAsTheTextsGiveIt)
{
    const quint16 version = GetParam().version;
    SessionImage image(256, version);
    for (int b = 0; b < 256; ++b) {
        for (int field = 0; field < tvqSession::fieldsPerSegOf(version); ++field)
            image.field(b, field, field < 4 ? quint16(b * 257) : quint16(b));
    }
    expectRebuildAsTheTextsGiveIt(image.lengthFromTimes());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Versions, EveryStoredValue,
                         ::testing::Values(KindCase{"VersionOne", 1}, KindCase{"VersionTwo", 2},
                                           KindCase{"VersionZero", 0}),
                         CaseName());
// clang-format on

TEST_F(Reencoding, OfRandomSessionsIsAsTheTextsGiveIt)
{
    QRandomGenerator random(20261217);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        const quint16 version = quint16(random.bounded(3));
        const int rows = random.bounded(300);
        SessionImage image(rows, version);
        image.colorMode(quint16(random.bounded(5))).header(5, quint16(random.bounded(18)));
        if (random.bounded(4) == 0)
            image.header(1, quint16(7 + random.bounded(4))); // further header words
        for (int row = 0; row < rows; ++row) {
            for (int field = 0; field < tvqSession::fieldsPerSegOf(version); ++field)
                image.field(row, field, quint16(random.bounded(field < 4 ? 65536 : 256)));
        }
        QByteArray bytes = image;
        if (random.bounded(4) == 0)
            bytes.append(QByteArray(random.bounded(1, 30), '\x5a')); // bytes past the records
        expectRebuildAsTheTextsGiveIt(bytes);
    }
}

} // namespace
