/*
 * Checks ImageDelta, which records what undoes a change from an earlier session image to a later
 * one. between() compares the two images, restore() applied to the later image must give back the
 * earlier one exactly, and cost() must stay within each case's bound. The cases show that only
 * bytes missing from the later image cost anything. Inserted or appended records are undone by
 * cutting them out, while changed or removed records and a changed header are stored along with
 * the range bookkeeping.
 */
#include "session/imagedelta.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A header of 16 bytes and records of 32, each record filled with its number.
QByteArray records(std::initializer_list<char> numbers, char header = 'h')
{
    // The 16-byte header comes first, and the records follow it.
    QByteArray image(16, header);
    for (char number : numbers)
        image.append(32, number);
    return image;
}

struct DeltaCase
{
    const char *name;
    QByteArray earlier;
    QByteArray later;
    qsizetype maxCost;
};

void PrintTo(const DeltaCase &c, std::ostream *os)
{
    *os << c.name;
}

class ImageDeltaCases : public ::testing::TestWithParam<DeltaCase>
{};

TEST_P(ImageDeltaCases, RestoresTheEarlierImageForWhatTheChangeTouched)
{
    const DeltaCase &c = GetParam();
    // For example, removing records 2 and 3 stores their 64 bytes as a single range, costing 8 +
    // 64.
    const ImageDelta delta = ImageDelta::between(c.earlier, c.later);
    EXPECT_EQ(delta.restore(c.later), c.earlier);
    // The bound is an upper limit, so a delta may store less than its case allows.
    EXPECT_LE(delta.cost(), c.maxCost);
}

// A range costs its 8 bytes of bookkeeping besides the bytes it holds.
// clang-format off
INSTANTIATE_TEST_SUITE_P(ImageDelta, ImageDeltaCases, ::testing::Values(
    DeltaCase{"Unchanged",            records({1, 2, 3}),      records({1, 2, 3}),           0},
    DeltaCase{"OneRecordChanged",     records({1, 2, 3}),      records({1, 9, 3}),           8 + 32},
    DeltaCase{"InsertedInTheMiddle",  records({1, 2, 3, 4}),   records({1, 9, 2, 3, 4}),     0},
    DeltaCase{"RemovedFromTheMiddle", records({1, 2, 3, 4}),   records({1, 4}),              8 + 64},
    DeltaCase{"InsertedFirst",        records({1, 2}),         records({9, 1, 2}),           0},
    DeltaCase{"AppendedLast",         records({1, 2}),         records({1, 2, 9}),           0},
    DeltaCase{"LastRemoved",          records({1, 2, 3}),      records({1, 2}),              8 + 32},
    DeltaCase{"HeaderAndInsertion",   records({1, 2, 3}, 'h'), records({1, 9, 2, 3}, 'k'),   8 + 16},
    DeltaCase{"AllRecordsShifted",    QByteArray(100, 'a'),    QByteArray(140, 'a'),         0},
    DeltaCase{"FromNothing",          QByteArray(),            records({1}),                 0},
    DeltaCase{"ToNothing",            records({1}),            QByteArray(),                 48},
    // Nothing in common: the earlier image itself, never more.
    DeltaCase{"EverythingDiffers",    QByteArray(300, 'a'),    QByteArray(300, 'b'),         300}));
// clang-format on

} // namespace
