/*
 * Tests GridModel on its own over a SessionDocument while Qt's QAbstractItemModelTester watches
 * every change it announces. The fixture builds the document, then the model, then the watch, so
 * the tester sees each signal, and TearDown fails the test if the tester reported anything. Cases
 * cover row and column counts, the texts and roles each cell gives, which cells take edits and
 * drops, how setData commits or refuses, alignment roles and column swaps. The rest checks that
 * segment moves, appends and removals reach the view as moves, inserts and removes that keep
 * persistent indexes, while new content arrives as a reset.
 */
#include "grid/gridmodel.h"

#include "session/sessiondocument.h"
#include "tests/grid/gridfixture.h"
#include "tests/support/sessionimage.h"
#include "tests/support/testnames.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// What Qt's model tester finds wrong with the model while it lives.
class ModelContractWatch
{
public:
    // m_previous is declared first, so the handler is installed and old faults cleared before the
    // tester is built and runs its first checks.
    explicit ModelContractWatch(QAbstractItemModel *model)
        : m_previous(startRecording())
        , m_tester(model, QAbstractItemModelTester::FailureReportingMode::Warning)
    {}
    // Restores the handler that was in place before this watch.
    ~ModelContractWatch() { qInstallMessageHandler(m_previous); }
    ModelContractWatch(const ModelContractWatch &) = delete;
    ModelContractWatch &operator=(const ModelContractWatch &) = delete;

    // A function-local static, so the static record callback and TearDown share one list.
    static QStringList &faults()
    {
        static QStringList found;
        return found;
    }

private:
    // Clears faults left by an earlier test and returns the handler it replaces.
    static QtMessageHandler startRecording()
    {
        faults().clear();
        return qInstallMessageHandler(&record);
    }

    // Messages of other categories are dropped here, not passed on to the previous handler.
    static void record(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (!context.category || std::strcmp(context.category, "qt.modeltest") != 0)
            return;
        // The tester expects column 0 of the rows beside inserted or removed
        // ones to keep its text; ours numbers the rows, so it renumbers them.
        if (message.contains(u"(c.next)") || message.contains(u"(c.last)"))
            return;
        faults().append(message);
    }

    QtMessageHandler m_previous;
    QAbstractItemModelTester m_tester;
};

// A model over a document of GridFixture's sessions, watched by Qt's model
// tester throughout.
class GridModelOverDocument : public ::testing::Test
{
protected:
    // TearDown runs before the members are destroyed, so the tester is still watching up to this
    // check.
    void TearDown() override { EXPECT_EQ(ModelContractWatch::faults(), QStringList()); }

    void load(int count, int version = 2)
    {
        const QString path = writeFileIn(dir.path(), QStringLiteral("model.tvq"), gridFixtureSession(count, version));
        ASSERT_EQ(document.load(path), std::nullopt);
    }

    QString shown(int row, int column) const { return model.index(row, column).data().toString(); }

    QList<int> segmentOrder() const { return segmentOrderOf(document); }

    QTemporaryDir dir;
    SessionDocument document;
    GridModel model{document};
    // Declared last, so it is destroyed first and the tester never outlives the model it watches.
    ModelContractWatch contract{&model};
};

TEST_F(GridModelOverDocument, HasARowPerSegmentAndAtMostTheLaidOutColumns)
{
    // With no session there are no rows, but the model already lays out every column.
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), ColumnSetting::LaidOutColumns);
    load(3);
    EXPECT_EQ(model.rowCount(), 3);
    // setColumnCount clamps to 0 through LaidOutColumns: 25 gives 21, -3 gives 0.
    for (const auto &[asked, columns] : {std::pair{11, 11}, std::pair{25, 21}, std::pair{-3, 0}, std::pair{21, 21}}) {
        model.setColumnCount(asked);
        EXPECT_EQ(model.columnCount(), columns) << "asked for " << asked;
    }
    // A cell index has no children, as a flat table requires.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
}

