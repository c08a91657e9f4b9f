#include "controls/timecontrol.h"
#include "tests/support/activewindow.h"
#include "tests/support/testnames.h"
#include "tests/windows/mainwindowfixture.h"

#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

enum class Field { Hours, Minutes, Seconds };

// A step of the session length that the session refuses.
struct RefusedStepCase
{
    const char *name;
    QByteArray session;
    Field field;
    Qt::Key key;
    const char *shown;
};

void PrintTo(const RefusedStepCase &c, std::ostream *out)
{
    *out << c.name;
}

QLineEdit *fieldOf(const TimeControl &control, Field field)
{
    switch (field) {
    case Field::Hours: return control.HrText();
    case Field::Minutes: return control.MinText();
    case Field::Seconds: return control.SecText();
    }
    return nullptr;
}

QString shownTime(const TimeControl &control)
{
    return control.HrText()->text() + u':' + control.MinText()->text() + u':' + control.SecText()->text();
}

class RefusedLengthStep : public MainWindowFixture, public ::testing::WithParamInterface<RefusedStepCase>
{};

// The fields go back to the length the session has, and nothing is changed.
TEST_P(RefusedLengthStep, ShowsTheSessionsLengthAgain)
{
    const RefusedStepCase &c = GetParam();
    MainWindow *window = start(c.session);
    const QByteArray image = document().session().Raw();
    const QString title = window->windowTitle();
    ASSERT_EQ(shownTime(*window->SessTime()), QLatin1StringView(c.shown));
    ASSERT_TRUE(showActive(*window));
    QLineEdit *field = fieldOf(*window->SessTime(), c.field);
    field->setFocus();

    QTest::keyClick(field, c.key);

    EXPECT_EQ(shownTime(*window->SessTime()), QLatin1StringView(c.shown));
    EXPECT_EQ(document().session().Raw(), image);
    EXPECT_EQ(document().undoCount(), 0);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(window->windowTitle(), title);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RefusedLengthStep, ::testing::Values(
    RefusedStepCase{"EveryTimeZeroSecondsDown", SessionImage(3), Field::Seconds, Qt::Key_Down, "00:00:00"},
    RefusedStepCase{"EveryTimeZeroHoursUp", SessionImage(3), Field::Hours, Qt::Key_Up, "00:00:00"},
    RefusedStepCase{"NoTimeColumnMinutesUp", SessionImage(3, 3).header(2, 668), Field::Minutes, Qt::Key_Up,
                    "00:11:08"},
    RefusedStepCase{"NoTimeFitsHoursUp", SessionImage(2).field(1, 0, 60000).lengthFromTimes(), Field::Hours,
                    Qt::Key_Up, "00:10:00"}),
    CaseName());
// clang-format on

} // namespace
