/*
 * Drives the main editor window against real session files: loading, chart plotting, adding,
 * deleting, splitting and pasting rows, and the 65535-segment limit. It also checks the
 * colour-mode and version pop-ups that rebuild the columns, the segment window's lifetime, and
 * enabling that follows the clipboard and device list. sessionBytes builds session images with
 * predictable times and beats. MainWindowEditingTest::start opens them through the fixture. Each
 * test checks the window's widgets, the grid's cells, the document's undo count and the session
 * header. Parameterized suites tabulate split selections, splits near the limit and header version
 * words.
 */
#include "app/app.h"
#include "charts/figure.h"
#include "charts/graph.h"
#include "charts/trace.h"
#include "device/devicewatch.h"
#include "device/globals.h"
#include "grid/customlistbox.h"
#include "session/tvqsession.h"
#include "tests/support/testnames.h"
#include "tests/windows/mainwindowfixture.h"
#include "windows/segwindow.h"
#include "windows/startup.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A session file whose segment i lasts (i + 1) seconds at a beat of i Hz.
QByteArray sessionBytes(int segments, quint16 version, quint16 colorMode)
{
    SessionImage image(segments, version);
    image.colorMode(colorMode);
    for (int i = 0; i < segments; ++i)
        image.field(i, 0, quint16(i == 0 ? 0 : (i + 1) * 100)).field(i, 1, quint16(i * 100));
    return image.lengthFromTimes();
}

class MainWindowEditingTest : public MainWindowFixture
{
protected:
    // Starts the editor on a session of that shape and waits until it shows.
    MainWindow *start(int segments, quint16 version = 2, quint16 colorMode = 2)
    {
        return MainWindowFixture::start(sessionBytes(segments, version, colorMode));
    }

    // The undo count is how these tests prove an edit was recorded as exactly one step.
    static int undoSteps() { return document().undoCount(); }
};

TEST_F(MainWindowEditingTest, StartedWithAPathTheWindowShowsThatSession)
{
    MainWindow *window = start(4);
    EXPECT_EQ(document().filePath(), QDir(folder.path()).filePath(QStringLiteral("Test.tvq")));
    EXPECT_EQ(grid()->ListCount(), 4);
    EXPECT_EQ(grid()->ColumnCount(), 21);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavani Basic Session Editor - Test.tvq"));
    EXPECT_EQ(window->CCMPopup()->count(), 4);
    EXPECT_EQ(window->GCSPopup()->count(), 17);
    EXPECT_TRUE(window->TVQVerPopup()->isEnabled());
    EXPECT_EQ(window->TVQVerPopup()->currentText(), QStringLiteral("2"));
    EXPECT_EQ(window->CCMPopup()->currentText(), QStringLiteral("ColorSet per Segment"));
    EXPECT_TRUE(window->AddButton()->isEnabled());
    // A freshly loaded session has no undo steps and counts as unmodified.
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_FALSE(document().isModified());
}

TEST_F(MainWindowEditingTest, ChartsArePlottedOnLoadingAndReplottedOnATabChangeAfterEdits)
{
    MainWindow *window = start(4);
    // Reads the y values of the first trace in graph 0; with sessionBytes these are the beats 0,
    // 1, 2, 3.
    auto beats = [](Figure *figure) { return figure->Graph(qsizetype(0))->Traces().front()->y; };
    EXPECT_EQ(beats(window->SegmentChart()), (QList<double>{0, 1, 2, 3}));
    EXPECT_EQ(beats(window->SessionChart()), (QList<double>{0, 1, 2, 3}));

    document().setTexts({{1, 1, QStringLiteral("7.00")}});
    EXPECT_EQ(beats(window->SegmentChart()), (QList<double>{0, 1, 2, 3})); // edits do not replot
    window->MainPanel()->setCurrentIndex(1);
    // Moving to another tab replots, so the beat edited to 7 now appears.
    EXPECT_EQ(beats(window->SegmentChart()), (QList<double>{0, 7, 2, 3}));

    // Nothing changed since: the charts keep what they drew, marks included.
    window->SegmentChart()->Graph(qsizetype(0))->Title = QStringLiteral("kept");
    // No edit happened since the last plot, so these tab changes must not replot; a replot would
    // drop the hand-set title.
    window->MainPanel()->setCurrentIndex(2);
    window->MainPanel()->setCurrentIndex(0);
    EXPECT_EQ(window->SegmentChart()->Graph(qsizetype(0))->Title, QStringLiteral("kept"));
}