TEST_F(GridModelOverDocument, ShowsTheSegmentNumberAndEachFieldsText)
{
    load(3);
    EXPECT_EQ(shown(2, 0), QStringLiteral("2"));
    EXPECT_EQ(shown(2, 1), QStringLiteral("2.00"));
    EXPECT_EQ(shown(2, 2), QStringLiteral("10.02"));
    EXPECT_EQ(shown(2, 5), QStringLiteral("50%"));
    EXPECT_EQ(shown(2, 11), QStringLiteral("Square"));
    EXPECT_EQ(shown(2, 17), QStringLiteral("3. R/G - LR"));
    const QModelIndex name = model.index(1, 13);
    // A name cell gives the same text for editing and for screen readers, and no tooltip.
    EXPECT_EQ(name.data(Qt::EditRole).toString(), QStringLiteral("Triangle"));
    EXPECT_EQ(name.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Triangle"));
    EXPECT_FALSE(name.data(Qt::ToolTipRole).isValid());
    // Rows outside 0 to rowCount - 1 read as empty text.
    EXPECT_EQ(model.text(3, 1), QString());
    EXPECT_EQ(model.text(-1, 1), QString());
}

TEST_F(GridModelOverDocument, TheWholeRowJoinsTheShownColumnsByTabs)
{
    load(3);
    model.setColumnCount(4);
    // With four columns shown, the row text is four texts and three tabs.
    EXPECT_EQ(model.text(2, -1), QStringLiteral("2\t2.00\t10.02\t2.00"));
}

TEST_F(GridModelOverDocument, AVersion1SessionShowsNothingBeyondItsFields)
{
    load(2, 1);
    EXPECT_EQ(shown(1, 10), QStringLiteral("50%"));
    for (int column = 11; column < ColumnSetting::LaidOutColumns; ++column)
        EXPECT_EQ(shown(1, column), QString()) << column;
}

TEST_F(GridModelOverDocument, TextsOfColumnsThatDropOutShowAgainWhenTheCountGrows)
{
    load(2);
    // The edit is made while column 15 is shown, so its return after regrowing is tested.
    ASSERT_TRUE(model.setData(model.index(1, 15), QStringLiteral("30%")));
    model.setColumnCount(11);
    // Eleven shown columns join with ten tabs.
    EXPECT_EQ(model.text(1, -1).count(u'\t'), 10);
    model.setColumnCount(21);
    EXPECT_EQ(shown(1, 15), QStringLiteral("30%"));
    EXPECT_EQ(shown(1, 11), QStringLiteral("Square"));
}

TEST_F(GridModelOverDocument, OnlyTheColumnsOfTheSessionsFieldsTakeEdits)
{
    // Both versions are loaded in turn; editable columns run 1 to 10 for version 1 and 1 to 20 for
    // version 2.
    for (const int version : {1, 2}) {
        load(2, version);
        const int fields = document.fieldsPerSegment();
        for (int column = 0; column < ColumnSetting::LaidOutColumns; ++column) {
            const Qt::ItemFlags flags = model.flags(model.index(1, column));
            EXPECT_TRUE(flags.testFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled))
                << "version " << version << ", column " << column;
            EXPECT_EQ(flags.testFlag(Qt::ItemIsEditable), column >= 1 && column <= fields)
                << "version " << version << ", column " << column;
        }
    }
    // Rows are dropped between rows, never onto a cell.
    EXPECT_EQ(model.flags({}), Qt::ItemIsDropEnabled);
    // A cell never takes a drop; only the invalid root index does.
    EXPECT_FALSE(model.flags(model.index(1, 3)).testFlag(Qt::ItemIsDropEnabled));
    EXPECT_EQ(model.supportedDropActions(), Qt::MoveAction);
    EXPECT_EQ(model.mimeTypes(), QStringList{QString(GridModel::RowDragFormat)});
}

