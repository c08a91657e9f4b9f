#pragma once

#include "session/sessiongrid.h"

#include <QList>
#include <QStringList>

// A grid of plain texts laid out like the main window's: 21 columns, column 0
// the segment number and column c showing field c - 1. Records what the
// session model asked of it.
class FakeSessionGrid final : public SessionGrid
{
public:
    FakeSessionGrid();

    QList<QStringList> rows;
    QList<ColumnSetting> settings;
    int columnCount = 21; // FindColByField searches only these
    bool showDiffs = false;
    int cancelledEdits = 0;
    int selectionClears = 0;
    int fills = 0;

    QString text(int row, int column) const;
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
};
