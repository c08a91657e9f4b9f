/*
 * Tests of the segment editor window opened by double-clicking a grid row: what it loads from the
 * row, which of its controls it hides to follow the grid's columns and the session version, and
 * how it writes edits back. Each test loads a fixture session of a given number of rows, sometimes
 * types cell texts into the document, and opens the window through the fixture's double-click
 * helpers. It then checks the window's controls, the grid's cells and list index, and the segment
 * values the session stores. Write-back is seen at three points: when the window opens on a row,
 * when a navigator button steps, and when the window closes.
 */
#include "tests/windows/segwindowfixture.h"

#include "controls/navigator.h"
#include "controls/popupcontrol.h"
#include "controls/spincontrol.h"
#include "tests/support/testnames.h"
#include "windows/bevelbutton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

using SegWindowRows = SegWindowFixture;

// A negative beat stores nothing, so the cell shows the typed text while the
// session keeps the beat it had.
const QString UnstorableBeat = QStringLiteral("-5.00");

// Row 0's beat in the fixture is 10.00, stored as 1000 hundredths. After this call the cell and
// the stored value disagree, so a later test can see whether something wrote row 0 back.
void typeUnstorableBeatInRowZero(SessionDocument &document)
{
    document.setTexts({{0, 1, UnstorableBeat}});
    EXPECT_EQ(document.text(0, 1), UnstorableBeat);
    EXPECT_EQ(document.storedValue(0, 1), std::optional<quint16>(1000));
}

// One opening case: the row double-clicked, the navigator text expected, whether First and Prev
// are enabled (backEnabled), and whether Next and Last are enabled (forwardEnabled).
struct OpeningCase
{
    const char *name;
    int row;
    const char *navText;
    bool backEnabled;
    bool forwardEnabled;
};

// Gives the case's name to gtest, so a failure names the table row and not its raw bytes.
void PrintTo(const OpeningCase &c, std::ostream *out)
{
    *out << c.name;
}

class OpeningOnARow : public SegWindowFixture, public ::testing::WithParamInterface<OpeningCase>
{};

// The fixture's segment n has the beat 10.0n.
TEST_P(OpeningOnARow, WritesRowZeroBackThenShowsTheRow)
{
    const OpeningCase &c = GetParam();
    load(8);
    // A typed text the session cannot store: the new window's write-back of
    // row 0 puts the session's value back.
    typeUnstorableBeatInRowZero(document);

    // Opening on any row, row 0 included, first writes row 0 back, so its cell returns from
    // "-5.00" to the stored "10.00".
    SegWindow &seg = doubleClickRow(c.row);
    EXPECT_EQ(cellOf(0, 1), QStringLiteral("10.00"));
    EXPECT_EQ(segment(0).Value(1), 1000);
    // Builds the fixture's beat from the row number, for example row 7 gives "10.07". This holds
    // only for the two-digit rows the table uses.
    EXPECT_EQ(seg.SpinBeat()->SpinText()->text(), QString::asprintf("10.%02d", c.row));
    EXPECT_EQ(seg.SegNavigator()->NavText()->text(), QLatin1StringView(c.navText));
    EXPECT_EQ(seg.SegNavigator()->FirstButton()->isEnabled(), c.backEnabled);
    EXPECT_EQ(seg.SegNavigator()->PrevButton()->isEnabled(), c.backEnabled);
    EXPECT_EQ(seg.SegNavigator()->NextButton()->isEnabled(), c.forwardEnabled);
    EXPECT_EQ(seg.SegNavigator()->LastButton()->isEnabled(), c.forwardEnabled);
    // The grid's list index follows the row the window opened on.
    EXPECT_EQ(grid.ListIndex(), c.row);
    EXPECT_TRUE(seg.isVisible());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, OpeningOnARow, ::testing::Values(
    OpeningCase{"Row5", 5, "Segment # 005", true, true},
    OpeningCase{"Row0", 0, "Segment # 000", false, true},
    OpeningCase{"LastRow", 7, "Segment # 007", true, false}),
    CaseName());
