#include "tests/grid/gridfixture.h"

#include "grid/columnfit.h"
#include "grid/customcell.h"
#include "session/segmentfield.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

namespace {

// Texts a column may show: the largest numbers and every name of its field.
QStringList textsOf(int field)
{
    QStringList texts;
    if (field < 0) {
        texts << QStringLiteral("65534");
        for (int digit = 1; digit <= 5; ++digit)
            texts << QString(5, QChar(u'0' + digit));
    } else if (SegmentFields::isHundredths(field)) {
        texts << QStringLiteral("655.35") << QStringLiteral("600.00");
        for (int digit = 0; digit <= 5; ++digit)
            texts << QString(3, QChar(u'0' + digit)) + u'.' + QString(2, QChar(u'0' + digit));
    } else if (SegmentFields::isPercent(field)) {
        for (int percent = 0; percent <= 100; ++percent)
            texts << QString::number(percent) + u'%';
    } else {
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
        load(3);
        grid.setTextSize(GetParam());
    }
};

// Every number and name shows whole, also in the bold italic of a changed cell.
TEST_P(ColumnWidthsAtATextSize, HoldTheWidestTextOfEachField)
{
    QFont marked = grid.font();
    marked.setBold(true);
    marked.setItalic(true);
    const QFontMetrics metrics(marked);
    for (int column = 0; column < CustomListBox::LaidOutColumns; ++column) {
        const ColumnSetting &setting = grid.ColumnSettings()[column];
        for (const QString &text : textsOf(setting.Field)) {
            EXPECT_LE(metrics.horizontalAdvance(text) + ColumnFit::TextMargins, grid.WidthActual(column))
                << "column " << column << ", text " << text.toStdString();
        }
        EXPECT_GE(grid.WidthActual(column), setting.Width) << "column " << column;
    }
}

TEST_P(ColumnWidthsAtATextSize, KeepTheHeadingsInTheSystemFontAndWhole)
{
    QHeaderView *header = grid.horizontalHeader();
    EXPECT_EQ(header->font(), QApplication::font(header));
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 1; column < CustomListBox::LaidOutColumns; ++column) {
        EXPECT_LE(metrics.horizontalAdvance(grid.Heading(column)) + margins, grid.WidthActual(column))
            << grid.Heading(column).toStdString();
    }
}

TEST_P(ColumnWidthsAtATextSize, AndRowsHoldTheTextsHeight)
{
    EXPECT_GE(grid.rowHeight(1), QFontMetrics(grid.font()).height());
    EXPECT_GE(grid.rowHeight(1), CustomListBox::DefaultRowHeight);
    grid.StartEditingCell(1, 2);
    EXPECT_GE(grid.CC->SpinTextField()->height(), QFontMetrics(grid.CC->SpinTextField()->font()).height());
}

TEST_P(ColumnWidthsAtATextSize, LeaveAHiddenColumnHidden)
{
    grid.setColumnShown(18, false);
    grid.setTextSize(GetParam() + 1);
    grid.setTextSize(GetParam());
    EXPECT_EQ(grid.WidthActual(18), 0);
    grid.setColumnShown(18, true);
    EXPECT_GE(grid.WidthActual(18), grid.ColumnSettings()[18].Width);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, ColumnWidthsAtATextSize, ::testing::Values(8, 11, 14, 20),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param) + "pt"; });
// clang-format on

TEST_F(GridFixture, ColumnsOutgrowingTheGridScrollSideways)
{
    load(3);
    grid.setTextSize(20);
    int total = 0;
    for (int column = 0; column < CustomListBox::LaidOutColumns; ++column)
        total += grid.WidthActual(column);
    grid.setScrollPositionX(0);
    ASSERT_GT(total, grid.viewport()->width());
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), total - grid.viewport()->width());
}

} // namespace
