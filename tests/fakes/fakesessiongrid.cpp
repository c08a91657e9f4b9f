/*
 * Stands in for the session grid with rows of fixed cells, each storing at most 23 Latin-1 bytes
 * that are read back as views. FillTable rebuilds every row from a session: it numbers column 0
 * and fills the other columns through their settings. Most other overrides only count calls for
 * tests to check. swapColumns moves settings and texts together, so FindColByField and the stored
 * texts stay in step.
 */
#include "tests/fakes/fakesessiongrid.h"

#include "session/tvqsession.h"

#include <algorithm>

FakeSessionGrid::FakeSessionGrid()
{
    for (int column = 0; column < Columns; ++column) {
        ColumnSetting setting;
        // Column c shows field c - 1, so column 0 gets field -1.
        setting.Field = column - 1;
        if (column == 0)
            setting.Type = ColumnSetting::NoEditor;
        else if (column == 11 || column == 12 || column == 13 || column == 17)
            setting.Type = ColumnSetting::NameEditor;
        else
            setting.Type = ColumnSetting::NumericEditor;
        settings.append(setting);
    }
}

QString FakeSessionGrid::text(int row, int column) const
{
    return cell(row, column).toString();
}

QList<QStringList> FakeSessionGrid::texts() const
{
    QList<QStringList> rows;
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < Columns; ++column)
            cells.append(text(row, column));
        rows.append(cells);
    }
    return rows;
}

void FakeSessionGrid::appendRow(const QStringList &cells)
{
    m_rows.emplace_back();
    for (int column = 0; column < cells.size(); ++column)
        setCell(rowCount() - 1, column, cells[column]);
}

void FakeSessionGrid::setRowCount(int rows)
{
    m_rows.resize(rows);
}

void FakeSessionGrid::swapColumns(int first, int second)
{
    settings.swapItemsAt(first, second);
    for (Row &row : m_rows)
        std::swap(row[first], row[second]);
}

int FakeSessionGrid::rowCount() const
{
    return int(m_rows.size());
}

QAnyStringView FakeSessionGrid::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= Columns)
        return {};
    const Cell &cell = m_rows[row][column];
    // The view points into the stored buffer, so it stays valid only until that cell is rewritten
    // or its row moves.
    return QLatin1StringView(cell.text.data(), cell.size);
}

void FakeSessionGrid::setCell(int row, int column, QAnyStringView text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= Columns)
        return;
    Cell &cell = m_rows[row][column];
    // Longer texts are cut to 23 characters; that count always fits in quint8.
    cell.size = quint8(std::min<qsizetype>(text.size(), CellCapacity));
    text.visit([&cell](auto view) {
        for (int i = 0; i < cell.size; ++i) {
            const char32_t unit = QChar(view[i]).unicode();
            // Characters outside Latin-1 are stored as '?': é keeps its code 0xE9, while € becomes
            // '?'.
            cell.text[i] = unit < 0x100 ? char(unit) : '?';
        }
    });
}

void FakeSessionGrid::InsertRow(int row)
{
    // The position is clamped, so -5 inserts at the top and a row past the end appends.
    m_rows.insert(m_rows.begin() + std::clamp(row, 0, rowCount()), Row{});
}

const QList<ColumnSetting> &FakeSessionGrid::ColumnSettings() const
{
    return settings;
}

int FakeSessionGrid::FindColByField(int field) const
{
    // Only the first columnCount columns are searched, so lowering it hides columns from the
    // lookup; no match gives -1.
    for (int column = 0; column < columnCount && column < settings.size(); ++column) {
        if (settings[column].Field == field)
            return column;
    }
    return -1;
}

void FakeSessionGrid::FillTable(const tvqSession &session)
{
    ++fills;
    // Rows are then filled by SegNum, and setCell drops any segment whose number falls outside
    // this row count.
    m_rows.assign(session.Segments().size(), Row{});
    // Fields beyond the 20 data columns are not shown.
    const int fields = std::min<int>(session.FieldsPerSeg(), Columns - 1);
    for (const tvqSegment &segment : session.Segments()) {
        const int row = segment.SegNum();
        setCell(row, 0, formatNumber(Fixed4::fromInt(row), NumberPattern{1, 0, 0}).view());
        for (int column = 1; column <= fields; ++column)
            setCell(row, column, segment.text(quint8(settings[column].Field)).view());
    }
}

void FakeSessionGrid::clearSelectedCells()
{
    ++selectionClears;
}

void FakeSessionGrid::setShowDiffs(bool show)
{
    showDiffs = show;
}

void FakeSessionGrid::cancelCellEdit()
{
    ++cancelledEdits;
}