// clang-format on

TEST_F(SegWindowRows, WithoutASelectedRowShowsRowZeroAndWritesNothingBack)
{
    load(4);
    typeUnstorableBeatInRowZero(document);
    // With no row selected, the window still loads row 0's stored beat. The navigator shows no
    // number and disables its buttons, and nothing is written back, so the cell keeps the refused
    // text.
    SegWindow &seg = doubleClickWithoutSelection();
    EXPECT_EQ(seg.SpinBeat()->SpinText()->text(), QStringLiteral("10.00"));
    EXPECT_EQ(seg.SegNavigator()->NavText()->text(), QStringLiteral("Segment #"));
    EXPECT_FALSE(seg.SegNavigator()->NextButton()->isEnabled());
    EXPECT_FALSE(seg.SegNavigator()->FirstButton()->isEnabled());
    EXPECT_EQ(grid.ListIndex(), -1);
    EXPECT_EQ(cellOf(0, 1), UnstorableBeat);
    EXPECT_EQ(segment(0).Value(1), 1000);
    EXPECT_FALSE(grid.ShowDiffs());
}

TEST_F(SegWindowRows, LoadsEveryShownFieldInItsEditor)
{
    load(3);
    // Sets four fields of row 1 through their display texts. The other fields keep the fixture's
    // values, which the expectations below also check.
    document.setTexts({{1, 3, QStringLiteral("440.00")},
                       {1, 9, QStringLiteral("100%")},
                       {1, 11, QStringLiteral("P. Noise")},
                       {1, 16, QStringLiteral("12.Rnd M Rmp")}});
    // Stops early if the colour-set text did not store as 12, so that a later failure can only
    // come from loading.
    ASSERT_EQ(segment(1).Value(16), 12);
    SegWindow &seg = doubleClickRow(1);
    EXPECT_EQ(seg.SpinSegTime()->SpinText()->text(), QStringLiteral("1.00"));
    EXPECT_EQ(seg.SpinPitchL()->SpinText()->text(), QStringLiteral("2.00"));
    EXPECT_EQ(seg.SpinPitchR()->SpinText()->text(), QStringLiteral("440.00"));
    EXPECT_EQ(seg.SpinVolume()->SpinText()->text(), QStringLiteral("100%"));
    EXPECT_EQ(seg.SpinBright()->SpinText()->text(), QStringLiteral("50%"));
    EXPECT_EQ(seg.PopupSWave()->currentText(), QStringLiteral("Square"));
    EXPECT_EQ(seg.PopupSModWave()->currentText(), QStringLiteral("P. Noise"));
    EXPECT_EQ(seg.PopupLModWave()->currentText(), QStringLiteral("Triangle"));
    EXPECT_EQ(seg.PopupCS()->currentText(), QStringLiteral("12.Rnd M Rmp"));
}

// A beat of 655.35 stores as 65535 hundredths, but the editor shows it as 655.00. Stepping with
// Next writes the shown value back as 65500, so the .35 is lost.
TEST_F(SegWindowRows, HundredthsAbove655LoadAndStoreAs655)
{
    load(3);
    document.setTexts({{1, 1, QStringLiteral("655.35")}});
    ASSERT_EQ(segment(1).Value(1), 65535);
    SegWindow &seg = doubleClickRow(1);
    EXPECT_EQ(seg.SpinBeat()->SpinText()->text(), QStringLiteral("655.00"));
    QTest::mouseClick(seg.SegNavigator()->NextButton(), Qt::LeftButton);
    EXPECT_EQ(segment(1).Value(1), 65500);
}

// One visibility case: the session version, the fields whose grid columns are narrowed to width 0,
// and the object names of the controls expected hidden.
struct VisibilityCase
{
    const char *name;
    int version;
    QList<int> hiddenFields;
    QStringList hidden;
};

void PrintTo(const VisibilityCase &c, std::ostream *out)
{
    *out << c.name;
}

