#include "tests/fakes/fakesessiongrid.h"

#include "session/tvqsession.h"

FakeSessionGrid::FakeSessionGrid()
{
    for (int column = 0; column < 21; ++column) {
        ColumnSetting setting;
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

void FakeSessionGrid::swapColumns(int first, int second)
{
    settings.swapItemsAt(first, second);
    for (QStringList &row : rows) {
        while (row.size() <= std::max(first, second))
            row.append(QString());
        row.swapItemsAt(first, second);
    }
}

int FakeSessionGrid::rowCount() const
{
    return int(rows.size());
}

QAnyStringView FakeSessionGrid::cell(int row, int column) const
{
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
        return {};
    return rows[row][column];
}

void FakeSessionGrid::setCell(int row, int column, QAnyStringView text)
{
    if (row < 0 || row >= rows.size() || column < 0)
        return;
    QStringList &cells = rows[row];
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text.toString();
}

void FakeSessionGrid::InsertRow(int row)
{
    rows.insert(row, QStringList());
}

const QList<ColumnSetting> &FakeSessionGrid::ColumnSettings() const
{
    return settings;
}

int FakeSessionGrid::FindColByField(int field) const
{
    for (int column = 0; column < columnCount && column < settings.size(); ++column) {
        if (settings[column].Field == field)
            return column;
    }
    return -1;
}

void FakeSessionGrid::FillTable(const tvqSession &session)
{
    ++fills;
    rows.clear();
    for (const tvqSegment &segment : session.Segments()) {
        QStringList cells{QString::number(segment.SegNum())};
        for (int column = 1; column <= session.FieldsPerSeg() && column < settings.size(); ++column)
            cells.append(segment.ValAsString(quint8(settings[column].Field)));
        rows.append(cells);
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
