#pragma once

#include <QAbstractTableModel>
#include <QList>

#include <array>

class SessionDocument;

// The session grid's rows and columns over a session document: row r is
// segment r, column 0 its number and every further column the field the
// document's column order names. Texts are made when the view asks. The
// list's own column properties (heading, alignment and its offset) live
// here too.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int MaxColumns = 21;
    // The alignment codes of the list: 1 left, 2 centre, 3 right.
    enum Alignment { Left = 1, Centre = 2, Right = 3 };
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
    Qt::DropActions supportedDropActions() const override;
    // Rows dragged within the grid carry only this mark; the grid moves them.
    static constexpr QLatin1StringView RowDragFormat{"application/x-corvisa-grid-rows"};
    QStringList mimeTypes() const override { return {RowDragFormat}; }

    // The field a display column shows; -1 for column 0 and past the columns.
    int fieldOf(int column) const;
    // The cell's text; the segment number in column 0. Column -1: the shown
    // columns' texts joined by tabs.
    QString text(int row, int column) const;

    // Shown columns, at most MaxColumns; the fields of columns that drop out
    // keep their texts in the document.
    void setColumnCount(int count);
    // Exchanges the fields (and so the texts) of two display columns.
    void swapColumns(int first, int second);

    QString heading(int column) const { return m_columns[std::size_t(column)].heading; }
    void setHeading(int column, const QString &heading);
    int alignment(int column) const { return m_columns[std::size_t(column)].alignment; }
    void setAlignment(int column, int alignment);
    int alignmentOffset(int column) const { return m_columns[std::size_t(column)].alignmentOffset; }
    void setAlignmentOffset(int column, int offset);

private:
    struct ColumnLook
    {
        QString heading;
        int alignment = Left;
        int alignmentOffset = 0;
    };

    void followDocument();
    void columnChanged(int column);
    void allTextsChanged();

    SessionDocument &m_document;
    int m_columnCount = MaxColumns;
    std::array<ColumnLook, MaxColumns> m_columns;
};
