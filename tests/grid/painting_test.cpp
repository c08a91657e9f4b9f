#include "tests/grid/gridfixture.h"

#include "grid/customcell.h"
#include "platform/colors.h"
#include "tests/support/sessionimage.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

using Painting = GridFixture;

CellLook lookOf(const CustomListBox &grid, int row, int column)
{
    return grid.lookAt(row, column, grid.Cell(row, column));
}

TEST_F(Painting, PulseWidthsShowOnlyWithASquareWave)
{
    load(2);
    EXPECT_FALSE(lookOf(grid, 1, 15).blank);            // sound: Square
    EXPECT_TRUE(lookOf(grid, 1, 14).blank);             // light modulation: Triangle
    EXPECT_TRUE(lookOf(grid, 1, 16).blank);             // sound modulation: Sine
    EXPECT_EQ(grid.Cell(1, 16), QStringLiteral("50%")); // blank, yet kept

    grid.StartEditingCell(1, 12);
    grid.CC->DropDown()->setCurrentIndex(1);
    grid.CC->Deactivate();
    EXPECT_FALSE(lookOf(grid, 1, 16).blank);
}

TEST_F(Painting, APulseWidthWhoseWaveformTheRecordLacksStaysBlank)
{
    load(2, 1);
    // A version-1 record has no waveforms; reading one would reach past the
    // last record and into the file's repair.
    EXPECT_FALSE(grid.storedValue(1, 12).has_value());
    EXPECT_EQ(grid.storedValue(1, 4), 128);
    EXPECT_FALSE(grid.storedValue(2, 4).has_value());
}

TEST_F(Painting, ChangedCellsAreMarkedUntilTheNextReDraw)
{
    load(3);
    grid.StartEditingCell(1, 5);
    grid.CC->SpinTextField()->setText(QStringLiteral("20%"));
    grid.CC->Deactivate();
    const CellLook changed = lookOf(grid, 1, 5);
    EXPECT_TRUE(changed.bold && changed.italic);
    EXPECT_EQ(changed.textColor, rgb(0x00FF00));
    EXPECT_FALSE(lookOf(grid, 1, 6).bold);
    EXPECT_FALSE(lookOf(grid, 2, 5).bold);

    grid.ReDraw();
    EXPECT_FALSE(grid.ShowDiffs());
    EXPECT_FALSE(lookOf(grid, 1, 5).bold);
}

// The undo steps of the session before stay, but nothing of a file just
// opened is a change.
TEST_F(Painting, AFileOpenedAfterACommitShowsNoMarks)
{
    load(2);
    grid.StartEditingCell(1, 5);
    grid.CC->SpinTextField()->setText(QStringLiteral("20%"));
    grid.CC->Deactivate();
    ASSERT_TRUE(lookOf(grid, 1, 5).bold);

    load(SessionImage(2).field(1, 4, 255));

    EXPECT_EQ(undoCount(), 1);
    EXPECT_FALSE(grid.ShowDiffs());
    EXPECT_FALSE(lookOf(grid, 1, 5).bold);
}

TEST_F(Painting, RowsAddedSinceTheSnapshotAreNotMarked)
{
    load(2);
    grid.StartEditingCell(1, 5);
    grid.CC->SpinTextField()->setText(QStringLiteral("20%"));
    grid.CC->Deactivate();
    document.appendSegment();
    ASSERT_EQ(undoCount(), 2);
    grid.setShowDiffs(true);
    EXPECT_FALSE(lookOf(grid, 2, 5).bold);
    EXPECT_FALSE(lookOf(grid, 1, 5).bold); // the newest snapshot already holds 20%
}

TEST_F(Painting, SelectedCellsAreBlueWithWhiteText)
{
    load(4);
    click(1, 5);
    click(3, 5, Qt::ShiftModifier);
    for (int row : {1, 2, 3}) {
        const CellLook look = lookOf(grid, row, 5);
        EXPECT_EQ(look.fill, rgb(0x0849D9)) << row;
        EXPECT_EQ(look.textColor, rgb(0xFFFFFF)) << row;
    }
    EXPECT_EQ(lookOf(grid, 0, 5).fill, rgb(0xF3F6FA));
}

TEST_F(Painting, TheGridPaintsWithoutASession)
{
    ASSERT_EQ(grid.ListCount(), 0);
    EXPECT_TRUE(grid.lookAt(0, 15, QStringLiteral("50%")).blank); // no session, no square wave
    QImage image(grid.size(), QImage::Format_ARGB32);
    grid.render(&image);
    EXPECT_EQ(image.pixelColor(grid.viewport()->mapTo(&grid, QPoint(100, 10))),
              grid.viewport()->palette().color(QPalette::Base));
}

TEST_F(Painting, EvenRowsArePaintedShaded)
{
    load(2);
    QImage image(grid.size(), QImage::Format_ARGB32);
    grid.render(&image);
    // A corner of the cell, clear of its text.
    const auto pixelAt = [&](int row, int column) {
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        return image.pixelColor(grid.viewport()->mapTo(&grid, cell.topLeft() + QPoint(2, 2)));
    };
    EXPECT_EQ(pixelAt(0, 5), rgb(0xF3F6FA));
    EXPECT_NE(pixelAt(1, 5), rgb(0xF3F6FA));
}