TEST_F(MainWindowEditingTest, WithoutASessionATabChangeLeavesTheChartsAlone)
{
    MainWindow *window = MainWindow::instance();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The session chart is hidden first to show that a tab change with no session does not make it
    // visible again.
    window->SessionChart()->setVisible(false);

    window->MainPanel()->setCurrentIndex(1);

    EXPECT_EQ(window->SegmentChart()->GraphCount(), 0);
    EXPECT_EQ(window->SessionChart()->GraphCount(), 0);
    EXPECT_TRUE(window->SessionChart()->isHidden());
}

TEST_F(MainWindowEditingTest, StartedWithoutAPathThereIsNoSession)
{
    StartUp(QString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWindow::instance()));
    // A zero wait lets queued start-up work run before the checks.
    QTest::qWait(0);
    EXPECT_FALSE(document().isOpen());
    EXPECT_EQ(grid()->ListCount(), 0);
    EXPECT_FALSE(MainWindow::instance()->menuItem(QStringLiteral("FileSave"))->isEnabled());
}

TEST_F(MainWindowEditingTest, AFileThatCannotBeASessionIsRefusedByName)
{
    start(2);
    const QByteArray before = document().session().Raw();
    const QString path = document().filePath();
    // A five-byte file is too short to be a session. It must be reported by its file name, and the
    // open session, path and rows must stay as they were.
    App::OpenDocument(writeFileIn(folder.path(), QStringLiteral("Short.tvq"), QByteArray(5, '\1')));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(QStringLiteral("Short.tvq")));
    EXPECT_EQ(document().session().Raw(), before);
    EXPECT_EQ(document().filePath(), path);
    EXPECT_EQ(grid()->ListCount(), 2);
}

TEST_F(MainWindowEditingTest, AddCopiesTheLastRowAsOneUndoStep)
{
    MainWindow *window = start(3);
    // Read before Add so the copied row can be compared with the last one.
    const QString lastTime = grid()->Cell(2, grid()->FindColByField(0));
    QTest::mouseClick(window->AddButton(), Qt::LeftButton);
    EXPECT_EQ(grid()->ListCount(), 4);
    // Column 0 holds the row number, so the new fourth row reads "3".
    EXPECT_EQ(grid()->Cell(3, 0), QStringLiteral("3"));
    EXPECT_EQ(grid()->Cell(3, grid()->FindColByField(0)), lastTime);
    EXPECT_EQ(grid()->ListIndex(), 3);
    EXPECT_EQ(undoSteps(), 1);
    // The trailing " *" in the title marks unsaved changes.
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" *")));
    window->_EditUndo_Action();
    EXPECT_EQ(grid()->ListCount(), 3);
}

TEST_F(MainWindowEditingTest, AddOnASessionOfOneSegmentCopiesIt)
{
    MainWindow *window = MainWindowFixture::start(SessionImage(1).field(0, 1, 1234).field(0, 9, 51).upperFields(0));
    // Cell(row, -1) gives the whole row as tab-separated text; dropping the first item removes the
    // row number, so rows compare by field values only.
    const auto fieldTexts = [](int row) { return grid()->Cell(row, -1).split(u'\t').mid(1); };
    const QStringList only = fieldTexts(0);
    window->menuItem(QStringLiteral("EditAdd"))->trigger();
    ASSERT_EQ(grid()->ListCount(), 2);
    EXPECT_EQ(fieldTexts(1), only);
    // The original row must be left unchanged by the copy.
    EXPECT_EQ(fieldTexts(0), only);
}

// The cells whose text the changed-cell marks pick out, as (row, field).
QList<std::pair<int, int>> markedCells(const CustomListBox &grid)
{
    // Column 0 (the row number) is skipped. Columns map to field numbers through fieldOf, so
    // results do not depend on which columns the version shows.
    QList<std::pair<int, int>> marked;
    for (int row = 0; row < grid.ListCount(); ++row) {
        for (int column = 1; column < grid.ColumnCount(); ++column) {
            // Pure green text is how the grid marks a changed cell.
            if (grid.lookAt(row, column, grid.Cell(row, column)).textColor == QColor(0x00FF00))
                marked.append({row, grid.fieldOf(column)});
        }
    }
    return marked;
}

