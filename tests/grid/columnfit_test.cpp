/*
 * Checks that the grid's sizes at a given text size hold everything they must show. Each column's
 * width must fit the widest text of its field, even in the bold italic of a changed cell. Headings
 * stay in the system font and fit, hidden columns stay hidden across size changes, and rows are
 * tall enough for the text. Two pixel tests grab the painted viewport and header and measure how
 * far the ink keeps from each cell's or section's edges. A last test checks that columns wider
 * than the grid scroll sideways.
 */
#include "tests/grid/gridfixture.h"

#include "grid/columnfit.h"
#include "grid/customcell.h"
#include "session/segmentfield.h"
#include "tests/support/sessionimage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

namespace {

// Texts a column may show: the largest numbers and every name of its field.
QStringList textsOf(int field)
{
    QStringList texts;
    // A negative field is the row-number column, whose widest texts are 65534 and the repeated
    // digits 11111 to 55555.
    if (field < 0) {
        texts << QStringLiteral("65534");
        for (int digit = 1; digit <= 5; ++digit)
            texts << QString(5, QChar(u'0' + digit));
    } else if (SegmentFields::isHundredths(field)) {
        // For hundredths the list holds the largest value, 655.35, and the repeated-digit forms
        // 000.00 to 555.55, since digits differ in width.
        texts << QStringLiteral("655.35") << QStringLiteral("600.00");
        for (int digit = 0; digit <= 5; ++digit)
            texts << QString(3, QChar(u'0' + digit)) + u'.' + QString(2, QChar(u'0' + digit));
    } else if (SegmentFields::isPercent(field)) {
        // Percent fields may show any whole value from 0% to 100%.
        for (int percent = 0; percent <= 100; ++percent)
            texts << QString::number(percent) + u'%';
    } else {
        // Name fields must fit every name the field can take.
        for (QLatin1StringView name : SegmentFields::namesOf(field))
            texts << QString(name);
    }
    return texts;
}

class ColumnWidthsAtATextSize : public GridFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // Three rows are enough, since the checks are about widths and heights rather than
        // content.
        load(3);
        grid.setTextSize(GetParam());
    }
};

// Every number and name shows whole, also in the bold italic of a changed cell.
TEST_P(ColumnWidthsAtATextSize, HoldTheWidestTextOfEachField)
{
    // Changed cells are drawn bold and italic, the widest variant of the grid's font, so widths
    // are measured in it.
    QFont marked = grid.font();
    marked.setBold(true);
    marked.setItalic(true);
    const QFontMetrics metrics(marked);
    for (int column = 0; column < ColumnSetting::LaidOutColumns; ++column) {
        const ColumnSetting &setting = grid.ColumnSettings(column);
        for (const QString &text : textsOf(grid.fieldOf(column))) {
            // Each text needs TextMargin on both sides inside the column's actual width.
            EXPECT_LE(metrics.horizontalAdvance(text) + 2 * ColumnFit::TextMargin, grid.WidthActual(column))
                << "column " << column << ", text " << text.toStdString();
        }
        // Fitting may widen a column beyond its configured width but never narrow it below.
        EXPECT_GE(grid.WidthActual(column), setting.Width) << "column " << column;
    }
}

TEST_P(ColumnWidthsAtATextSize, KeepTheHeadingsInTheSystemFontAndWhole)
{
    QHeaderView *header = grid.horizontalHeader();
    // Changing the grid's text size must leave the header in the application's font for header
    // views.
    EXPECT_EQ(header->font(), QApplication::font(header));
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Column 0's heading is left out of the check.
    for (int column = 1; column < ColumnSetting::LaidOutColumns; ++column) {
        EXPECT_LE(metrics.horizontalAdvance(grid.Heading(column)) + margins, grid.WidthActual(column))
            << grid.Heading(column).toStdString();
    }
}

TEST_P(ColumnWidthsAtATextSize, AndRowsHoldTheTextsHeight)
{
    // Rows are at least as tall as a line of text and never below DefaultRowHeight.
    EXPECT_GE(grid.rowHeight(1), QFontMetrics(grid.font()).height());
    EXPECT_GE(grid.rowHeight(1), CustomListBox::DefaultRowHeight);
    grid.StartEditingCell(1, 2);
    EXPECT_GE(grid.CC->SpinTextField()->height(), QFontMetrics(grid.CC->SpinTextField()->font()).height());
}

TEST_P(ColumnWidthsAtATextSize, LeaveAHiddenColumnHidden)
{
    // A size change while column 18 is hidden must not give it a width; once shown again it gets
    // at least its configured width.
    grid.setColumnShown(18, false);
    grid.setTextSize(GetParam() + 1);
    grid.setTextSize(GetParam());
    EXPECT_EQ(grid.WidthActual(18), 0);
    grid.setColumnShown(18, true);
    EXPECT_GE(grid.WidthActual(18), grid.ColumnSettings(18).Width);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, ColumnWidthsAtATextSize, ::testing::Values(8, 11, 14, 20),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param) + "pt"; });
// clang-format on

// Rows holding the widest texts of every field: the largest hundredths,
// 100% and 0%, every name, and pulse widths shown by a square wave.
QByteArray widestTextsSession()
{
    // Seventeen rows, one per n. Hundredths fields count down from 65535 and other fields
    // alternate 0 and 255. Fields 10 to 12 take name indices, with 1 on odd rows, and field 16
    // takes n.
    SessionImage image(17);
    for (int n = 0; n < 17; ++n) {
        for (int field = 0; field < SegmentFields::Count; ++field)
            image.field(n, field, SegmentFields::isHundredths(field) ? 65535 - n : n % 2 ? 255 : 0);
        for (int field : {10, 11, 12})
            image.field(n, field, n % 2 ? 1 : quint16(n % int(SegmentFields::namesOf(field).size())));
        image.field(n, 16, quint16(n));
    }
    return image;
}

