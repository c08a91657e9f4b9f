/*
 * Tests the `SpinControl` editor, which shows one number whose range and format depend on its
 * type. `Validate` clamps and formats a value and emits `changed`. The same validation runs when
 * the focus leaves the text field, or before an arrow click steps another editor. Up and Down keys
 * and the arrow buttons step by one. Characters the field refuses are dropped alone, whether they
 * come as keys, typed strings or input-method commits. Pop-ups and other windows coming to the
 * front leave typed text unvalidated.
 */
#include "controls/spincontrol.h"
#include "controls/updownarrows.h"
#include "tests/controls/editorhostwindow.h"
#include "tests/support/activewindow.h"
#include "tests/support/popups.h"
#include "tests/support/testnames.h"
#include "tests/support/typing.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace {

// Sets the label and type before `Event_Open`, since opening is where the caption is shown and the
// editor registers with its window; the window owns the new spin.
SpinControl *openedSpin(QWidget *window, qint64 type, const QString &label = QStringLiteral("Beat"))
{
    auto *spin = new SpinControl(window);
    spin->setLabel(label);
    spin->setType(type);
    spin->Event_Open();
    return spin;
}

// One clamping case: editor type, value passed to `Validate`, and the text expected afterwards.
struct Clamp
{
    qint64 type;
    double x;
    const char *text;
};

TEST(SpinControlValidate, ClampsToTheRangeOfItsTypeAndFormats)
{
    // Type 0 is whole percent in 0..100, so 49.5 shows "50%" and 250 shows "100%". Types 1, 2 and
    // -1 give two decimals in 0..655, so 655.2 shows "655.00" and 12.345 shows "12.35".
    const Clamp cases[] = {
        {0, -5, "0%"},      {0, 0, "0%"},       {0, 49.5, "50%"},     {0, 51, "51%"},        {0, 100, "100%"},
        {0, 250, "100%"},   {1, -0.01, "0.00"}, {1, 12.5, "12.50"},   {1, 654.99, "654.99"}, {1, 655.2, "655.00"},
        {1, 700, "655.00"}, {2, 700, "655.00"}, {2, 12.345, "12.35"}, {-1, 1.5, "1.50"},
    };
    for (const Clamp &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + std::to_string(c.x));
        EditorHostWindow window;
        SpinControl *spin = openedSpin(&window, c.type);
        QSignalSpy changes(spin, &SpinControl::changed);
        spin->Validate(c.x);
        EXPECT_EQ(spin->SpinText()->text(), QString::fromLatin1(c.text));
        // Each call emits exactly one change, whether or not the value had to be clamped.
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST(SpinControlValidate, RaisesChangeAgainForTheSameText)
{
    EditorHostWindow window;
    SpinControl *spin = openedSpin(&window, 0);
    QSignalSpy changes(spin, &SpinControl::changed);
    spin->Validate(40);
    spin->Validate(40);
    // A second `Validate` with the same value still emits, so listeners cannot rely on changes
    // being deduplicated.
    EXPECT_EQ(changes.count(), 2);
}

TEST(SpinControlOpen, ShowsTheCaptionRegistersAndLeavesTheTextEmpty)
{
    EditorHostWindow window;
    SpinControl *first = openedSpin(&window, 1, QStringLiteral("Time"));
    SpinControl *second = openedSpin(&window, 0, QStringLiteral("Volume"));
    // Editors register in the order they were opened.
    EXPECT_EQ(window.editors, (QList<QWidget *>{first, second}));
    EXPECT_EQ(second->SpinLabel()->text(), QStringLiteral("Volume"));
    // The text field's accessible name comes from the label as well.
    EXPECT_EQ(second->SpinText()->accessibleName(), QStringLiteral("Volume"));
    EXPECT_EQ(second->SpinText()->text(), QString());
}

// A plain `QWidget` keeps no editor list, yet opening and validating still work.
TEST(SpinControlOpen, OnAWindowThatKeepsNoEditorsItStillWorks)
{
    QWidget window;
    SpinControl *spin = openedSpin(&window, 1);
    spin->Validate(3);
    EXPECT_EQ(spin->SpinText()->text(), QStringLiteral("3.00"));
}

struct Placement
{
    const char *label;
    int width;
    QRect text;
    QRect arrows;
};

TEST(SpinControlOpen, TheCaptionPWNarrowsTheTextField)
{
    // Only the exact caption "PW" narrows the field: the text moves to x 41 with width 45. Any
    // other caption, lower-case "pw" included, leaves the text at x 96 with the width the control
    // leaves it, for example 230 less 110 gives 120 for "Beat". The arrows start one pixel before
    // the text's right edge, so 96 + 120 - 1 gives 215.
    const Placement cases[] = {
        {"Beat", 230, {96, 0, 120, 22}, {215, -1, 18, 22}},
        {"Bright", 155, {96, 0, 45, 22}, {140, -1, 18, 22}},
        {"PW", 100, {41, 0, 45, 22}, {85, -1, 18, 22}},
        {"pw", 174, {96, 0, 64, 22}, {159, -1, 18, 22}},
    };
    for (const Placement &c : cases) {
        SCOPED_TRACE(c.label);
        EditorHostWindow window;
        window.resize(300, 40);
        auto *spin = new SpinControl(&window);
        spin->setGeometry(10, 10, c.width, 22);
        spin->setLabel(QString::fromLatin1(c.label));
        spin->Event_Open();
        window.show();
        EXPECT_EQ(spin->SpinText()->geometry(), c.text);
        EXPECT_EQ(spin->SpinArrows()->geometry(), c.arrows);
        // The caption is 91 pixels wide in every case.
        EXPECT_EQ(spin->SpinLabel()->width(), 91);
    }
}

// Two editors on a shown window, so that the focus can move between them.
class SpinControlInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(260, 60);
        percent = openedSpin(&window, 0, QStringLiteral("Volume"));
        // The second editor is moved below the first, so the two do not overlap on the shown
        // window.
        hundredths = openedSpin(&window, 1, QStringLiteral("Beat"));
        hundredths->move(0, 30);
        // The window must really be active, or the focus checks below would not mean anything.
        ASSERT_TRUE(showActive(window));
    }

    EditorHostWindow window;
    SpinControl *percent = nullptr;
    SpinControl *hundredths = nullptr;
};

