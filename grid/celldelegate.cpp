/*
 * Paints grid cells from CustomListBox::lookAt and routes editing through the grid's one
 * CustomCell. createEditor returns that editor, destroyEditor only hides it, and setEditorData
 * activates it only while it is hidden. setModelData writes the editor's committed text to the
 * edited cell and every extra selected cell in one setTexts call.
 */
#include "grid/celldelegate.h"

#include "grid/columnfit.h"
#include "grid/customcell.h"
#include "grid/customlistbox.h"
#include "grid/gridmodel.h"
#include "platform/colors.h"

#include <QPainter>

CellDelegate::CellDelegate(CustomListBox *grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const CellLook look = m_grid->lookAt(index.row(), index.column(), text);
    // A look with its own background keeps it on a selected row; only cells without one get the
    // highlight, and only those take the highlighted text colour.
    const bool rowHighlight = !look.ownBackground && option.state.testFlag(QStyle::State_Selected);

    painter->save();
    if (look.fill)
        painter->fillRect(option.rect, *look.fill);
    if (rowHighlight)
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
    if (look.rowNumberOutline) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(rgb(0xC0C0C0));
        // Half-pixel insets put the one-pixel antialiased pen on pixel centres inside the cell, so
        // the outline is not clipped.
        painter->drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    }
    if (!look.blank) {
        QFont font = option.font;
        font.setBold(look.bold);
        font.setItalic(look.italic);
        painter->setFont(font);
        const QColor color = look.textColor
                                 ? *look.textColor
                                 : option.palette.color(rowHighlight ? QPalette::HighlightedText : QPalette::Text);
        painter->setPen(color);
        // The offset shifts both edges of the text rectangle by the same amount, moving the text
        // sideways at unchanged width: an offset of 3 moves left and right edges 3 pixels right,
        // inside the margin on each side.
        const int offset = index.data(GridModel::AlignmentOffsetRole).toInt();
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        const int margin = ColumnFit::TextMargin;
        painter->drawText(option.rect.adjusted(margin + offset, 0, -margin + offset, 0), int(alignment), text);
    }
    painter->restore();
}

QWidget *CellDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_grid->CC;
}

void CellDelegate::setEditorData(QWidget *, const QModelIndex &) const
{
    // The view asks again whenever cells change under an open edit; what
    // was typed stays until the edit ends.
    if (m_grid->CC->isHidden())
        m_grid->CC->Activate();
}

void CellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // One text for the edited cell and every extra selected cell, in one rebuild.
    QModelIndexList cells{index};
    for (const SelectedCell &cell : m_grid->SelectedCells())
        cells.append(model->index(cell.row, cell.column));
    // Diff marks are turned on before the write, so the cells that write changes show as changed.
    m_grid->setShowDiffs(true);
    static_cast<GridModel *>(model)->setTexts(cells, static_cast<CustomCell *>(editor)->committedText());
}

void CellDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // placeOver decides the editor's rectangle from the cell's rectangle and its column.
    editor->setGeometry(m_grid->CC->placeOver(option.rect, index.column()));
}

void CellDelegate::destroyEditor(QWidget *editor, const QModelIndex &) const
{
    editor->hide();
}

bool CellDelegate::eventFilter(QObject *, QEvent *)
{
    // Every event passes on to the editor, which handles its own keys and focus.
    return false;
}