// Edit > Undo marks the cells that differ from the newest undo step left;
// once the last step is undone there is nothing to differ from.
TEST_F(MainWindowEditingTest, UndoMarksWhatDiffersFromTheNewestStepLeft)
{
    MainWindow *window = start(4);
    document().setTexts({{1, 1, QStringLiteral("7.00")}});
    document().setTexts({{2, 1, QStringLiteral("9.00")}, {3, 9, QStringLiteral("20%")}});
    // Before any undo, no differences are shown.
    grid()->ReDraw();
    ASSERT_FALSE(grid()->ShowDiffs());

    window->menuItem(QStringLiteral("EditUndo"))->trigger();
    // After undoing the second edit, only the first edit's step is left, and only its cell (row 1,
    // beat) is marked. The cells the undone step touched carry no mark.
    EXPECT_EQ(markedCells(*grid()), (QList<std::pair<int, int>>{{1, 1}}));

    window->menuItem(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(markedCells(*grid()), (QList<std::pair<int, int>>{}));
}

TEST_F(MainWindowEditingTest, DeleteRemovesEverySelectedRowInOneStep)
{
    MainWindow *window = start(5);
    grid()->setSelected(1, true);
    grid()->setSelected(3, true);
    // Button enabling follows the selection through signals, so the test waits for it.
    QTRY_VERIFY(window->ClearButton()->isEnabled());
    window->_EditClear_Action();
    EXPECT_EQ(grid()->ListCount(), 3);
    const int beat = grid()->FindColByField(1);
    // Rows 1 and 3 of five are gone, leaving old rows 0, 2 and 4 with beats 0, 2 and 4; old row 2
    // is now row 1.
    EXPECT_EQ(grid()->Cell(1, beat), QStringLiteral("2.00"));
    EXPECT_EQ(grid()->Cell(2, beat), QStringLiteral("4.00"));
    EXPECT_EQ(grid()->SelCount(), 0);
    EXPECT_EQ(undoSteps(), 1);
    window->_EditUndo_Action();
    EXPECT_EQ(grid()->ListCount(), 5);
}

TEST_F(MainWindowEditingTest, SplitHalvesEachSelectedSegmentAndSelectsTheHalves)
{
    MainWindow *window = start(10);
    grid()->setSelected(3, true);
    grid()->setSelected(5, true);
    QTRY_VERIFY(window->SplitButton()->isEnabled());
    QTest::mouseClick(window->SplitButton(), Qt::LeftButton);
    // Each selected row becomes two, so 10 rows plus two splits gives 12.
    EXPECT_EQ(grid()->ListCount(), 12);
    QList<int> selected;
    for (int row = 0; row < grid()->ListCount(); ++row) {
        if (grid()->Selected(row))
            selected << row;
    }
    // Row 3's halves are rows 3 and 4; old row 5 moves down to 6, and its halves are 6 and 7.
    EXPECT_EQ(selected, (QList<int>{3, 4, 6, 7}));
    const int time = grid()->FindColByField(0);
    EXPECT_EQ(grid()->Cell(3, time), QStringLiteral("2.00")); // 4 s split in two
    EXPECT_EQ(grid()->Cell(4, time), QStringLiteral("2.00"));
    EXPECT_EQ(undoSteps(), 1);
    window->_EditUndo_Action();
    EXPECT_EQ(grid()->ListCount(), 10);
}

struct SplitCase
{
    // Used only to name the test instance and to print it on failure.
    const char *name;
    QList<int> selected;
    int rows;
    QList<int> selectedAfter;
    // The times of the selected rows after the split, row 0's left out.
    QStringList halfTimes;
    int undoSteps;
};

// googletest prints a parameter with this function, so failures show the case name rather than the
// struct's bytes.
void PrintTo(const SplitCase &c, std::ostream *out)
{
    *out << c.name;
}

class SplitSelection : public MainWindowEditingTest, public ::testing::WithParamInterface<SplitCase>
{};

// Row 0 has no segment before it: it is never split and keeps its selection.
TEST_P(SplitSelection, SplitsEverySelectedRowButRowZero)
{
    const SplitCase &c = GetParam();
    MainWindow *window = start(10);
    grid()->selectRows(c.selected);
    QTRY_VERIFY(window->SplitButton()->isEnabled());

    QTest::mouseClick(window->SplitButton(), Qt::LeftButton);

    EXPECT_EQ(grid()->ListCount(), c.rows);
    EXPECT_EQ(grid()->selectedRowNumbers(), c.selectedAfter);
    QStringList halfTimes;
    // Row 0 is skipped because it is never split and so has no halves to measure.
    for (int row : grid()->selectedRowNumbers()) {
        if (row > 0)
            halfTimes << grid()->Cell(row, grid()->FindColByField(0));
    }
    EXPECT_EQ(halfTimes, c.halfTimes);
    EXPECT_EQ(undoSteps(), c.undoSteps);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SplitSelection, ::testing::Values(
    SplitCase{"RowZeroAndTwo", {0, 2}, 11, {0, 2, 3}, {"1.50", "1.50"}, 1},
    SplitCase{"RowZeroAlone", {0}, 10, {0}, {}, 0},
    SplitCase{"LastRow", {9}, 11, {9, 10}, {"5.00", "5.00"}, 1}),
    CaseName());
// clang-format on

struct SplitNearTheLimitCase
{
    const char *name;
    QList<int> selected;
    int rows;
    QStringList messages;
};

void PrintTo(const SplitNearTheLimitCase &c, std::ostream *out)
{
    *out << c.name;
}

class SplitNearTheLimit : public MainWindowEditingTest, public ::testing::WithParamInterface<SplitNearTheLimitCase>
{};

// Two segments short of the largest count, a selected row 0 adds none.
TEST_P(SplitNearTheLimit, CountsTheNewSegmentsWithoutRowZero)
{
    const SplitNearTheLimitCase &c = GetParam();
    // 65533 rows is two short of the limit, so at most two new segments fit.
    MainWindow *window = start(65533);
    grid()->selectRows(c.selected);
    QTRY_VERIFY(window->SplitButton()->isEnabled());

    QTest::mouseClick(window->SplitButton(), Qt::LeftButton);

    EXPECT_EQ(grid()->ListCount(), c.rows);
    // Header word 0 holds the segment count and must agree with the grid.
    EXPECT_EQ(document().session().Header().Value(0), c.rows);
    EXPECT_EQ(dialogs.messages(), c.messages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SplitNearTheLimit, ::testing::Values(
    SplitNearTheLimitCase{"RowZeroAndTwoRowsReachIt", {0, 5, 9}, 65535, {}},
    SplitNearTheLimitCase{"RowZeroAndThreeRowsWouldPassIt", {0, 5, 9, 12}, 65533,
                          {"A session holds at most 65535 segments."}},
    SplitNearTheLimitCase{"ThreeRowsWouldPassIt", {5, 9, 12}, 65533, {"A session holds at most 65535 segments."}}),
    CaseName());
// clang-format on

TEST_F(MainWindowEditingTest, SplitOfTheLastRowMakesTheLastTwoRows)
{
    MainWindow *window = start(5);
    grid()->setSelected(4, true);
    QTRY_VERIFY(window->SplitButton()->isEnabled());
    QTest::mouseClick(window->SplitButton(), Qt::LeftButton);
    ASSERT_EQ(grid()->ListCount(), 6);
    EXPECT_EQ(document().session().Header().Value(0), 6);
    const int time = grid()->FindColByField(0);
    const int beat = grid()->FindColByField(1);
    // Row 4 lasts 5 s (500 hundredths), so each half gets 250.
    EXPECT_EQ(grid()->Cell(4, time), QStringLiteral("2.50")); // 5 s split in two
    EXPECT_EQ(grid()->Cell(5, time), QStringLiteral("2.50"));
    // The first half takes a beat midway between row 3's 3.00 and row 4's 4.00; the second half
    // keeps 4.00.
    EXPECT_EQ(grid()->Cell(4, beat), QStringLiteral("3.50")); // between the row above and the split one
    EXPECT_EQ(grid()->Cell(5, beat), QStringLiteral("4.00"));
    EXPECT_TRUE(grid()->Selected(4));
    EXPECT_TRUE(grid()->Selected(5));
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(MainWindowEditingTest, SplitIsOfferedOnlyWhileARowIsSelected)
{
    MainWindow *window = start(3);
    // EnableItems is called directly so the disabled state is settled before the click.
    window->EnableItems();
    EXPECT_FALSE(window->SplitButton()->isEnabled());
    // Clicking the disabled button must not split anything.
    QTest::mouseClick(window->SplitButton(), Qt::LeftButton);
    EXPECT_EQ(grid()->ListCount(), 3);
    grid()->setSelected(2, true);
    QTRY_VERIFY(window->SplitButton()->isEnabled());
    grid()->setSelected(2, false);
    QTRY_VERIFY(!window->SplitButton()->isEnabled());
}

TEST_F(MainWindowEditingTest, PasteWritesLinesFromTheCurrentRowDown)
{
    MainWindow *window = start(4);
    const QString row1 = grid()->Cell(1, -1);
    // Two copies of row 1's full text, separated by a carriage return, overwrite the current row
    // and the one below.
    QGuiApplication::clipboard()->setText(row1 + u'\r' + row1);
    grid()->setListIndex(2);
    // The paste reports true when it was handled. It overwrites rows 2 and 3 without adding rows,
    // in one undo step.
    EXPECT_TRUE(window->_EditPaste_Action());
    const int beat = grid()->FindColByField(1);
    EXPECT_EQ(grid()->Cell(2, beat), QStringLiteral("1.00"));
    EXPECT_EQ(grid()->Cell(3, beat), QStringLiteral("1.00"));
    EXPECT_EQ(grid()->Cell(0, grid()->FindColByField(0)), QStringLiteral("0.00"));
    EXPECT_EQ(grid()->ListCount(), 4);
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(MainWindowEditingTest, PasteTakesEveryKindOfLineEnd)
{
    for (const char *lineEnd : {"\r\n", "\n", "\r"}) {
        // The trace shows the line end as hex so a failure names the variant.
        SCOPED_TRACE(QByteArray(lineEnd).toHex().constData());
        MainWindow *window = start(4);
        const QString row1 = grid()->Cell(1, -1);
        const QString end = QString::fromLatin1(lineEnd);
        QGuiApplication::clipboard()->setText(row1 + end + row1 + end);
        grid()->setListIndex(0);
        EXPECT_TRUE(window->_EditPaste_Action());
        const int beat = grid()->FindColByField(1);
        EXPECT_EQ(grid()->Cell(0, beat), QStringLiteral("1.00"));
        EXPECT_EQ(grid()->Cell(1, beat), QStringLiteral("1.00"));
        // The final line end starts no empty line that would blank row 2.
        EXPECT_EQ(grid()->Cell(2, beat), QStringLiteral("2.00"));
        // Deleted so the next pass starts on another window.
        delete window;
    }
}

TEST_F(MainWindowEditingTest, PastedValuesAreClampedAndFormattedAsACommittedEditWritesThem)
{
    MainWindow *window = start(3);
    grid()->setListIndex(1);
    // Row, time, beat, left pitch, right pitch, light phase, sound phase, ...
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t700\t12.5\t700.5\t-3\t200%\t50.4%\t\t\t\t\tsquare\tNoise\n"
                                                         "2\t1.005\t\t\t\tx\t\t\t\t\t\tTriangle\n"));
    ASSERT_TRUE(window->_EditPaste_Action());

    // Each entry is row, field, shown text, stored word. 700 s passes the largest word, so it is
    // stored as 65535 and shown as 655.35. -3 clamps to 0. 200% clamps to 100%, stored as 255.
    // 1.005 is stored as 101 and shown as "1.01". "square" matches Square in any case, "Noise"
    // ends as Sine (0), and the unreadable "x" ends as 0%.
    const QList<std::tuple<int, int, const char *, quint16>> expected = {
        {1, 0, "655.35", 65535}, {1, 1, "12.50", 1250}, {1, 2, "655.35", 65535}, {1, 3, "0.00", 0},
        {1, 4, "100%", 255},     {1, 5, "50%", 128},    {1, 6, "0%", 0},         {1, 10, "Square", 1},
        {1, 11, "Sine", 0},      {2, 0, "1.01", 101},   {2, 4, "0%", 0},         {2, 10, "Triangle", 2},
    };
    for (const auto &[row, field, text, stored] : expected) {
        SCOPED_TRACE(testing::Message() << "row " << row << ", field " << field);
        EXPECT_EQ(grid()->Cell(row, grid()->FindColByField(field)), QLatin1StringView(text));
        EXPECT_EQ(document().storedValue(row, field), std::optional<quint16>(stored));
    }
}

TEST_F(MainWindowEditingTest, PasteWithoutACurrentRowIsNotHandled)
{
    MainWindow *window = start(2);
    // A list index of -1 means no current row, so paste declines and records nothing.
    grid()->setListIndex(-1);
    EXPECT_FALSE(window->_EditPaste_Action());
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(MainWindowEditingTest, PasteIsEnabledForMoreThanEightCharactersAndASelectedRow)
{
    MainWindow *window = start(2);
    QAction *paste = window->menuItem(QStringLiteral("EditPaste"));
    grid()->setListIndex(1);
    // Eight characters are not enough to enable Paste; nine are.
    QGuiApplication::clipboard()->setText(QStringLiteral("12345678"));
    window->EnableItems();
    EXPECT_FALSE(paste->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("123456789"));
    window->EnableItems();
    EXPECT_TRUE(paste->isEnabled());
}

TEST_F(MainWindowEditingTest, APopupRebuildsOnlyWhenTheUsersChoiceDiffersFromTheHeader)
{
    MainWindow *window = start(3); // colour mode 2
    window->CCMPopup()->setFocus();
    // Key Down moves colour mode 2 to 3. That choice differs from the header, so it rebuilds in
    // one step, and header word 4 now holds 3.
    QTest::keyClick(window->CCMPopup(), Qt::Key_Down);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(document().session().Header().Value(4), 3);
    emit window->CCMPopup()->activated(3); // chosen again: agrees with the header
    EXPECT_EQ(undoSteps(), 1);
    // Key Up picks version 1. This second differing choice shows 11 columns and hides the
    // colour-mode pop-up.
    QTest::keyClick(window->TVQVerPopup(), Qt::Key_Up);
    EXPECT_EQ(undoSteps(), 2);
    EXPECT_EQ(grid()->ColumnCount(), 11);
    EXPECT_FALSE(window->CCMPopup()->isVisibleTo(window));
}

TEST_F(MainWindowEditingTest, SettingThePopupsFromTheSessionRebuildsNothing)
{
    MainWindow *window = start(3);
    // setCurrentIndex does not emit QComboBox::activated, and Initialize only copies the header
    // into the pop-ups, so neither may record a step.
    window->CCMPopup()->setCurrentIndex(0);
    window->Initialize();
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_FALSE(window->ContentsChanged());
}

struct ColorModeCase
{
    // Each case gives a colour mode and whether the colour-set column (field 16), the RGB columns
    // (17 to 19) and the global colour-set pop-up should show.
    quint16 mode;
    bool colorSet;
    bool rgb;
    bool globalSet;
};

TEST_F(MainWindowEditingTest, ColourColumnsAndPopupsFollowTheColourMode)
{
    // Mode 1 shows only the global pop-up, mode 2 only the per-segment colour set, mode 3 only the
    // RGB columns, and mode 0 none of them.
    const ColorModeCase cases[] = {
        {0, false, false, false},
        {1, false, false, true},
        {2, true, false, false},
        {3, false, true, false},
    };
    for (const ColorModeCase &c : cases) {
        SCOPED_TRACE(c.mode);
        MainWindow *window = start(2, 2, c.mode);
        // A column counts as shown when its actual width is above zero.
        EXPECT_EQ(grid()->WidthActual(grid()->FindColByField(16)) > 0, c.colorSet);
        for (int field : {17, 18, 19})
            EXPECT_EQ(grid()->WidthActual(grid()->FindColByField(field)) > 0, c.rgb);
        EXPECT_EQ(window->GCSPopup()->isVisibleTo(window), c.globalSet);
        EXPECT_EQ(window->GCSLabel()->isVisibleTo(window), c.globalSet);
        // The colour-mode pop-up shows in every version-2 case.
        EXPECT_TRUE(window->CCMPopup()->isVisibleTo(window));
        delete window;
    }
}

TEST_F(MainWindowEditingTest, SelectedRowsStaySelectedWhenTheVersionChangesTheColumns)
{
    MainWindow *window = start(4, 1, 0);
    grid()->setListIndex(1);
    grid()->setSelected(2, true);
    window->TVQVerPopup()->setFocus();
    // Key Down moves version 1 to 2, which rebuilds the grid to 21 columns.
    QTest::keyClick(window->TVQVerPopup(), Qt::Key_Down);
    ASSERT_EQ(grid()->ColumnCount(), 21);
    // The current row 1 and the selected row 2 both survive the rebuild and count as selected.
    EXPECT_EQ(grid()->SelCount(), 2);
    EXPECT_TRUE(grid()->Selected(1));
    EXPECT_TRUE(grid()->Selected(2));
    window->EnableItems();
    EXPECT_TRUE(window->SplitButton()->isEnabled());
    EXPECT_TRUE(window->ClearButton()->isEnabled());

    QTest::keyClick(window->TVQVerPopup(), Qt::Key_Up);
    ASSERT_EQ(grid()->ColumnCount(), 11);
    EXPECT_EQ(grid()->SelCount(), 2);
}

// The columns a version-1 session cannot hold travel with the rows the
// user adds, drags and deletes meanwhile, row 0's as well.
TEST_F(MainWindowEditingTest, RowEditsInVersionOneKeepWhatFieldsTenToNineteenShowed)
{
    SessionImage image(3);
    for (int n = 0; n < 3; ++n)
        image.field(n, 1, quint16(100 * n)).upperFields(n);
    MainWindow *window = MainWindowFixture::start(image);
    const auto upperTexts = [](int row) {
        QStringList texts;
        for (int field = 10; field < 20; ++field)
            texts << grid()->Cell(row, grid()->FindColByField(field));
        return texts;
    };
    // Captured while version 2 still shows fields 10 to 19; version 1 hides them below.
    const QList<QStringList> loaded{upperTexts(0), upperTexts(1), upperTexts(2)};
    window->TVQVerPopup()->setFocus();
    QTest::keyClick(window->TVQVerPopup(), Qt::Key_Up);
    ASSERT_EQ(grid()->ColumnCount(), 11);

    // Row 0 dragged to the end with a copy left behind, one added, rows 0
    // and 2 deleted: segments 0 1 2 0, then 0 1 2 0 0, then 1 0 0.
    grid()->selectRows({0});
    grid()->dropSelectedRows(3, true);
    QTest::mouseClick(window->AddButton(), Qt::LeftButton);
    grid()->selectRows({0, 2});
    QTRY_VERIFY(window->ClearButton()->isEnabled());
    QTest::mouseClick(window->ClearButton(), Qt::LeftButton);
    QTest::keyClick(window->TVQVerPopup(), Qt::Key_Down);

    ASSERT_EQ(grid()->ColumnCount(), 21);
    EXPECT_EQ((QList<QStringList>{upperTexts(0), upperTexts(1), upperTexts(2)}),
              (QList<QStringList>{loaded[1], loaded[0], loaded[0]}));
    const int beat = grid()->FindColByField(1);
    // Beats are 100 times the original segment number, so 1, 0, 0 confirm the order 1 0 0.
    EXPECT_EQ((QStringList{grid()->Cell(0, beat), grid()->Cell(1, beat), grid()->Cell(2, beat)}),
              (QStringList{"1.00", "0.00", "0.00"}));
}

TEST_F(MainWindowEditingTest, AVersionOneSessionHidesTheColourControls)
{
    MainWindow *window = start(2, 1, 0);
    EXPECT_EQ(grid()->ColumnCount(), 11);
    EXPECT_EQ(window->TVQVerPopup()->currentText(), QStringLiteral("1"));
    EXPECT_FALSE(window->CCMPopup()->isVisibleTo(window));
    EXPECT_FALSE(window->CCMLabel()->isVisibleTo(window));
    EXPECT_FALSE(window->GCSPopup()->isVisibleTo(window));
}

struct VersionWordCase
{
    // The word is written into the header's version field; shown and columns are what the pop-up
    // and grid must then show.
    const char *name;
    quint16 word;
    const char *shown;
    int columns;
    // Whether choosing "1", and "2", in the version pop-up rebuilds.
    bool choosingOneRebuilds;
    bool choosingTwoRebuilds;
};

void PrintTo(const VersionWordCase &c, std::ostream *out)
{
    *out << "version word " << c.word;
}

class VersionWord : public MainWindowEditingTest, public ::testing::WithParamInterface<VersionWordCase>
{};

TEST_P(VersionWord, ShowsAsOneUnlessItIsTwoAndOnlyAChoiceThatDiffersRebuilds)
{
    const VersionWordCase &c = GetParam();
    MainWindow *window = MainWindowFixture::start(SessionImage(2, c.word));
    EXPECT_EQ(window->TVQVerPopup()->currentText(), QLatin1StringView(c.shown));
    EXPECT_EQ(grid()->ColumnCount(), c.columns);

    for (const auto &[item, rebuilds] : {std::pair{0, c.choosingOneRebuilds}, std::pair{1, c.choosingTwoRebuilds}}) {
        // activated is emitted by hand because setCurrentIndex alone does not send it; together
        // they act as a user's choice.
        window->TVQVerPopup()->setCurrentIndex(item);
        emit window->TVQVerPopup()->activated(item);
        EXPECT_EQ(undoSteps(), rebuilds ? 1 : 0) << "item " << item;
        // Undo returns to the loaded session before the next item is tried.
        document().undo();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, VersionWord, ::testing::Values(
    VersionWordCase{"Zero", 0, "1", 11, false, true},
    VersionWordCase{"One", 1, "1", 11, false, true},
    VersionWordCase{"Two", 2, "2", 21, true, false},
    VersionWordCase{"Three", 3, "1", 1, false, false}),
    CaseName());
// clang-format on

TEST_F(MainWindowEditingTest, TheGridsDoubleClickOpensTheSegmentWindowAndClosingTheMainWindowClosesIt)
{
    MainWindow *window = start(3);
    grid()->setListIndex(1);
    emit grid()->segmentWindowRequested(1);
    ASSERT_TRUE(SegWindow::exists());
    EXPECT_TRUE(SegWindow::instance()->isVisible());
    EXPECT_TRUE(window->close());
    // The segment window is destroyed only once deferred deletions run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(SegWindow::exists());
}

// A double click that goes on into a row drag leaves the segment window open
// over rows about to move: it writes its segment back to the row it shows
// first, never to whichever segment lands on that row.
TEST_F(MainWindowEditingTest, RowsDroppedUnderAnOpenSegmentWindowKeepEverySegment)
{
    start(5);
    grid()->setListIndex(1);
    emit grid()->segmentWindowRequested(1);
    ASSERT_TRUE(SegWindow::exists());
    QList<quint16> beats;
    for (int row = 0; row < 5; ++row)
        beats << document().session().segment(row).Value(1);

    // Row 1 moves to position 3 without a copy, so the order becomes 0 2 3 1 4 while the segment
    // window still shows old row 1.
    grid()->dropSelectedRows(4, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing writes the shown segment back to the row it moved to, which keeps every beat present
    // exactly once.
    SegWindow::closeIfOpen();

    EXPECT_FALSE(SegWindow::exists());
    QList<quint16> after;
    for (int row = 0; row < 5; ++row)
        after << document().session().segment(row).Value(1);
    EXPECT_EQ(after, (QList<quint16>{beats[0], beats[2], beats[3], beats[1], beats[4]}));
}

TEST_F(MainWindowEditingTest, ClosingWithoutASegmentWindowCreatesNone)
{
    MainWindow *window = start(2);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(SegWindow::exists());
}

TEST_F(MainWindowEditingTest, AddMayReachTheLargestSegmentCount)
{
    MainWindow *window = start(65534);
    // 65534 plus one reaches the limit exactly, so Add succeeds without a message.
    QTest::mouseClick(window->AddButton(), Qt::LeftButton);
    EXPECT_EQ(grid()->ListCount(), 65535);
    EXPECT_EQ(document().session().Header().Value(0), 65535);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(MainWindowEditingTest, ASessionNeverGrowsPastTheLargestSegmentCount)
{
    MainWindow *window = start(65535);
    // At the limit, AddRows records no step and shows the limit message instead.
    window->AddRows();
    EXPECT_EQ(grid()->ListCount(), 65535);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("A session holds at most 65535 segments.")});
    grid()->setSelected(2, true);
    QTRY_VERIFY(window->SplitButton()->isEnabled());
    // A split would also pass the limit, so the count in both the grid and the header stays 65535.
    QTest::mouseClick(window->SplitButton(), Qt::LeftButton);
    EXPECT_EQ(grid()->ListCount(), 65535);
    EXPECT_EQ(document().session().Header().Value(0), 65535);
}

TEST_F(MainWindowEditingTest, EnablingFollowsTheClipboardAndTheDeviceListByItself)
{
    MainWindow *window = start(2);
    grid()->setListIndex(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("short"));
    // No EnableItems call here: enabling reacts to clipboard changes on its own, so the test waits
    // for it.
    QTRY_VERIFY(!window->menuItem(QStringLiteral("EditPaste"))->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("long enough"));
    QTRY_VERIFY(window->menuItem(QStringLiteral("EditPaste"))->isEnabled());

    QAction *browser = window->menuItem(QStringLiteral("ToolsBrowser"));
    // A volume in the global device list, plus the watch's change signal, enables the browser item
    // and relabels it.
    Globals::TavaniVols().append(Volume{folder.path(), QStringLiteral("TAVANI"), QStringLiteral("/dev/sdz1"), true});
    emit window->deviceWatch()->tavaniVolsChanged();
    EXPECT_TRUE(browser->isEnabled());
    EXPECT_EQ(browser->text(), QStringLiteral("Tavani/Velora Browser..."));
    // Clearing the device lists and signalling again disables and relabels the item.
    Globals::resetDeviceLists();
    emit window->deviceWatch()->tavaniVolsChanged();
    EXPECT_FALSE(browser->isEnabled());
    EXPECT_EQ(browser->text(), QStringLiteral("No Tavani or Velora Found"));
}

TEST_F(MainWindowEditingTest, SelectAllAndCopyActOnTheFocusedGrid)
{
    MainWindow *window = start(3);
    grid()->setFocus();
    window->menuItem(QStringLiteral("EditSelectAll"))->trigger();
    EXPECT_EQ(grid()->SelCount(), 3);
    window->menuItem(QStringLiteral("EditCopy"))->trigger();
    // Copy writes each selected row's full text, one row per line, joined with newlines.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringList({grid()->Cell(0, -1), grid()->Cell(1, -1), grid()->Cell(2, -1)}).join(u'\n'));
}

TEST_F(MainWindowEditingTest, AStoredColourModeWithoutARowSurvivesOtherEdits)
{
    StartUp(writeFileIn(folder.path(), QStringLiteral("Test.tvq"), sessionBytes(3, 2, 7)));
    MainWindow *window = MainWindow::instance();
    QTRY_VERIFY(document().isOpen());
    // Colour mode 7 matches no pop-up item, so the pop-up shows no choice.
    EXPECT_EQ(window->CCMPopup()->currentIndex(), -1);
    document().setTexts({{1, 1, QStringLiteral("7.00")}});
    EXPECT_EQ(undoSteps(), 1);
    // An unrelated edit must not overwrite header word 4 with the pop-up's missing choice; the
    // stored 7 stays.
    EXPECT_EQ(document().session().Header().Value(4), 7);
}

} // namespace