class PaintedCellsAtATextSize : public GridFixture, public ::testing::WithParamInterface<int>
{
protected:
    // The clear pixel columns the cell's text leaves beside it, inside the
    // cell; nothing for a cell painted without text.
    struct Clearance
    {
        int left;
        int right;
    };
    static std::optional<Clearance> clearanceIn(const QImage &image, QRect cell)
    {
        // The top-left pixel of the room is taken as the background; any pixel differing from it
        // counts as ink.
        const QRgb background = image.pixel(cell.topLeft());
        int first = -1;
        int last = -1;
        for (int x = cell.left(); x <= cell.right(); ++x) {
            // A pixel column counts as inked if any pixel in it differs, so only the first and
            // last inked columns matter.
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                if (image.pixel(x, y) != background) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        if (first < 0)
            return std::nullopt;
        // Clear columns on each side: first ink minus the left edge, and the right edge minus the
        // last ink.
        return Clearance{first - cell.left(), cell.right() - last};
    }
};

// Neighbouring numbers must not read as one: every text keeps clear of the
// grid lines on both sides, in every column, at every text size.
TEST_P(PaintedCellsAtATextSize, KeepEveryTextClearOfTheGridLines)
{
    load(widestTextsSession());
    grid.setTextSize(GetParam());
    int total = 0;
    for (int column = 0; column < ColumnSetting::LaidOutColumns; ++column) {
        // Every column is shown and summed so the grid can be sized to hold them all without
        // scrolling.
        grid.setColumnShown(column, true);
        total += grid.WidthActual(column);
    }
    // Frame on both sides plus the vertical scroll bar's width; 18 row heights hold the 17 rows.
    grid.resize(total + 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width(),
                grid.horizontalHeader()->height() + 18 * grid.rowHeight(0));
    grid.setScrollPositionX(0);
    const QImage painted = grid.viewport()->grab().toImage();
    ASSERT_GT(painted.width(), 0);

    // Each text must leave at least 3 clear pixel columns on each side.
    constexpr int Clear = 3;
    constexpr int OutlineCorner = 6; // the rounded corners reach this far in
    for (int row = 0; row < grid.ListCount(); ++row) {
        for (int column = 0; column < ColumnSetting::LaidOutColumns; ++column) {
            // The text's room: the cell without its grid lines, right and
            // below, and, in the number column, within its outline.
            QRect room = grid.visualRect(grid.model()->index(row, column)).adjusted(0, 0, -1, -1);
            if (column == 0)
                room.adjust(2, OutlineCorner, -2, -OutlineCorner);
            const std::optional<Clearance> clear = clearanceIn(painted, room);
            if (!clear)
                continue; // a pulse width shown blank
            const std::string where =
                "row " + std::to_string(row) + ", column " + std::to_string(column) + ": " + grid.Cell(row, column).toStdString();
            EXPECT_GE(clear->left, Clear) << where;
            EXPECT_GE(clear->right, Clear) << where;
        }
    }
}

// A heading's letters, dark on the header's shaded face, keep clear of the
// section's edges too.
TEST_P(PaintedCellsAtATextSize, KeepEveryHeadingClearOfItsEdges)
{
    load(widestTextsSession());
    grid.setTextSize(GetParam());
    QHeaderView *header = grid.horizontalHeader();
    int total = 0;
    for (int column = 0; column < ColumnSetting::LaidOutColumns; ++column) {
        grid.setColumnShown(column, true);
        total += grid.WidthActual(column);
    }
    grid.resize(total + 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width(), 300);
    grid.setScrollPositionX(0);
    // The header is grabbed from its own viewport, separate from the cells.
    const QImage painted = header->viewport()->grab().toImage();
    for (int column = 1; column < ColumnSetting::LaidOutColumns; ++column) {
        const int left = header->sectionViewportPosition(column);
        const int right = left + header->sectionSize(column) - 1;
        int first = -1;
        int last = -1;
        for (int x = left; x <= right; ++x) {
            for (int y = 0; y < painted.height(); ++y) {
                // Letters are taken as pixels darker than grey 100, which the shaded header face
                // is not.
                if (qGray(painted.pixel(x, y)) < 100) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        // Every heading from column 1 on must paint some letters.
        ASSERT_GE(first, 0) << grid.Heading(column).toStdString();
        EXPECT_GE(first - left, 3) << grid.Heading(column).toStdString();
        EXPECT_GE(right - last, 3) << grid.Heading(column).toStdString();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, PaintedCellsAtATextSize, ::testing::Range(8, 21),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param) + "pt"; });
// clang-format on

TEST_F(GridFixture, ColumnsOutgrowingTheGridScrollSideways)
{
    load(3);
    // At 20 points the columns together outgrow the grid's default width.
    grid.setTextSize(20);
    int total = 0;
    for (int column = 0; column < ColumnSetting::LaidOutColumns; ++column)
        total += grid.WidthActual(column);
    grid.setScrollPositionX(0);
    ASSERT_GT(total, grid.viewport()->width());
    // The scroll range is exactly the overflow: the total width minus the viewport width.
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), total - grid.viewport()->width());
}

} // namespace