TEST_F(GridModelOverDocument, SetDataCommitsOneCellInOneRebuild)
{
    load(3);
    QSignalSpy rebuilds(&document, &SessionDocument::rebuilt);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // The percentage goes to field 4 of row 1 only; row 2 keeps its 128.
    ASSERT_TRUE(model.setData(model.index(1, 5), QStringLiteral("20%")));
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_EQ(shown(1, 5), QStringLiteral("20%"));
    EXPECT_EQ(document.storedValue(1, 4), 51);
    EXPECT_EQ(document.storedValue(2, 4), 128);
    EXPECT_EQ(document.undoCount(), 1);
    EXPECT_TRUE(document.isModified());
    // The whole grid repaints: a rebuild may change any cell (the header's
    // length, a canonical percentage).
    ASSERT_EQ(changes.count(), 1);
    // The single dataChanged spans every row and every laid-out column.
    EXPECT_EQ(changes.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
    EXPECT_EQ(changes.at(0).at(1).value<QModelIndex>(), model.index(2, ColumnSetting::LaidOutColumns - 1));
}

TEST_F(GridModelOverDocument, SetDataOfTheSameTextLeavesTheSessionAsItWas)
{
    load(3);
    const QByteArray before = document.session().Raw();
    // Row 1's column 3 already shows 2.00, so setData succeeds but changes nothing.
    ASSERT_TRUE(model.setData(model.index(1, 3), QStringLiteral("2.00")));
    EXPECT_EQ(document.session().Raw(), before);
    EXPECT_EQ(document.undoCount(), 0);
    EXPECT_FALSE(document.isModified());
}

struct RefusedEdit
{
    // The case's name as gtest shows it.
    const char *name;
    int version;
    // The column written to; the role is the one passed to setData.
    int column;
    int role;
};

void PrintTo(const RefusedEdit &c, std::ostream *out)
{
    *out << c.name;
}

class GridModelRefusesEdit : public GridModelOverDocument, public ::testing::WithParamInterface<RefusedEdit>
{};

TEST_P(GridModelRefusesEdit, AndLeavesTheSessionAsItWas)
{
    const RefusedEdit &c = GetParam();
    load(3, c.version);
    const QByteArray before = document.session().Raw();
    QSignalSpy rebuilds(&document, &SessionDocument::rebuilt);
    // A refusal returns false before any rebuild, edit or undo entry.
    EXPECT_FALSE(model.setData(model.index(1, c.column), QStringLiteral("7"), c.role));
    EXPECT_EQ(rebuilds.count(), 0);
    EXPECT_EQ(document.session().Raw(), before);
    EXPECT_EQ(document.undoCount(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GridModelRefusesEdit, ::testing::Values(
    RefusedEdit{"SegmentNumber", 2, 0, Qt::EditRole},
    RefusedEdit{"BeyondAVersion1Record", 1, 11, Qt::EditRole},
    RefusedEdit{"DisplayRole", 2, 3, Qt::DisplayRole},
    RefusedEdit{"PastTheColumns", 2, ColumnSetting::LaidOutColumns, Qt::EditRole}),
    CaseName());
// clang-format on

TEST_F(GridModelOverDocument, AlignmentCodesBecomeQtAlignments)
{
    load(1);
    // Time is right-aligned, a percentage centred, a waveform name left with
    // its offset.
    EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model.index(0, 5).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_EQ(model.index(0, 11).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // AlignmentOffsetRole gives the name column's -1, and 0 where the setting has no offset.
    EXPECT_EQ(model.index(0, 11).data(GridModel::AlignmentOffsetRole).toInt(), -1);
    EXPECT_EQ(model.index(0, 5).data(GridModel::AlignmentOffsetRole).toInt(), 0);
}

TEST_F(GridModelOverDocument, HeadingsFollowTheirFieldsAndTellTheirChange)
{
    load(1);
    model.setColumnCount(4);
    QSignalSpy headings(&model, &QAbstractItemModel::headerDataChanged);
    // Headings follow their fields: Time's heading and right alignment now belong to column 2.
    model.swapColumns(1, 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Beat"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::AccessibleTextRole).toString(), QStringLiteral("Time"));
    EXPECT_EQ(model.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // One headerDataChanged per swapped column, its first section being that column.
    ASSERT_EQ(headings.count(), 2);
    EXPECT_EQ(headings.at(0).at(1).toInt(), 1);
    EXPECT_EQ(headings.at(1).at(1).toInt(), 2);
    // A column beyond the count tells nothing and keeps its field until it
    // comes back.
    model.swapColumns(6, 17);
    EXPECT_EQ(headings.count(), 2);
    model.setColumnCount(7);
    // Column 6 now holds field 16, so its heading is that field's.
    EXPECT_EQ(model.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("SegCS"));
}

TEST_F(GridModelOverDocument, SwappingColumnsExchangesTheirFieldsAndTexts)
{
    load(3);
    const QByteArray before = document.session().Raw();
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.swapColumns(1, 2);
    EXPECT_EQ(model.fieldOf(1), 1);
    EXPECT_EQ(model.fieldOf(2), 0);
    // The mapping is kept in the document: -1 for the segment-number column, then the swapped
    // fields.
    EXPECT_EQ(document.columnFields().mid(0, 4), (QList<int>{-1, 1, 0, 2}));
    EXPECT_EQ(shown(2, 1), QStringLiteral("10.02"));
    EXPECT_EQ(shown(2, 2), QStringLiteral("2.00"));
    QList<int> repainted;
    // Each swapped column is repainted on its own, over every row.
    for (const QList<QVariant> &change : changes) {
        const auto first = change.at(0).value<QModelIndex>();
        const auto last = change.at(1).value<QModelIndex>();
        EXPECT_EQ(first.row(), 0);
        EXPECT_EQ(last.row(), 2);
        EXPECT_EQ(first.column(), last.column());
        repainted << first.column();
    }
    EXPECT_EQ(repainted, (QList<int>{1, 2}));

    // The swap is the grid's: the session holds the same bytes.
    document.rebuild();
    EXPECT_EQ(document.session().Raw(), before);
    EXPECT_EQ(document.undoCount(), 0);
    // An edit of the swapped column reaches the field it shows.
    ASSERT_TRUE(model.setData(model.index(1, 1), QStringLiteral("10.50")));
    EXPECT_EQ(document.storedValue(1, 1), 1050);
    EXPECT_EQ(document.storedValue(1, 0), 100);
}

struct MoveCase
{
    const char *name;
    // The original rows to move.
    QList<int> rows;
    // The row, counted in the original order, that the moved rows end up before.
    int before;
    // When true the originals stay and copies are inserted, so the order grows by the moved count.
    bool leaveCopies;
    QList<int> order;    // the segments, by their original numbers
    QList<int> selected; // where the moved rows stand now
};

void PrintTo(const MoveCase &c, std::ostream *out)
{
    *out << c.name;
}

class GridModelMove : public GridModelOverDocument, public ::testing::WithParamInterface<MoveCase>
{};

// The selection and every other persistent index go with their segment.
TEST_P(GridModelMove, TakesThePersistentIndexesAlong)
{
    // Nine segments; the beats 10.00 to 10.08 tell each one apart.
    const MoveCase &c = GetParam();
    load(9);
    QItemSelectionModel selection(&model);
    for (int row : c.rows)
        selection.select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QList<QPersistentModelIndex> beats;
    // One persistent index per segment on the beat column, to show each follows its own segment.
    for (int row = 0; row < 9; ++row)
        beats << QPersistentModelIndex(model.index(row, 2));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // For TwoDown, rows 2 and 3 go before row 8: the order becomes 0 1 4 5 6 7 2 3 8 and the
    // selection moves to rows 6 and 7.
    document.moveSegments(c.rows, c.before, c.leaveCopies);

    EXPECT_EQ(segmentOrder(), c.order);
    EXPECT_EQ(model.rowCount(), c.order.size());
    // A move is told as a move, never as a reset.
    EXPECT_EQ(resets.count(), 0);
    QList<int> selected;
    for (const QModelIndex &index : selection.selectedRows())
        selected << index.row();
    std::sort(selected.begin(), selected.end());
    // With copies left, the selection lands on the inserted copies, 8 and 9 in
    // TwoDownLeavingCopies.
    EXPECT_EQ(selected, c.selected);
    for (int segment = 0; segment < 9; ++segment) {
        // Every segment's index stays valid and still shows that segment's beat.
        ASSERT_TRUE(beats[segment].isValid()) << "segment " << segment;
        EXPECT_EQ(beats[segment].column(), 2);
        EXPECT_EQ(beats[segment].data().toString(), QStringLiteral("10.0%1").arg(segment)) << "segment " << segment;
    }
    // The numbers stay the row numbers.
    EXPECT_EQ(shown(int(c.order.size()) - 1, 0), QString::number(c.order.size() - 1));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GridModelMove, ::testing::Values(
    MoveCase{"TwoDown", {2, 3}, 8, false, {0, 1, 4, 5, 6, 7, 2, 3, 8}, {6, 7}},
    MoveCase{"TwoUp", {5, 6}, 1, false, {0, 5, 6, 1, 2, 3, 4, 7, 8}, {1, 2}},
    MoveCase{"ScatteredRowsGather", {1, 7}, 4, false, {0, 2, 3, 1, 7, 4, 5, 6, 8}, {3, 4}},
    MoveCase{"FirstToTheEnd", {0}, 9, false, {1, 2, 3, 4, 5, 6, 7, 8, 0}, {8}},
    MoveCase{"OntoItself", {4}, 4, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {4}},
    MoveCase{"TwoDownLeavingCopies", {2, 3}, 8, true, {0, 1, 2, 3, 4, 5, 6, 7, 2, 3, 8}, {8, 9}},
    MoveCase{"TwoUpLeavingCopies", {5, 6}, 1, true, {0, 5, 6, 1, 2, 5, 6, 3, 4, 7, 8}, {1, 2}}),
    CaseName());
// clang-format on

TEST_F(GridModelOverDocument, AppendedAndRemovedRowsReachTheViewAsSuch)
{
    load(4);
    const QPersistentModelIndex last(model.index(3, 2));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // Appending is told as one insert of row 4, holding a copy of the last segment.
    document.appendSegment();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 4);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 4);
    EXPECT_EQ(shown(4, 2), QStringLiteral("10.03")); // a copy of the last segment

    // Two neighbouring rows go out as one removal of rows 1 to 2, and the index on old row 3 moves
    // to row 1.
    document.removeSegments({1, 2});
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 1);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 2);
    EXPECT_EQ(last.row(), 1);
    EXPECT_EQ(last.data().toString(), QStringLiteral("10.03"));
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(GridModelOverDocument, NewContentResetsTheModel)
{
    load(5);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    const QPersistentModelIndex beforeLoad(model.index(1, 2));
    // A fresh load resets the model and invalidates the persistent indexes taken before.
    load(3);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_FALSE(beforeLoad.isValid());
    EXPECT_EQ(model.rowCount(), 3);

    const QPersistentModelIndex beforeRemoval(model.index(1, 2));
    document.removeSegments({0, 2}); // scattered rows: told as new content
    EXPECT_EQ(resets.count(), 2);
    EXPECT_FALSE(beforeRemoval.isValid());
    EXPECT_EQ(segmentOrder(), QList<int>{1});

    const QPersistentModelIndex beforeUndo(model.index(0, 2));
    // Undo restores the removed rows as new content, with a reset.
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(resets.count(), 3);
    EXPECT_FALSE(beforeUndo.isValid());
    EXPECT_EQ(segmentOrder(), (QList<int>{0, 1, 2}));
}

} // namespace
