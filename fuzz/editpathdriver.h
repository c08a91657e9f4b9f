#pragma once

#include "fuzz/editinvariants.h"

#include <QString>

#include <array>

class CustomListBox;
class FakeDialogs;
class FakeProcesses;
class FuzzInput;
class MainWindow;
class QModelIndex;
class QWidget;

// Drives the main window the way the user edits a session: clicks and keys in
// the grid and its cell editor, the buttons, the menu commands, the header
// pop-ups, the session length, heading drags and row drags; each step is
// decoded from the input and followed by the invariant checks.
class EditPathDriver
{
public:
    // Shows the main window for good; the fakes answer its dialogs.
    EditPathDriver(FakeDialogs &dialogs, FakeProcesses &processes, const QString &folder);
    EditPathDriver(const EditPathDriver &) = delete;
    EditPathDriver &operator=(const EditPathDriver &) = delete;

    // Opens the file through the open-document road, in the window as a
    // fresh start would leave it; false when refused.
    bool open(const QByteArray &file);
    // Steps until the input is used up, then undoes every step.
    void run(FuzzInput &input);

    // Steps per input and rows a session may grow to: enough for long edit
    // chains, few enough for many inputs a second.
    static constexpr int MaxSteps = 48;
    static constexpr int MaxRows = 64;

private:
    struct Step
    {
        const char *name;
        void (EditPathDriver::*perform)(FuzzInput &);
        // Commits an open cell edit as an undo step of its own before its edit.
        bool commitsAnOpenEditFirst = false;
    };
    static const std::array<Step, 15> Steps;

    void clickCell(FuzzInput &input);
    void clickRowNumber(FuzzInput &input);
    void typeText(FuzzInput &input);
    void pressKey(FuzzInput &input);
    void paste(FuzzInput &input);
    void split(FuzzInput &input);
    void deleteRows(FuzzInput &input);
    void addRow(FuzzInput &input);
    void undo(FuzzInput &input);
    void choosePopupEntry(FuzzInput &input);
    void stepSessionLength(FuzzInput &input);
    void dragHeading(FuzzInput &input);
    void dragRows(FuzzInput &input);
    void save(FuzzInput &input);
    // Paints one row of the grid: changed-cell marks, hidden pulse widths,
    // selections. The whole grid would cost more than the other steps.
    void lookAtRow(FuzzInput &input);

    void clickGridCell(int row, int column, Qt::KeyboardModifiers modifiers);
    // The menu command as the user reaches it: the menu is brought up to date
    // first, and a disabled item does nothing.
    void chooseMenuItem(const char *name);
    QString pastedLine(FuzzInput &input) const;
    // The open cell editor's control that takes keys; null when none shows.
    QWidget *editorKeyTarget() const;
    bool wouldGrowPastMaxRows(int added) const;
    // Undoes what an earlier input left that a fresh start would not have:
    // an open editor, columns out of order or scrolled, undo steps.
    void startOver();
    // Runs what the steps left to the event loop: deferred enabling, repaints.
    static void settle();
    // With EDITPATH_TRACE set, one line per step, to read a reproducer by.
    void trace(const char *step) const;

    FakeDialogs &m_dialogs;
    FakeProcesses &m_processes;
    QString m_folder;
    MainWindow *m_window;
    CustomListBox *m_grid;
    EditInvariants m_invariants;
    bool m_tracing;
    // Sessions the window loaded: a refused file loads none.
    int m_loads = 0;
};
