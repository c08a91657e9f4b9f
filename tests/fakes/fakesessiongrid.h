#pragma once

#include "session/sessiongrid.h"

#include <QList>
#include <QStringList>

#include <array>
#include <vector>

// A grid laid out like the main window's: 21 columns, column 0 the segment
// number and column c showing field c - 1. Like the real grid it keeps each
// cell in a small fixed buffer, so benchmarks and the fuzzer measure the
// model rather than string allocations. Records what the model asked of it.
class FakeSessionGrid final : public SessionGrid
{
public:
    static constexpr int Columns = 21;
    static constexpr int CellCapacity = 23; // Latin-1 characters; longer texts are cut

    FakeSessionGrid();

    QList<ColumnSetting> settings;
    int columnCount = Columns; // FindColByField searches only these
    bool showDiffs = false;
    int cancelledEdits = 0;
    int selectionClears = 0;
    int fills = 0;

    QString text(int row, int column) const;
    QList<QStringList> texts() const;
    void appendRow(const QStringList &cells);
    void setRowCount(int rows);
    // Exchanges two display columns, texts and settings together.
    void swapColumns(int first, int second);

    int rowCount() const override;
    QAnyStringView cell(int row, int column) const override;
    void setCell(int row, int column, QAnyStringView text) override;
    void InsertRow(int row) override;
    const QList<ColumnSetting> &ColumnSettings() const override;
    int FindColByField(int field) const override;
    void FillTable(const tvqSession &session) override;
    void clearSelectedCells() override;
    void setShowDiffs(bool show) override;
    void cancelCellEdit() override;

private:
    struct Cell
    {
        std::array<char, CellCapacity> text{};
        quint8 size = 0;
    };
    using Row = std::array<Cell, Columns>;

    std::vector<Row> m_rows;
};