enum class Source { Key, Arrow };

struct Step
{
    bool percentEditor;
    double from;
    Qt::Key direction;
    const char *to;
};

TEST_F(SpinControlInput, KeysAndArrowsStepByOneAndStopAtTheEnds)
{
    // Each case starts from a validated value and steps once; the ends clamp rather than
    // overshoot, so 0.5 down gives "0.00", not a negative value.
    const Step cases[] = {
        {false, 12.34, Qt::Key_Up, "13.34"}, {false, 12.34, Qt::Key_Down, "11.34"}, {false, 655, Qt::Key_Up, "655.00"},
        {false, 0.5, Qt::Key_Down, "0.00"},  {true, 50, Qt::Key_Down, "49%"},       {true, 50, Qt::Key_Up, "51%"},
        {true, 0, Qt::Key_Down, "0%"},       {true, 100, Qt::Key_Up, "100%"},
    };
    // The same table runs twice, once with keys on the focused text field and once with clicks on
    // the arrow buttons.
    for (Source source : {Source::Key, Source::Arrow}) {
        for (const Step &c : cases) {
            SCOPED_TRACE(std::string(source == Source::Key ? "key " : "arrow ") + c.to);
            SpinControl *spin = c.percentEditor ? percent : hundredths;
            spin->Validate(c.from);
            QSignalSpy changes(spin, &SpinControl::changed);
            if (source == Source::Key) {
                spin->SpinText()->setFocus();
                QTest::keyClick(spin->SpinText(), c.direction);
            } else {
                UpDownArrows *arrows = spin->SpinArrows();
                QTest::mouseClick(c.direction == Qt::Key_Up ? arrows->upButton() : arrows->downButton(),
                                  Qt::LeftButton);
            }
            EXPECT_EQ(spin->SpinText()->text(), QString::fromLatin1(c.to));
            EXPECT_EQ(changes.count(), 1);
            // A click on the arrows leaves the focus in the text field.
            EXPECT_TRUE(spin->SpinText()->hasFocus());
        }
    }
}

