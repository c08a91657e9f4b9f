#pragma once

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

#include <optional>
#include <vector>

class CustomListBox;
class FakeDialogs;
class FakeProcesses;
class MainWindow;
class SessionDocument;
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
    // A step that commits an open cell edit first may make two undo steps:
    // the commit's, then its own.
    void beforeStep(const char *step, bool commitsAnOpenEditFirst = false);
    void afterStep();
    // The file a save wrote holds the image, byte for byte.
    void checkSaved(const QString &path);
    // With every step undone, the loaded image is back.
    void checkFullyUndone();

    // Reports a broken rule and aborts.
    [[noreturn]] void fail(const QString &what) const;

private:
    const tvqSession &current() const;
    // As many rows as segments, each numbered by its row.
    void checkRowCounts() const;
    void checkImageSize() const;
    void checkUndoHistory();
    void checkRefillKeepsBytes();
    // The image that loading image afresh, with the grid's column order, and
    // rebuilding makes: what a refill of the grid and a rebuild gave.
    QByteArray refilledAndRebuilt(const QByteArray &image);
    // The percent field that byte of the image holds, if any.
    static std::optional<int> percentFieldAt(const tvqSession &session, qsizetype byte);
    void checkNoUnexpectedDialog() const;

    MainWindow &m_window;
    SessionDocument &m_document;
    CustomListBox &m_grid;
    const FakeDialogs &m_dialogs;
    const FakeProcesses &m_processes;
    QTemporaryDir m_folder;

    QByteArray m_loadedBytes;
    // The image of every undo step, oldest first.
    std::vector<QByteArray> m_snapshots;
    QByteArray m_before;
    // The step may make the commit's undo step before its own.
    bool m_mayCommitFirst = false;
    // The image and column order last refilled and rebuilt: a step that
    // changed neither need not be checked again.
    QByteArray m_refilled;
    QList<int> m_refilledOrder;
    const char *m_step = "opening";
};
