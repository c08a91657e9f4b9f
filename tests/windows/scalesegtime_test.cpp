#include "windows/scalesegtime.h"

#include "grid/customlistbox.h"
#include "session/globals.h"
#include "session/tvqsession.h"
#include "tests/fakes/fakesessionwindow.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// A shown grid over a current version-2 session whose segments have the
// given times in hundredths; the header stores the session's length.
class ScaleSegTimeTest : public ::testing::Test
{
protected:
    ScaleSegTimeTest()
    {
        Globals::installSessionViews(&grid, &window);
        grid.resize(1288, 279);
        grid.show();
    }
    ~ScaleSegTimeTest() override { Globals::reset(); }

    void load(const std::vector<quint16> &times, quint16 version = 2)
    {
        const int count = int(times.size());
        QByteArray image(12 + count * 24, '\0');
        const quint16 header[] = {quint16(count), 7, 0, version, 0, 0};
        for (int i = 0; i < 6; ++i)
            qToLittleEndian(header[i], image.data() + 2 * i);
        Globals::CurSession = std::make_shared<tvqSession>(image);
        window.version = version - 1;
        for (int n = 0; n < count; ++n) {
            tvqSegment &segment = current().Segments()[std::size_t(n)];
            segment.setValue(0, times[std::size_t(n)]);
            segment.setValue(1, quint32(1000 + n));
        }
        current().Header().setValue(2, quint16(current().CalcSessTime()));
        grid.FillTable(current());
        grid.setColumnCount(current().FieldsPerSeg() + 1);
    }

    static tvqSession &current() { return *Globals::CurSession; }

    std::vector<quint16> storedTimes() const
    {
        std::vector<quint16> times;
        for (const tvqSegment &segment : current().Segments())
            times.push_back(segment.Value(0));
        return times;
    }
    QStringList columnTexts(int column) const
    {
        QStringList texts;
        for (int row = 0; row < grid.ListCount(); ++row)
            texts << grid.Cell(row, column);
        return texts;
    }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (int row = 0; row < grid.ListCount(); ++row) {
            if (grid.Selected(row))
                rows << row;
        }
        return rows;
    }
    void selectAll()
    {
        for (int row = 0; row < grid.ListCount(); ++row)
            grid.setSelected(row, true);
    }

    FakeSessionWindow window;
    CustomListBox grid;
};

struct Rescale
{
    const char *name;
    std::vector<quint16> times;
    quint16 length;
    QStringList cells;
    QList<int> selected;
    quint16 storedLength;
};

void PrintTo(const Rescale &rescale, std::ostream *out)
{
    *out << rescale.name;
}

// Every row starts selected, so the cases also show which rows end deselected.
const Rescale Rescales[] = {
    {"StretchToOneMinuteMore", {0, 3000, 6000, 4550}, 195,
     {"0.00", "43.33", "86.66", "65.72"}, {}, 195},
    {"SegmentOverTheLimitKeepsItsTime", {0, 60000, 1000}, 4210,
     {"0.00", "600.00", "69.02"}, {1}, 669},
    {"FirstSegmentIsForcedToZero", {500, 1000}, 30,
     {"0.00", "20.00"}, {}, 20},
    {"DownToZero", {0, 3000, 6000, 4550}, 0,
     {"0.00", "0.00", "0.00", "0.00"}, {}, 0},
    {"LargestTimeFitsOneMoreDoesNot", {0, 13107, 13108}, 1310,
     {"0.00", "655.35", "131.08"}, {2}, 786},
};

class Rescaling : public ScaleSegTimeTest, public ::testing::WithParamInterface<Rescale>
{
};

TEST_P(Rescaling, WritesTheScaledTimesAndSelectsOnlyTheRowsOverTheLimit)
{
    const Rescale &c = GetParam();
    load(c.times);
    selectAll();

    ScaleSegTime(c.length, grid);

    EXPECT_EQ(columnTexts(grid.FindColByField(0)), c.cells);
    EXPECT_EQ(selectedRows(), c.selected);
    EXPECT_EQ(current().Header().Value(2), c.storedLength);
    EXPECT_TRUE(grid.ShowDiffs);
    EXPECT_EQ(tvqSession::UndoBuffer.size(), 1u);
    EXPECT_TRUE(window.contentsChanged);
}

INSTANTIATE_TEST_SUITE_P(Cases, Rescaling, ::testing::ValuesIn(Rescales),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScaleSegTimeTest, TheRebuiltSessionHoldsTheScaledTimes)
{
    load({0, 60000, 1000});
    ScaleSegTime(4210, grid);
    EXPECT_EQ(storedTimes(), (std::vector<quint16>{0, 60000, 6902}));
}

TEST_F(ScaleSegTimeTest, OneUndoRestoresEverySegmentTime)
{
    load({0, 3000, 6000, 4550});
    const QByteArray before = current().Raw();
    const QStringList cellsBefore = columnTexts(1);

    ScaleSegTime(195, grid);
    ASSERT_NE(current().Raw(), before);
    ASSERT_TRUE(tvqSession::Undo());

    EXPECT_EQ(current().Raw(), before);
    EXPECT_EQ(columnTexts(1), cellsBefore);
    EXPECT_TRUE(tvqSession::UndoBuffer.empty());
}

TEST_F(ScaleSegTimeTest, ATimeColumnDraggedElsewhereIsStillTheOneWritten)
{
    load({0, 3000, 6000, 4550});
    grid.SwapColumns(1, 3);
    ASSERT_EQ(grid.FindColByField(0), 3);
    const QStringList beatBefore = columnTexts(grid.FindColByField(1));

    ScaleSegTime(195, grid);

    EXPECT_EQ(columnTexts(3), (QStringList{"0.00", "43.33", "86.66", "65.72"}));
    EXPECT_EQ(columnTexts(grid.FindColByField(1)), beatBefore);
    EXPECT_EQ(storedTimes(), (std::vector<quint16>{0, 4333, 8666, 6572}));
}

// A session under one second gives no factor to scale by.
TEST_F(ScaleSegTimeTest, ASessionShorterThanOneSecondIsLeftAsItIs)
{
    load({0, 99});
    selectAll();
    const std::shared_ptr<tvqSession> before = Globals::CurSession;

    ScaleSegTime(60, grid);

    EXPECT_EQ(Globals::CurSession, before);
    EXPECT_EQ(columnTexts(1), (QStringList{"0.00", "0.99"}));
    EXPECT_EQ(selectedRows(), (QList<int>{0, 1}));
    EXPECT_FALSE(grid.ShowDiffs);
    EXPECT_TRUE(tvqSession::UndoBuffer.empty());
}

TEST_F(ScaleSegTimeTest, AGridWithoutATimeColumnIsLeftAsItIs)
{
    load({0, 3000}, 3);
    ASSERT_EQ(grid.FindColByField(0), -1);
    const QStringList rowsBefore{grid.Cell(0, -1), grid.Cell(1, -1)};
    const std::shared_ptr<tvqSession> before = Globals::CurSession;

    ScaleSegTime(60, grid);

    EXPECT_EQ((QStringList{grid.Cell(0, -1), grid.Cell(1, -1)}), rowsBefore);
    EXPECT_EQ(Globals::CurSession, before);
    EXPECT_TRUE(tvqSession::UndoBuffer.empty());
}

} // namespace
