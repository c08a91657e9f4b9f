#pragma once

#include "grid/customlistbox.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

class FakeDialogs;
class FakeProcesses;
class MainWindow;
class tvqSession;

// What must hold after every step of an edit, whatever the step was. A
// broken rule prints what broke, after which step, and aborts, so the fuzzer
// keeps the input.
class EditInvariants
{
public:
    EditInvariants(MainWindow &window, const FakeDialogs &dialogs, const FakeProcesses &processes);

    // The session just opened: the image every undo leads back to.
    void sessionLoaded();
    void beforeStep(const char *step);
    void afterStep();
    // The file a save wrote holds the image, byte for byte.
    void checkSaved(const QString &path);
    // With every step undone, the loaded image is back.
    void checkFullyUndone();

    // Reports a broken rule and aborts.
    [[noreturn]] void fail(const QString &what) const;

private:
    // As many rows as segments, each numbered by its row.
    void checkRowCounts() const;
    void checkImageSize() const;
    void checkUndoHistory();
    void checkRefillKeepsBytes();
    // The image a refill of a grid from session and a rebuild make, leaving
    // the current session, the undo stack and the changed flag as they were.
    QByteArray refilledAndRebuilt(const std::shared_ptr<tvqSession> &session);
    // The percent field that byte of the image holds, if any.
    static std::optional<int> percentFieldAt(const tvqSession &session, qsizetype byte);
    void checkNoUnexpectedDialog() const;

    MainWindow &m_window;
    CustomListBox &m_grid;
    const FakeDialogs &m_dialogs;
    const FakeProcesses &m_processes;
    // A second grid to refill from the current session and rebuild from,
    // leaving the main grid's texts, selection and open editor alone.
    CustomListBox m_scratch;

    std::shared_ptr<tvqSession> m_loaded;
    QByteArray m_loadedBytes;
    // The image of every undo snapshot, oldest first.
    std::vector<QByteArray> m_snapshots;
    QByteArray m_before;
    // The image and column order last refilled and rebuilt: a step that
    // changed neither need not be checked again.
    QByteArray m_refilled;
    QList<int> m_refilledOrder;
    const char *m_step = "opening";
};
