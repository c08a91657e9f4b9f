#include "grid/gridmodel.h"

#include <QItemSelectionModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QStringList rowNames(const GridModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.cells().text(row, 0);
    return names;
}

TEST(GridModel, TextsOfDroppedColumnsShowAgainWhenTheCountGrows)
{
    GridModel model;
    model.appendRow({"0", "0.00", "1.00"});
    model.setCell(0, 15, QStringLiteral("Square"));
    model.setColumnCount(11);
    EXPECT_EQ(model.columnCount(), 11);
    EXPECT_EQ(model.rowText(0).count(u'\t'), 10);
    model.setColumnCount(21);
    EXPECT_EQ(model.index(0, 15).data().toString(), QStringLiteral("Square"));
}

TEST(GridModel, WholeRowTextJoinsAndSplitsAtTabs)
{
    GridModel model;
    model.setColumnCount(4);
    model.appendRow({});
    model.setRowText(0, u"3\t1.00\t\t50%\tbeyond the columns");
    EXPECT_EQ(model.rowText(0), QStringLiteral("3\t1.00\t\t50%"));
    EXPECT_EQ(model.cells().text(0, 4), QString());
}

TEST(GridModel, WritingTheSameTextSignalsNothing)
{
    GridModel model;
    model.appendRow({"0", "1.00"});
    QSignalSpy changes(&model, &GridModel::dataChanged);
    model.setCell(0, 1, QLatin1StringView("1.00"));
    EXPECT_EQ(changes.count(), 0);
    model.setCell(0, 1, QLatin1StringView("2.00"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.index(0, 1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("2.00"));
}

TEST(GridModel, AlignmentCodesBecomeQtAlignments)
{
    GridModel model;
    model.appendRow({"0"});
    model.setAlignment(1, GridModel::Right);
    model.setAlignment(2, GridModel::Centre);
    model.setAlignment(3, GridModel::Left);
    model.setAlignmentOffset(3, -1);
    EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_EQ(model.index(0, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(model.index(0, 3).data(GridModel::AlignmentOffsetRole).toInt(), -1);
}

TEST(GridModel, MovedRowsKeepTheirSelection)
{
    GridModel model;
    for (int row = 0; row < 9; ++row)
        model.appendRow({QString::number(row)});
    QItemSelectionModel selection(&model);
    for (int row : {2, 3})
        selection.select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    model.moveRows({2, 3}, 8);
    EXPECT_EQ(rowNames(model), (QStringList{"0", "1", "4", "5", "6", "7", "2", "3", "8"}));
    QList<int> selected;
    for (const QModelIndex &index : selection.selectedRows())
        selected << index.row();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (QList<int>{6, 7}));
}

} // namespace