TEST_F(SpinControlInput, OtherKeysReachTheTextField)
{
    QLineEdit *text = hundredths->SpinText();
    text->setFocus();
    QSignalSpy changes(hundredths, &SpinControl::changed);
    QTest::keyClicks(text, QStringLiteral("12.5x"));
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_7);
    // The "x" is refused and Backspace removes the "5", leaving "12.7". Nothing was validated, so
    // no change is emitted.
    EXPECT_EQ(text->text(), QStringLiteral("12.7"));
    EXPECT_EQ(changes.count(), 0);
}

struct RefusedKey
{
    const char *name;
    bool percentEditor;
    std::optional<double> shown; // shown and selected before typing; none: the field is empty
    const char *typed;
    const char *text;
    const char *selected;
};

// Each case gives the text left after the refused character is dropped. For example, in "1234.5"
// the fourth whole digit is refused, leaving "123.5". A lone minus over selected text is refused
// and keeps the selection, but a digit after it replaces that selection.
const RefusedKey RefusedKeys[] = {
    {"MinusBeforeADigitInAnEmptyTwoDecimalField", false, std::nullopt, "-3", "3", ""},
    {"MinusBeforeADigitInAnEmptyPercentField", true, std::nullopt, "-3", "3", ""},
    {"MinusBetweenDigits", false, std::nullopt, "1-2", "12", ""},
    {"LetterBetweenDigits", true, std::nullopt, "12x5", "125", ""},
    {"DecimalPointInAPercentField", true, std::nullopt, "1.5%", "15%", ""},
    {"FourthDigitInATwoDecimalField", false, std::nullopt, "1234.5", "123.5", ""},
    {"MinusOverTheSelectedText", false, 12, "-", "12.00", "12.00"},
    {"MinusThenADigitOverTheSelectedText", true, 40, "-3", "3", ""},
};

// Gives each table row its name in test output.
void PrintTo(const RefusedKey &key, std::ostream *out)
{
    *out << key.name;
}

using RefusedKeyCase = std::tuple<Typing, RefusedKey>;

// Each `Typing` is combined with each refused-key case.
class RefusedKeyInTheTextField : public SpinControlInput, public ::testing::WithParamInterface<RefusedKeyCase>
{};

