/*
 * Tests `TimeControl`, which shows a 16-bit count of seconds in hour, minute and second fields.
 * `Time` reads the fields back as hours·3600 + minutes·60 + seconds, wrapped to 16 bits, so the
 * step logic starts from whatever was typed. Up and Down, or the arrow buttons, step by the unit
 * of the focused or last focused field and wrap at both ends. `stepped` is emitted once the fields
 * show the new time. Refused characters are dropped alone, and focusing a field selects its text.
 */
#include "controls/timecontrol.h"
#include "controls/updownarrows.h"
#include "tests/support/activewindow.h"
#include "tests/support/testnames.h"
#include "tests/support/typing.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Returns the three field texts in hour, minute and second order.
QStringList shown(const TimeControl &control)
{
    return {control.HrText()->text(), control.MinText()->text(), control.SecText()->text()};
}

// Sets the texts directly, with no key events, so nothing is refused and no step is emitted.
void type(const TimeControl &control, const QString &hours, const QString &minutes, const QString &seconds)
{
    control.HrText()->setText(hours);
    control.MinText()->setText(minutes);
    control.SecText()->setText(seconds);
}

// A time control on a window beside another field that can take the focus.
class TimeControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 80);
        // First in the focus chain, so no field of the control has had the focus.
        elsewhere = new QLineEdit(&window);
        elsewhere->move(150, 0);
        control = new TimeControl(&window);
        ASSERT_TRUE(showActive(window));
    }

    // Finds one of the control's fields by its object name.
    QLineEdit *field(const char *name) const { return control->findChild<QLineEdit *>(QLatin1String(name)); }

    QWidget window;
    TimeControl *control = nullptr;
    QLineEdit *elsewhere = nullptr;
};

struct Written
{
    quint16 time;
    QStringList fields;
};

TEST(TimeControlValue, WritesHoursMinutesSecondsAndReadsThemBack)
{
    // For example 3725 is 1·3600 + 2·60 + 5, and 65535 is 18·3600 + 12·60 + 15. Each field shows
    // two digits.
    const Written cases[] = {
        {0, {"00", "00", "00"}},    {3725, {"01", "02", "05"}},  {59, {"00", "00", "59"}},
        {3600, {"01", "00", "00"}}, {65535, {"18", "12", "15"}},
    };
    TimeControl control;
    for (const Written &c : cases) {
        SCOPED_TRACE(c.time);
        control.setTime(c.time);
        EXPECT_EQ(shown(control), c.fields);
        EXPECT_EQ(control.Time(), c.time);
    }
}

struct Typed
{
    const char *hours;
    const char *minutes;
    const char *seconds;
    quint16 time;
};

TEST(TimeControlValue, TypedFieldsReadAsTheirSumWrappedTo16Bits)
{
    // Fields are summed, then wrapped: "20" hours is 72000, less 65536 gives 6464. An empty field
    // counts as zero, so "05" minutes alone gives 300.
    const Typed cases[] = {
        {"99", "99", "99", 34759}, // 362439 less five times 65536
        {"20", "00", "00", 6464},
        {"", "05", "", 300},
        {"1", "2", "3", 3723},
    };
    TimeControl control;
    for (const Typed &c : cases) {
        SCOPED_TRACE(c.time);
        type(control, QString::fromLatin1(c.hours), QString::fromLatin1(c.minutes), QString::fromLatin1(c.seconds));
        EXPECT_EQ(control.Time(), c.time);
    }
}

TEST(TimeControlValue, WritingTheTimeRaisesNoStep)
{
    TimeControl control;
    QSignalSpy steps(&control, &TimeControl::stepped);
    control.setTime(3725);
    EXPECT_EQ(steps.count(), 0);
}

struct KeyStep
{
    const char *field;
    quint16 from;
    Qt::Key key;
    QStringList to;
};

TEST_F(TimeControlTest, ArrowKeysStepByTheFocusedFieldAndWrapAtBothEnds)
{
    // Steps wrap modulo 65536. For example 0 less one second gives 65535, shown as 18:12:15, and
    // 30 less one hour gives 61966, shown as 17:12:46.
    const KeyStep cases[] = {
        {"SecText", 0, Qt::Key_Down, {"18", "12", "15"}}, {"SecText", 65535, Qt::Key_Up, {"00", "00", "00"}},
        {"HrText", 30, Qt::Key_Down, {"17", "12", "46"}}, {"HrText", 3725, Qt::Key_Up, {"02", "02", "05"}},
        {"MinText", 0, Qt::Key_Up, {"00", "01", "00"}},   {"MinText", 3725, Qt::Key_Down, {"01", "01", "05"}},
    };
    for (const KeyStep &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " from " + std::to_string(c.from));
        control->setTime(c.from);
        QLineEdit *focused = field(c.field);
        focused->setFocus();
        QStringList atStep;
        // Records what the fields show at the moment the step is announced.
        auto seen = QObject::connect(control, &TimeControl::stepped, [&] { atStep = shown(*control); });
        QTest::keyClick(focused, c.key);
        // `atStep` belongs to this iteration and the lambda holds it by reference, so the
        // connection must end before it goes out of scope.
        QObject::disconnect(seen);
        EXPECT_EQ(atStep, c.to) << "the fields show the new time when the step is announced";
        EXPECT_EQ(shown(*control), c.to);
        EXPECT_TRUE(focused->hasFocus());
    }
}