// The colour most of a cell's pixels have: its background, whatever the
// font draws over it.
QColor backgroundOf(const QImage &image, const QRect &cell)
{
    QHash<QRgb, int> counts;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            ++counts[image.pixel(x, y)];
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return QColor::fromRgb(most.key());
}

int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The pixel of a cell farthest from its background: the text's colour, or
// as near it as the font's smoothing comes.
QColor inkOf(const QImage &image, const QRect &cell, const QColor &background)
{
    QColor ink = background;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); distance(pixel, background) > distance(ink, background))
                ink = pixel;
    return ink;
}

TEST_F(Painting, SelectedRowsArePaintedInTheHighlight)
{
    // A highlight of the test's own, unlike every fill and text colour the
    // grid has, whatever the style.
    const QColor highlight = rgb(0x1E3C78);
    const QColor highlightedText = rgb(0xFFD700);
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    grid.setPalette(palette);
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    load(4);
    grid.selectRows({1, 2});

    const QImage image = grid.viewport()->grab().toImage();
    // Rows 1 and 2 selected, an odd and a shaded even one; rows 0 and 3 not.
    const QColor backgrounds[] = {rgb(0xF3F6FA), highlight, highlight, base};
    for (const int column : {0, 5}) { // the row number, a percent
        for (int row = 0; row < 4; ++row) {
            // Inside the row number's outline.
            const QRect cell = grid.visualRect(grid.model()->index(row, column)).adjusted(3, 3, -3, -3);
            const QColor background = backgroundOf(image, cell);
            EXPECT_EQ(background, backgrounds[row]) << "row " << row << ", column " << column;
            const QColor ink = inkOf(image, cell, background);
            ASSERT_NE(ink, background) << "row " << row << ", column " << column << " shows no text";
            // The text nearer the highlighted text colour than the plain one.
            const bool selected = row == 1 || row == 2;
            EXPECT_EQ(distance(ink, highlightedText) < distance(ink, text), selected)
                << "row " << row << ", column " << column;
        }
    }
}

using Scrolling = GridFixture;

TEST_F(Scrolling, TheEditorHidesUnderTheHeadingsAndComesBack)
{
    load(40);
    grid.StartEditingCell(5, 3);
    ASSERT_TRUE(grid.editedCellInSight());
    grid.setScrollPosition(8);
    EXPECT_FALSE(grid.editedCellInSight());
    EXPECT_EQ(grid.CurrentRow(), 5);
    grid.setScrollPosition(2);
    EXPECT_TRUE(grid.editedCellInSight());
    EXPECT_TRUE(grid.CC->isVisible());
    EXPECT_EQ(grid.CC->y() + 2, grid.rowViewportPosition(5));
}

TEST_F(Scrolling, TheEditorLeavesAndReturnsWithItsColumn)
{
    load(3);
    grid.resize(400, 279);
    grid.StartEditingCell(1, 3);
    ASSERT_TRUE(grid.editedCellInSight());
    grid.setScrollPositionX(grid.columnViewportPosition(4)); // column 3 ends at the left edge
    EXPECT_FALSE(grid.editedCellInSight());
    EXPECT_EQ(grid.CurrentColumn(), 3);
    grid.setScrollPositionX(0);
    EXPECT_TRUE(grid.editedCellInSight());
    EXPECT_TRUE(grid.CC->isVisible());
    EXPECT_EQ(grid.CC->x(), grid.columnViewportPosition(3));
}

TEST_F(Scrolling, ReturnOnTheLastVisibleRowScrollsItIntoView)
{
    load(40);
    const int lastVisible = grid.rowAt(grid.viewport()->height() - 1) - 1;
    grid.StartEditingCell(lastVisible - 1, 3);
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(grid.CC->SpinTextField(), Qt::Key_Return);
    EXPECT_EQ(grid.CurrentRow(), lastVisible + 2);
    EXPECT_GT(grid.ScrollPosition(), 0);
    EXPECT_LE(grid.rowViewportPosition(grid.CurrentRow()) + CustomListBox::DefaultRowHeight, grid.viewport()->height());
    EXPECT_TRUE(grid.CC->isVisible());
    EXPECT_TRUE(grid.editedCellInSight());
}

TEST_F(Scrolling, AnEditorReachingPastTheRightEdgeScrollsIntoView)
{
    load(3);
    const int columnRight = grid.columnViewportPosition(6) + grid.WidthActual(6);
    // The column shows whole but not the editor, which is wider; then the
    // column's last ten pixels are cut off.
    for (const int viewportWidth : {columnRight + 5, columnRight - 10}) {
        grid.setScrollPositionX(0);
        grid.resize(grid.width() - grid.viewport()->width() + viewportWidth, 279);
        ASSERT_EQ(grid.viewport()->width(), viewportWidth);
        grid.StartEditingCell(1, 6);
        EXPECT_GT(grid.ScrollPositionX(), 0) << "viewport " << viewportWidth;
        EXPECT_LE(grid.CC->x() + grid.CC->width(), grid.viewport()->width()) << "viewport " << viewportWidth;
        EXPECT_GE(grid.CC->x(), 0) << "viewport " << viewportWidth;
        grid.cancelCellEdit();
    }
}

} // namespace