// A key the field refuses changes nothing, and the next key is taken as if
// the refused one had never been pressed, however the keys arrive.
TEST_P(RefusedKeyInTheTextField, ChangesNothingAndTheNextKeyIsTaken)
{
    const auto &[typing, key] = GetParam();
    SpinControl *spin = key.percentEditor ? percent : hundredths;
    QLineEdit *text = spin->SpinText();
    text->setFocus();
    if (key.shown) {
        spin->Validate(*key.shown);
        text->selectAll();
    }
    QSignalSpy changes(spin, &SpinControl::changed);

    // Each `Typing` sends the characters its own way.
    typing.type(text, QString::fromLatin1(key.typed));

    EXPECT_EQ(text->text(), QLatin1StringView(key.text));
    EXPECT_EQ(text->selectedText(), QLatin1StringView(key.selected));
    EXPECT_EQ(changes.count(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RefusedKeyInTheTextField,
                         ::testing::Combine(::testing::ValuesIn(Typings), ::testing::ValuesIn(RefusedKeys)),
                         (PairedCaseName<1, 0>{"By"}));
// clang-format on

// An input method that commits text and goes on composing: the composition
// still shows after the characters taken, the caret behind it.
TEST_F(SpinControlInput, ACompositionGoesOnAfterACommitWithARefusedCharacter)
{
    QLineEdit *text = hundredths->SpinText();
    text->setFocus();
    // The event commits "-3" and keeps "55" as the composition still under way.
    QInputMethodEvent commitAndCompose(QStringLiteral("55"), {});
    commitAndCompose.setCommitString(QStringLiteral("-3"));
    QApplication::sendEvent(text, &commitAndCompose);
    // The caret is recorded while the composition follows the committed text.
    const QRect caret = text->inputMethodQuery(Qt::ImCursorRectangle).toRect();

    QInputMethodEvent composeAlone(QStringLiteral("55"), {});
    QApplication::sendEvent(text, &composeAlone);
    // The minus was dropped and the "3" taken. A composition sent alone leaves the caret where it
    // was, which shows the caret already sat behind the composition.
    EXPECT_EQ(text->text(), QStringLiteral("3"));
    EXPECT_EQ(caret, text->inputMethodQuery(Qt::ImCursorRectangle).toRect());
}

TEST_F(SpinControlInput, LeavingTheTextFieldValidatesWhatWasTyped)
{
    QLineEdit *text = hundredths->SpinText();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("700"));
    QSignalSpy changes(hundredths, &SpinControl::changed);
    // Moving the focus to the other editor validates the typed text: "700" clamps to "655.00" with
    // one change.
    percent->SpinText()->setFocus();
    EXPECT_EQ(text->text(), QStringLiteral("655.00"));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(SpinControlInput, APopUpLeavesTheTypedTextAsItIsUntilTheFieldIsLeft)
{
    QLineEdit *text = hundredths->SpinText();
    for (const PopUp &popUp : PopUps) {
        SCOPED_TRACE(popUp.name);
        text->setFocus();
        // Each round selects all the text first, so the typed "700" replaces the previous round's
        // result.
        text->selectAll();
        QTest::keyClicks(text, QStringLiteral("700"));
        QSignalSpy changes(hundredths, &SpinControl::changed);
        ASSERT_TRUE(popUp.openAndClose(text));
        EXPECT_EQ(text->text(), QStringLiteral("700"));
        EXPECT_EQ(changes.count(), 0);
        EXPECT_TRUE(text->hasFocus());

        // Only leaving the field with Tab validates, so the change counted here is the first one.
        QTest::keyClick(text, Qt::Key_Tab);
        EXPECT_FALSE(text->hasFocus());
        EXPECT_EQ(text->text(), QStringLiteral("655.00"));
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST_F(SpinControlInput, ClickingTheArrowsValidatesTheEditorThatHadTheFocusFirst)
{
    // The percent editor is left showing "250%" unvalidated, with the focus still in it.
    percent->Validate(50);
    percent->SpinText()->setFocus();
    percent->SpinText()->setText(QStringLiteral("250%"));
    hundredths->Validate(1);
    QStringList order;
    QObject listening;
    // The `listening` context ends both connections when the test returns; each records the
    // editor's text at the moment it emits.
    QObject::connect(percent, &SpinControl::changed, &listening, [&] { order << percent->SpinText()->text(); });
    QObject::connect(hundredths, &SpinControl::changed, &listening, [&] { order << hundredths->SpinText()->text(); });

    QTest::mouseClick(hundredths->SpinArrows()->upButton(), Qt::LeftButton);

    // The percent editor is validated first, to "100%", and only then is the other editor stepped
    // from 1 to "2.00".
    EXPECT_EQ(order, (QStringList{"100%", "2.00"}));
    // The focus moves to the field of the editor whose arrow was clicked.
    EXPECT_TRUE(hundredths->SpinText()->hasFocus());
}

TEST_F(SpinControlInput, AnotherWindowComingToTheFrontValidatesNothing)
{
    QLineEdit *text = hundredths->SpinText();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("700"));
    QSignalSpy changes(hundredths, &SpinControl::changed);
    QWidget other;
    ASSERT_TRUE(showActive(other));
    // Activating another window is not treated as leaving the field, so "700" stays and nothing is
    // emitted.
    EXPECT_EQ(text->text(), QStringLiteral("700"));
    EXPECT_EQ(changes.count(), 0);
}

} // namespace
