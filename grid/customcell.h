#pragma once

#include <QElapsedTimer>
#include <QWidget>

class CustomListBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QValidator;

// The grid's cell editor, an editor of its view: a spin field (a number with
// up and down arrows) or a drop-down of names, as the column's setting says.
// A commit writes the text into the edited cell and every extra selected
// cell of the session, in one rebuild. The grid has one; the view places it.
class CustomCell : public QWidget
{
    Q_OBJECT

public:
    explicit CustomCell(CustomListBox *table);

    // Opens the editor on the grid's current cell.
    void Activate();
    // Visible, with the keyboard focus.
    void Show();
    // Commits the edit and closes the editor.
    void Deactivate();
    // What a commit writes: the typed number clamped and formatted, or the
    // chosen name.
    QString committedText() const;
    // Closes the editor without writing anything.
    void Cancel();

    QLineEdit *SpinTextField() const { return m_spinTextField; }
    QWidget *SpinUpDownArrows() const { return m_spinUpDownArrows; }
    QComboBox *DropDown() const { return m_dropDown; }

    // Where the editor lies over a cell of column: wider than the column by
    // its arrows or its drop-down button, and 2 pixels above and below the row.
    QRect placeOver(const QRect &cell, int column) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum KeyCode { Tab = 9, Return = 13, Esc = 27, UpArrow = 30, DownArrow = 31 };

    void CreateControls();
    // The key's code, or 0 for keys the editor leaves to the focused control.
    static int keyCode(const QKeyEvent &key);
    static bool isShifted(const QKeyEvent &key);
    bool HandleKeys(int code, bool shift);
    void moveToColumn(bool backwards);
    void moveToRow(bool backwards);
    void step(int direction);

    CustomListBox *m_table;
    int m_cellType = 0;
    int m_field = -1; // the field under edit

    QLineEdit *m_spinTextField;
    QWidget *m_spinUpDownArrows;
    QComboBox *m_dropDown;
    QValidator *m_hundredthsInput;
    QValidator *m_percentInput;
    bool m_forwardingKey = false;
    QElapsedTimer m_sinceActivation;
};
