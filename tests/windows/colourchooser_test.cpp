/*
 * Checks the segment window's colour button. It covers the swatch drawn from the red, green and
 * blue level spin controls, the colour dialog the button opens on that colour, how a chosen colour
 * becomes three percentage levels, and what cancelling or switching windows while the dialog is up
 * does. FakeDialogs records each dialog shown and answers from a queue of colour results; tests
 * that queue nothing are the cancelled cases. Each test loads a session and double-clicks row 1 to
 * open the segment window.
 */
#include "tests/windows/segwindowfixture.h"

#include "controls/spincontrol.h"
#include "platform/services.h"
#include "tests/fakes/fakedialogs.h"
#include "windows/bevelbutton.h"

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>

namespace {

using ColourChooser = SegWindowFixture;

// Renders the icon at the button's size and samples its centre pixel.
QColor swatchColour(const BevelButton &button)
{
    return button.icon().pixmap(button.size()).toImage().pixelColor(button.width() / 2, button.height() / 2);
}

QStringList levelTexts(const SegWindow &seg)
{
    return {seg.SpinRed()->SpinText()->text(), seg.SpinGreen()->SpinText()->text(), seg.SpinBlue()->SpinText()->text()};
}

// Sets each spin control to a level in percent.
void setLevels(SegWindow &seg, double red, double green, double blue)
{
    seg.SpinRed()->Validate(red);
    seg.SpinGreen()->Validate(green);
    seg.SpinBlue()->Validate(blue);
}

struct SwatchCase
{
    double red, green, blue;
    QColor swatch;
};

// The levels, as in "Red100Green50Blue1".
std::string nameOf(const SwatchCase &c)
{
    return QStringLiteral("Red%1Green%2Blue%3").arg(c.red).arg(c.green).arg(c.blue).toStdString();
}

void PrintTo(const SwatchCase &c, std::ostream *out)
{
    *out << nameOf(c);
}

class Swatch : public SegWindowFixture, public ::testing::WithParamInterface<SwatchCase>
{};

// Each level times 2.55 with the fraction dropped: 100% is 254, 50% is 127.
TEST_P(Swatch, ShowsTheLevelsAndOpensTheDialogOnThem)
{
    const SwatchCase &c = GetParam();
    load(2);
    SegWindow &seg = doubleClickRow(1);
    setLevels(seg, c.red, c.green, c.blue);
    // Example: levels 20, 40 and 80 give 51, 102 and 204, and a 1% level gives 2.
    EXPECT_EQ(swatchColour(*seg.ChooseColorButton()), c.swatch);
    EXPECT_EQ(seg.ChooseColorButton()->IconAlign(), 1);

    QTest::mouseClick(seg.ChooseColorButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown[0].kind, FakeDialogs::Shown::Kind::Color);
    // The dialog opens on the swatch's colour, passed as its "#rrggbb" name, and has no title.
    EXPECT_EQ(dialogs->shown[0].text, c.swatch.name());
    EXPECT_EQ(dialogs->shown[0].title, QString());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Swatch, ::testing::Values(
    SwatchCase{0, 0, 0, QColor(0, 0, 0)},
    SwatchCase{100, 50, 1, QColor(254, 127, 2)},
    SwatchCase{100, 50, 0, QColor(254, 127, 0)},
    SwatchCase{20, 40, 80, QColor(51, 102, 204)}),
    [](const ::testing::TestParamInfo<SwatchCase> &info) { return nameOf(info.param); });
// clang-format on

TEST_F(ColourChooser, TheFirstLoadDrawsTheSwatchAtTheButtonsSize)
{
    load(2);
    SegWindow &seg = doubleClickRow(1);
    const QPixmap swatch = seg.ChooseColorButton()->icon().pixmap(seg.ChooseColorButton()->size());
    // The first swatch fills the button's 100 by 48 size and is grey at 127 on each channel, from
    // the loaded 50% levels.
    EXPECT_EQ(swatch.size(), QSize(100, 48));
    EXPECT_EQ(swatch.toImage().pixelColor(0, 0), QColor(127, 127, 127));

    // After a resize, the next level change redraws the swatch at the new size. With green at 0,
    // red and blue stay at 127 at the bottom-right pixel.
    seg.ChooseColorButton()->resize(60, 30);
    seg.SpinGreen()->Validate(0);
    const QImage resized = seg.ChooseColorButton()->icon().pixmap(QSize(60, 30)).toImage();
    EXPECT_EQ(resized.size(), QSize(60, 30));
    EXPECT_EQ(resized.pixelColor(59, 29), QColor(127, 0, 127));
}

struct ChoiceCase
{
    QColor chosen;
    QStringList levels;
    QColor swatch;
};

// The chosen colour, as in "Chosenff8000".
std::string nameOf(const ChoiceCase &c)
{
    // mid(1) drops the leading "#" of the colour's name.
    return "Chosen" + c.chosen.name().mid(1).toStdString();
}

void PrintTo(const ChoiceCase &c, std::ostream *out)
{
    *out << nameOf(c);
}

class DialogChoice : public SegWindowFixture, public ::testing::WithParamInterface<ChoiceCase>
{};

TEST_P(DialogChoice, SetsTheThreeLevels)
{
    const ChoiceCase &c = GetParam();
    load(2);
    SegWindow &seg = doubleClickRow(1);
    dialogs->colorResults.enqueue(c.chosen);
    QTest::mouseClick(seg.ChooseColorButton(), Qt::LeftButton);
    EXPECT_EQ(levelTexts(seg), c.levels);
    EXPECT_EQ(swatchColour(*seg.ChooseColorButton()), c.swatch);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DialogChoice, ::testing::Values(
    ChoiceCase{QColor(255, 128, 0), {"100%", "50%", "0%"}, QColor(254, 127, 0)},
    ChoiceCase{QColor(5, 254, 3), {"2%", "100%", "1%"}, QColor(5, 254, 2)},
    // The swatch's own colour comes back as the same levels.
    ChoiceCase{QColor(127, 127, 127), {"50%", "50%", "50%"}, QColor(127, 127, 127)}),
    [](const ::testing::TestParamInfo<ChoiceCase> &info) { return nameOf(info.param); });
// clang-format on

TEST_F(ColourChooser, ConfirmingRepaintsOncePerLevel)
{
    // Each level's changed signal is counted. Confirming 127 grey, which equals the loaded 50%
    // levels, must still emit once per level, three times in all.
    load(2);
    SegWindow &seg = doubleClickRow(1);
    int repaints = 0;
    for (SpinControl *spin : {seg.SpinRed(), seg.SpinGreen(), seg.SpinBlue()})
        QObject::connect(spin, &SpinControl::changed, &seg, [&repaints] { ++repaints; });
    dialogs->colorResults.enqueue(QColor(127, 127, 127));
    QTest::mouseClick(seg.ChooseColorButton(), Qt::LeftButton);
    EXPECT_EQ(repaints, 3);
}

TEST_F(ColourChooser, CancellingChangesNothing)
{
    load(2);
    SegWindow &seg = doubleClickRow(1);
    setLevels(seg, 10, 20, 30);
    const QStringList before = levelTexts(seg);
    const QColor swatch = swatchColour(*seg.ChooseColorButton());
    QTest::mouseClick(seg.ChooseColorButton(), Qt::LeftButton);
    EXPECT_EQ(levelTexts(seg), before);
    EXPECT_EQ(swatchColour(*seg.ChooseColorButton()), swatch);
    // The segment's cell in column 17 still reads its loaded 50%.
    EXPECT_EQ(cellOf(1, 17), QStringLiteral("50%"));
    EXPECT_TRUE(SegWindow::exists());
}

class DeactivationDuringTheDialog : public SegWindowFixture, public ::testing::WithParamInterface<bool>
{};

TEST_P(DeactivationDuringTheDialog, KeepsTheWindowOpenUntilTheDialogReturns)
{
    load(2);
    ASSERT_TRUE(activate(mainWindow));
    SegWindow &seg = doubleClickRow(1);
    ASSERT_TRUE(activate(seg));
    // The user switches windows while the dialog is up.
    dialogs->whileShown = [this](const FakeDialogs::Shown &) { ASSERT_TRUE(activate(mainWindow)); };
    if (GetParam())
        dialogs->colorResults.enqueue(QColor(0, 0, 255));

    QTest::mouseClick(seg.ChooseColorButton(), Qt::LeftButton);
    ASSERT_TRUE(SegWindow::exists());
    // A confirmed blue of 255 reads 100%, while a cancel leaves the loaded 50%.
    EXPECT_EQ(levelTexts(seg).last(), QLatin1StringView(GetParam() ? "100%" : "50%"));

    // Activating the segment window and then the main window closes the segment window, and its
    // blue level then shows in cell column 19.
    ASSERT_TRUE(activate(seg));
    ASSERT_TRUE(activate(mainWindow));
    EXPECT_FALSE(SegWindow::exists());
    EXPECT_EQ(cellOf(1, 19), QLatin1StringView(GetParam() ? "100%" : "50%"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, DeactivationDuringTheDialog, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Confirmed" : "Cancelled"; });
// clang-format on

} // namespace
