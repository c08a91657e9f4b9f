#pragma once

#include <QWidget>

class NavigableList;
class QLineEdit;
class QToolButton;

// Steps through the rows of a list with first, previous, next and last
// buttons around a text naming the current row.
//
// An accepted row change emits updateRequested() while Row still gives the
// old row (so the owner can write back what it shows), then moves, updates
// the buttons and the text, emits changed() (so the owner can show the new
// row) and last selects the row in the list. Rows outside the list, and any
// row while no list is bound, are refused without a word. Binding a list
// emits changed() and nothing else.
class Navigator : public QWidget
{
    Q_OBJECT

public:
    explicit Navigator(QWidget *parent = nullptr);

    qint64 Row() const { return m_row; }
    void setRow(qint64 row);

    // The list is not owned; when it is a QObject that goes away, the
    // navigator forgets it.
    NavigableList *List() const { return m_list; }
    void setList(NavigableList *list);

    QLineEdit *NavText() const { return m_navText; }
    QToolButton *FirstButton() const { return m_firstButton; }
    QToolButton *NextButton() const { return m_nextButton; }
    QToolButton *PrevButton() const { return m_prevButton; }
    QToolButton *LastButton() const { return m_lastButton; }

signals:
    void updateRequested();
    void changed();

private:
    void Layout();
    void CreateControls();
    QToolButton *makeButton(const QString &name, const QString &accessibleName, const QIcon &picture, int left);
    void showRowNumber();
    void FirstButton_Action();
    void NextButton_Action();
    void PrevButton_Action();
    void LastButton_Action();

    NavigableList *m_list = nullptr;
    QMetaObject::Connection m_listGone;
    qint64 m_row = 0;
    QLineEdit *m_navText = nullptr;
    QToolButton *m_firstButton = nullptr;
    QToolButton *m_nextButton = nullptr;
    QToolButton *m_prevButton = nullptr;
    QToolButton *m_lastButton = nullptr;
};