TEST_F(TimeControlTest, AStepStartsFromTheFieldsAsTyped)
{
    type(*control, "99", "99", "99");
    field("MinText")->setFocus();
    QTest::keyClick(field("MinText"), Qt::Key_Up);
    // The fields sum to 362439, which wraps to 34759; one minute more gives 34819, shown as
    // 09:40:19.
    EXPECT_EQ(shown(*control), (QStringList{"09", "40", "19"}));

    type(*control, "00", "05", "00");
    // The minutes field still has the focus from above, so this steps 300 to 360.
    QTest::keyClick(field("MinText"), Qt::Key_Up);
    EXPECT_EQ(control->Time(), 360);
}

TEST_F(TimeControlTest, OtherKeysGoToTheFieldAndStepNothing)
{
    QSignalSpy steps(control, &TimeControl::stepped);
    QLineEdit *minutes = field("MinText");
    minutes->setFocus();
    QTest::keyClick(minutes, Qt::Key_Backspace);
    EXPECT_EQ(minutes->text(), QString()) << "focusing selected the whole text";
    QTest::keyClick(minutes, Qt::Key_4);
    QTest::keyClick(minutes, Qt::Key_2);
    // The field already holds two digits, so the "7" is dropped.
    QTest::keyClick(minutes, Qt::Key_7);
    EXPECT_EQ(minutes->text(), QStringLiteral("42"));
    QTest::keyClick(minutes, Qt::Key_X);
    EXPECT_EQ(minutes->text(), QStringLiteral("42"));
    QTest::keyClick(minutes, Qt::Key_Tab);
    EXPECT_TRUE(field("SecText")->hasFocus());
    // No key in this test was a step key.
    EXPECT_EQ(steps.count(), 0);
}

class TimeControlTyping : public TimeControlTest, public ::testing::WithParamInterface<Typing>
{};

// A character the field refuses is dropped alone, however the keys arrive.
TEST_P(TimeControlTyping, KeepsWhatFollowsARefusedCharacter)
{
    QLineEdit *minutes = field("MinText");
    minutes->setFocus();
    // The minus and the "x" are refused, while the "3" and "5" are kept.
    GetParam().type(minutes, QStringLiteral("-3x5"));
    EXPECT_EQ(minutes->text(), QStringLiteral("35"));
}

INSTANTIATE_TEST_SUITE_P(Typings, TimeControlTyping, ::testing::ValuesIn(Typings), CaseName());

TEST_F(TimeControlTest, AFirstArrowClickFocusesTheMinutesAndStepsAMinute)
{
    control->setTime(3725);
    QSignalSpy steps(control, &TimeControl::stepped);
    // `elsewhere` is first in the focus chain, so no field of the control has had the focus yet.
    ASSERT_TRUE(elsewhere->hasFocus());
    QTest::mouseClick(control->TimeUpDown()->upButton(), Qt::LeftButton);
    // With no field ever focused, the arrows step minutes: 3725 + 60 gives 3785.
    EXPECT_EQ(control->Time(), 3785);
    EXPECT_EQ(steps.count(), 1);
    EXPECT_TRUE(field("MinText")->hasFocus());
}

TEST_F(TimeControlTest, ArrowClicksStepByTheLastFocusedFieldAndGiveItTheFocusBack)
{
    control->setTime(3725);
    field("HrText")->setFocus();
    elsewhere->setFocus();
    QTest::mouseClick(control->TimeUpDown()->downButton(), Qt::LeftButton);
    // The hours field was the last of the control's fields to have the focus, so down takes an
    // hour: 3725 - 3600 gives 125. The hours field gets the focus back with its "00" selected.
    EXPECT_EQ(control->Time(), 125);
    EXPECT_TRUE(field("HrText")->hasFocus());
    EXPECT_EQ(field("HrText")->selectedText(), QStringLiteral("00"));
}

TEST_F(TimeControlTest, AFieldFocusedByAClickHasItsTextSelected)
{
    control->setTime(3725);
    QLineEdit *seconds = field("SecText");
    QTest::mouseClick(seconds, Qt::LeftButton);
    // Posted events are delivered before the selection is checked.
    QCoreApplication::sendPostedEvents(seconds);
    EXPECT_TRUE(seconds->hasFocus());
    EXPECT_EQ(seconds->selectedText(), QStringLiteral("05"));
}

TEST_F(TimeControlTest, TabOrderRunsHoursMinutesSecondsArrows)
{
    field("HrText")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"HrText", "MinText", "SecText", "TimeUpDown"}));
    // The arrows come last in the tab order, and the colon label never takes the focus.
    EXPECT_EQ(control->ColonLabel()->focusPolicy(), Qt::NoFocus);
}

} // namespace