// By the table, a version 2 session with every column shown hides only the two modulation pulse
// widths, since only the sound waveform is Square. Version 1 also hides the waveforms, the colour
// set, the sound pulse width and the colour levels.
class EditorVisibility : public SegWindowFixture, public ::testing::WithParamInterface<VisibilityCase>
{};

// The fixture's rows hold the sound waveform Square and no other Square.
TEST_P(EditorVisibility, FollowsTheGridsColumns)
{
    const VisibilityCase &c = GetParam();
    load(3, c.version);
    // A column of width 0 counts as hidden, and the window hides the controls of that field.
    for (int field : c.hiddenFields)
        grid.setWidthActual(grid.FindColByField(field), 0);
    SegWindow &seg = doubleClickRow(1);
    QStringList hidden;
    for (QWidget *control : seg.findChildren<QWidget *>()) {
        // Only controls placed on the window itself or inside a group box are counted. The inner
        // parts of composite controls are left out, so their own hiding does not enter the list.
        const bool laidOut = control->parentWidget() == &seg || qobject_cast<QGroupBox *>(control->parentWidget());
        if (laidOut && control->isHidden())
            hidden << control->objectName();
    }
    // Both lists are sorted because findChildren returns controls in its own order, not the
    // table's.
    hidden.sort();
    QStringList expected = c.hidden;
    expected.sort();
    EXPECT_EQ(hidden, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, EditorVisibility, ::testing::Values(
    VisibilityCase{"Version2AllColumns", 2, {}, {"SpinSModPW", "SpinLModPW"}},
    VisibilityCase{"Version1", 1, {},
                   {"PopupSWave", "PopupSModWave", "PopupLModWave", "PopupCS", "SpinSPW", "SpinSModPW", "SpinLModPW",
                    "SpinRed", "SpinGreen", "SpinBlue", "LblSWave", "LblSModWave", "LblLModWave", "LblCS",
                    "ChooseColorButton"}},
    VisibilityCase{"ColourLevelsHidden", 2, {17, 18, 19},
                   {"SpinSModPW", "SpinLModPW", "SpinRed", "SpinGreen", "SpinBlue", "ChooseColorButton"}},
    VisibilityCase{"ColourSetHidden", 2, {16}, {"SpinSModPW", "SpinLModPW", "PopupCS", "LblCS"}},
    VisibilityCase{"SoundWaveformHidden", 2, {10}, {"SpinSPW", "SpinSModPW", "SpinLModPW", "PopupSWave", "LblSWave"}}),
    CaseName());
// clang-format on

TEST_F(SegWindowRows, WritesOnlyTheShownColumns)
{
    // Narrows the red column (field 17) before opening, so on close the window must not write red
    // back.
    load(3);
    grid.setWidthActual(grid.FindColByField(17), 0);
    SegWindow &seg = doubleClickRow(1);
    // Changes the red cell behind the open window, then sets red and green to 80 in the editor.
    document.setTexts({{1, 17, QStringLiteral("20%")}});
    seg.SpinRed()->Validate(80);
    seg.SpinGreen()->Validate(80);
    seg.close();
    // Red keeps the document's 20%, stored as 51 (20% of 255). Green takes the editor's 80%,
    // stored as 204 (80% of 255).
    EXPECT_EQ(cellOf(1, 17), QStringLiteral("20%"));
    EXPECT_EQ(cellOf(1, 18), QStringLiteral("80%"));
    EXPECT_EQ(segment(1).Value(17), 51);
    EXPECT_EQ(segment(1).Value(18), 204);
}

// Pairs a waveform popup with the pulse-width spin it shows or hides, both by object name.
struct PulseWidthCase
{
    const char *popup;
    const char *pulseWidth;
};

void PrintTo(const PulseWidthCase &c, std::ostream *out)
{
    *out << c.popup;
}

class PulseWidths : public SegWindowFixture, public ::testing::WithParamInterface<PulseWidthCase>
{};

TEST_P(PulseWidths, FollowTheirWaveformAtOnce)
{
    load(3);
    SegWindow &seg = doubleClickRow(1);
    // Finds both controls by object name, so each case runs the same steps on a different pair.
    auto *popup = seg.findChild<PopUpControl *>(QLatin1StringView(GetParam().popup));
    auto *pulseWidth = seg.findChild<SpinControl *>(QLatin1StringView(GetParam().pulseWidth));
    // Records which of the three pulse-width spins are shown before the change. The loop after the
    // key clicks then checks that only the paired spin moved.
    const QList<SpinControl *> others = {seg.SpinSPW(), seg.SpinSModPW(), seg.SpinLModPW()};
    QList<bool> othersShown;
    for (SpinControl *spin : others)
        othersShown << !spin->isHidden();
    // The cell text before the change, to prove that choosing in the popup writes nothing to the
    // grid.
    const QString cellBefore = cellOf(1, int(popup->Field()));

    popup->setFocus();
    // Index 0 and then Down selects index 1, Square, which shows the pulse width. A second Down
    // selects Triangle, which hides it at once, with no step or close.
    popup->setCurrentIndex(0);
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(popup->currentText(), QStringLiteral("Square"));
    EXPECT_FALSE(pulseWidth->isHidden());
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(popup->currentText(), QStringLiteral("Triangle"));
    EXPECT_TRUE(pulseWidth->isHidden());

    for (int i = 0; i < others.size(); ++i) {
        if (others[i] != pulseWidth) {
            EXPECT_EQ(!others[i]->isHidden(), othersShown[i]);
        }
    }
    EXPECT_EQ(cellOf(1, int(popup->Field())), cellBefore);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PulseWidths, ::testing::Values(
    PulseWidthCase{"PopupSWave", "SpinSPW"},
    PulseWidthCase{"PopupSModWave", "SpinSModPW"},
    PulseWidthCase{"PopupLModWave", "SpinLModPW"}),
    [](const ::testing::TestParamInfo<PulseWidthCase> &info) { return std::string(info.param.popup); });
// clang-format on

TEST_F(SegWindowRows, ChoosingAColourSetChangesNothingElse)
{
    load(3);
    SegWindow &seg = doubleClickRow(1);
    QList<bool> before;
    for (QWidget *control : seg.findChildren<QWidget *>())
        before << control->isHidden();
    // Selects colour set index 9. Comparing hidden flags child by child, in findChildren order,
    // shows that no control was shown or hidden by it.
    seg.PopupCS()->setCurrentIndex(9);
    QList<bool> after;
    for (QWidget *control : seg.findChildren<QWidget *>())
        after << control->isHidden();
    EXPECT_EQ(after, before);
}

TEST_F(SegWindowRows, SteppingWithoutEditsRebuildsOncePerStep)
{
    load(4);
    SegWindow &seg = doubleClickRow(1);
    const int undoDepth = undoCount();
    int rebuilds = 0;
    // Counts the document's rebuilt signals. The grid is the context object, so the connection
    // ends with the grid.
    QObject::connect(&document, &SessionDocument::rebuilt, &grid, [&rebuilds] { ++rebuilds; });
    for (QToolButton *button : {seg.SegNavigator()->NextButton(), seg.SegNavigator()->PrevButton()}) {
        rebuilds = 0;
        // Turning ShowDiffs off before each click lets the test see that the step turns it back
        // on.
        grid.setShowDiffs(false);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(rebuilds, 1);
        EXPECT_TRUE(grid.ShowDiffs());
    }
    // Next then Prev returns to row 1. With nothing edited, neither step adds an undo step or
    // marks the document modified.
    EXPECT_EQ(seg.SegNavigator()->Row(), 1);
    EXPECT_EQ(undoCount(), undoDepth);
    EXPECT_FALSE(document.isModified());
}

TEST_F(SegWindowRows, AStepWritesTheEditsBackAsOneUndoStep)
{
    load(4);
    SegWindow &seg = doubleClickRow(1);
    const int undoDepth = undoCount();
    // Three edits in one row: volume 20 shows as "20%" and stores 51, popup index 3 is "Saw Up"
    // and stores 3, and the typed time "7.5" stores 750 hundredths.
    seg.SpinVolume()->Validate(20);
    seg.PopupSWave()->setCurrentIndex(3);
    seg.SpinSegTime()->SpinText()->setText(QStringLiteral("7.5"));
    QTest::mouseClick(seg.SegNavigator()->NextButton(), Qt::LeftButton);
    EXPECT_EQ(cellOf(1, 9), QStringLiteral("20%"));
    EXPECT_EQ(cellOf(1, 10), QStringLiteral("Saw Up"));
    EXPECT_EQ(segment(1).Value(0), 750);
    EXPECT_EQ(segment(1).Value(9), 51);
    EXPECT_EQ(segment(1).Value(10), 3);
    // All three edits are written by the one Next click as a single undo step.
    EXPECT_EQ(undoCount(), undoDepth + 1);
    EXPECT_TRUE(document.isModified());
    // The editor now shows the next row's time, not the typed 7.5.
    EXPECT_EQ(seg.SpinSegTime()->SpinText()->text(), QStringLiteral("2.00"));
}

TEST_F(SegWindowRows, LastAndFirstGoToTheEnds)
{
    load(5);
    SegWindow &seg = doubleClickRow(2);
    // From row 2 of five rows, Last goes to row 4, whose beat is 10.04, and disables Next. First
    // goes to row 0, disables Prev and moves the grid's list index with it.
    QTest::mouseClick(seg.SegNavigator()->LastButton(), Qt::LeftButton);
    EXPECT_EQ(seg.SegNavigator()->Row(), 4);
    EXPECT_EQ(seg.SpinBeat()->SpinText()->text(), QStringLiteral("10.04"));
    EXPECT_FALSE(seg.SegNavigator()->NextButton()->isEnabled());
    QTest::mouseClick(seg.SegNavigator()->FirstButton(), Qt::LeftButton);
    EXPECT_EQ(seg.SegNavigator()->Row(), 0);
    EXPECT_FALSE(seg.SegNavigator()->PrevButton()->isEnabled());
    EXPECT_EQ(grid.ListIndex(), 0);
}

TEST_F(SegWindowRows, RowZerosTimeIsAlwaysZeroOnceWrittenBack)
{
    load(3);
    SegWindow &seg = doubleClickRow(0);
    // Sets row 0's time to 5 and leaves the row with Next, which writes it back. Coming back with
    // Prev, the editor reloads row 0 and shows 0.00.
    seg.SpinSegTime()->Validate(5);
    QTest::mouseClick(seg.SegNavigator()->NextButton(), Qt::LeftButton);
    QTest::mouseClick(seg.SegNavigator()->PrevButton(), Qt::LeftButton);
    EXPECT_EQ(seg.SpinSegTime()->SpinText()->text(), QStringLiteral("0.00"));
}

TEST_F(SegWindowRows, AWindowOverAnEmptyGridLoadsAndWritesNothing)
{
    // The window is opened with nothing loaded, so the beat field is empty and the sound pulse
    // width stays hidden, while the sound waveform label is still visible.
    SegWindow *seg = SegWindow::instance();
    EXPECT_EQ(seg->SpinBeat()->SpinText()->text(), QString());
    EXPECT_TRUE(seg->SpinSPW()->isHidden());
    EXPECT_TRUE(seg->LblSWave()->isVisibleTo(seg));
    // Closing it turns ShowDiffs on, but opens no document, adds no undo step and adds no grid
    // rows.
    seg->close();
    EXPECT_TRUE(grid.ShowDiffs());
    EXPECT_FALSE(document.isOpen());
    EXPECT_EQ(undoCount(), 0);
    EXPECT_EQ(grid.ListCount(), 0);
}

} // namespace
