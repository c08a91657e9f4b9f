#pragma once

#include "grid/columnsetting.h"

#include <QAbstractTableModel>
#include <QList>

class SessionDocument;

// The session grid's rows and columns over a session document: row r is
// segment r, column 0 its number and every further column the field the
// document's column order names, with that field's heading and alignment.
// Texts are made when the view asks.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role { AlignmentOffsetRole = Qt::UserRole };

    explicit GridModel(SessionDocument &document, QObject *parent = nullptr);

    SessionDocument &document() const { return m_document; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A committed edit of one cell.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // A committed edit of several cells: the text goes into each of them, in
    // one rebuild. Cells that take no edits are left alone.
    void setTexts(const QModelIndexList &cells, const QString &text);
    Qt::DropActions supportedDropActions() const override;
    // Rows dragged within the grid carry only this mark; the grid moves them.
    static constexpr QLatin1StringView RowDragFormat{"application/x-corvisa-grid-rows"};
    QStringList mimeTypes() const override { return {RowDragFormat}; }

    // The field a display column shows; -1 for column 0 and past the columns.
    int fieldOf(int column) const;
    // The laid-out look of the field a display column shows.
    const ColumnSetting &settingOf(int column) const { return ColumnSetting::of(fieldOf(column)); }
    // The cell's text; the segment number in column 0. Column -1: the shown
    // columns' texts joined by tabs.
    QString text(int row, int column) const;

    // Shown columns, at most the laid-out ones; the fields of columns that
    // drop out keep their texts in the document.
    void setColumnCount(int count);
    // Exchanges the fields, and so the texts and looks, of two display columns.
    void swapColumns(int first, int second);

private:
    void followDocument();
    void allTextsChanged();

    SessionDocument &m_document;
    int m_columnCount = ColumnSetting::LaidOutColumns;
};
