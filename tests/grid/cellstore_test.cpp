/*
 * Tests CellStore, a table of text cells arranged in rows. The tests cover setting and reading
 * texts of any length or character set, overwriting them, copying rows, swapping columns, and
 * inserting, removing and moving rows. namedRows writes "r" plus the row index into column 0 of
 * each row, so column0 can read back the row order after each operation.
 */
#include "grid/cellstore.h"

#include <gtest/gtest.h>

namespace {

// A store of rows whose column 0 names the row ("r0", "r1", ...).
CellStore namedRows(int count)
{
    CellStore store;
    for (int row = 0; row < count; ++row) {
        store.appendRow();
        // Column 0 is written per row, so the label stays with its row when rows move.
        store.setText(row, 0, QString(u'r' + QString::number(row)));
    }
    return store;
}

QStringList column0(const CellStore &store)
{
    QStringList texts;
    for (int row = 0; row < store.rowCount(); ++row)
        texts << store.text(row, 0);
    return texts;
}

TEST(CellStore, KeepsShortLongAndWideTexts)
{
    CellStore store;
    store.appendRow();
    // Exactly fifteen characters, next to a longer text, covers both sides of the length these
    // tests call long.
    const QString fifteen = QStringLiteral("12.Rnd M Rmp 12");
    const QString long_ = QStringLiteral("a text longer than fifteen characters");
    // Characters beyond ASCII, with € also beyond Latin-1, must read back unchanged.
    const QString wide = QStringLiteral("Grün µ 1€");
    store.setText(0, 1, fifteen);
    store.setText(0, 2, long_);
    store.setText(0, 3, wide);
    // Latin-1 and UTF-8 views are accepted as well as QString.
    store.setText(0, 4, QLatin1StringView("655.35"));
    store.setText(0, 5, QUtf8StringView("50%"));
    EXPECT_EQ(store.text(0, 1), fifteen);
    EXPECT_EQ(store.text(0, 2), long_);
    EXPECT_EQ(store.text(0, 3), wide);
    EXPECT_EQ(store.text(0, 4), QStringLiteral("655.35"));
    EXPECT_EQ(store.text(0, 5), QStringLiteral("50%"));
    // A cell never set reads as a null QString.
    EXPECT_EQ(store.text(0, 20), QString());
    EXPECT_TRUE(store.textEquals(0, 2, long_));
    EXPECT_TRUE(store.textEquals(0, 4, QLatin1StringView("655.35")));
    // A prefix of the stored text does not compare equal.
    EXPECT_FALSE(store.textEquals(0, 4, u"655.3"));
}

TEST(CellStore, OverwritingALongTextFreesItsSlotForReuse)
{
    CellStore store;
    store.appendRow();
    store.appendRow();
    // A long text replaced by a short one, followed by two new long texts, must leave each cell
    // reading its own text back.
    store.setText(0, 1, QStringLiteral("first long text, over fifteen"));
    store.setText(0, 1, QStringLiteral("short"));
    store.setText(1, 1, QStringLiteral("second long text, over fifteen"));
    store.setText(1, 2, QStringLiteral("third long text, over fifteen"));
    EXPECT_EQ(store.text(0, 1), QStringLiteral("short"));
    EXPECT_EQ(store.text(1, 1), QStringLiteral("second long text, over fifteen"));
    EXPECT_EQ(store.text(1, 2), QStringLiteral("third long text, over fifteen"));
}

TEST(CellStore, CopiedLongTextsAreIndependent)
{
    CellStore store = namedRows(2);
    store.setText(0, 3, QStringLiteral("a long text that overflows"));
    // The copy must not share the long text with its source: changing row 0 afterwards leaves row
    // 1 holding the old text, and column 0 is copied too.
    store.copyRow(0, 1);
    store.setText(0, 3, QStringLiteral("x"));
    EXPECT_EQ(store.text(1, 3), QStringLiteral("a long text that overflows"));
    EXPECT_EQ(store.text(1, 0), QStringLiteral("r0"));
}

TEST(CellStore, SwapsColumnsInEveryRow)
{
    CellStore store = namedRows(3);
    for (int row = 0; row < 3; ++row) {
        store.setText(row, 1, QString::number(row));
        store.setText(row, 2, QStringLiteral("long text number %1 here").arg(row));
    }
    // Both the short and the long texts trade places in every row.
    store.swapColumns(1, 2);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(store.text(row, 2), QString::number(row));
        EXPECT_EQ(store.text(row, 1), QStringLiteral("long text number %1 here").arg(row));
    }
}

TEST(CellStore, InsertsAndRemovesRows)
{
    CellStore store = namedRows(3);
    // Two empty rows go in before row 1, then removeRows(0, 2) takes out "r0" and the first empty
    // row.
    store.insertRows(1, 2);
    EXPECT_EQ(column0(store), (QStringList{"r0", "", "", "r1", "r2"}));
    store.removeRows(0, 2);
    EXPECT_EQ(column0(store), (QStringList{"", "r1", "r2"}));
}

// The rows to move, a destination counted in the original order, the expected order afterwards,
// and the index moveRows returns for the first moved row.
struct MoveCase
{
    QList<int> rows;
    int destination;
    QStringList expected;
    int first;
};

class CellStoreMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CellStoreMove, PutsTheRowsTogetherBeforeTheDestination)
{
    const MoveCase &c = GetParam();
    CellStore store = namedRows(9);
    // For example, {2, 3} to 8 takes out r2 and r3 and puts them before r8, so r2 ends at 6. {1,
    // 7} to 4 puts r1 and then r7 just before r4, at 3. Moving {4} to 4 changes nothing and
    // returns 4.
    EXPECT_EQ(store.moveRows(c.rows, c.destination), c.first);
    EXPECT_EQ(column0(store), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellStoreMove, ::testing::Values(
    MoveCase{{2, 3}, 8, {"r0", "r1", "r4", "r5", "r6", "r7", "r2", "r3", "r8"}, 6},
    MoveCase{{5, 6}, 1, {"r0", "r5", "r6", "r1", "r2", "r3", "r4", "r7", "r8"}, 1},
    MoveCase{{1, 7}, 4, {"r0", "r2", "r3", "r1", "r7", "r4", "r5", "r6", "r8"}, 3},
    MoveCase{{0}, 9, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r0"}, 8},
    MoveCase{{4}, 4, {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}, 4}));

} // namespace
