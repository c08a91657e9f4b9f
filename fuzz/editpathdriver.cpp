/*
 * Drives one long-lived main window through user edits decoded from the input. The constructor
 * starts the editor with no file, shows it, turns painting off and stops the device timer, and
 * counts every loaded session. open() resets the grid with startOver, writes the shaped bytes to a
 * file and opens it, taking an unchanged load count as a refusal. run() then picks steps from the
 * Steps table, wraps each in the invariants' beforeStep and afterStep with settle between, and
 * undoes through the menu until no undo steps remain. Each step reads its input before deciding
 * whether it can act, so acting or not never changes how many bytes it reads.
 */
#include "fuzz/editpathdriver.h"

#include "app/app.h"
#include "controls/timecontrol.h"
#include "fuzz/columnorder.h"
#include "fuzz/fuzzinput.h"
#include "grid/customcell.h"
#include "grid/customlistbox.h"
#include "platform/format.h"
#include "session/sessiondocument.h"
#include "session/tvqsession.h"
#include "tests/fakes/fakedialogs.h"
#include "tests/fakes/fakeprocesses.h"
#include "windows/mainwindow.h"
#include "windows/scalesegtime.h"
#include "windows/startup.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <limits>

namespace {

// The editor as it starts without a file: its window, and the road by which
// sessions open in it.
MainWindow *startEditor()
{
    StartUp(QString());
    return MainWindow::instance();
}

// Picked with below(3): a plain, Control or Shift click, so clicks both move the current cell and
// extend or toggle the selection.
constexpr Qt::KeyboardModifiers ClickModifiers[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};

struct KeyPress
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The cell editor's keys and one the text field keeps for itself.
constexpr KeyPress EditorKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Return, Qt::ShiftModifier}, {Qt::Key_Escape, Qt::NoModifier},     {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Down, Qt::NoModifier},      {Qt::Key_Backspace, Qt::NoModifier},
};

constexpr Qt::Key PopupKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};

// Pasted lines are joined, and sometimes ended, with one of these, so the paste parser meets all
// three line-end conventions.
const QString LineEnds[] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")};

constexpr int LengthSteps[] = {1, 60, 3600}; // the seconds, minutes and hours fields

// Types text as key presses, one character each, whatever its script.
void typeInto(QWidget *widget, const QString &text)
{
    // Walking UCS-4 keeps a character outside the Basic Multilingual Plane as one event carrying
    // both UTF-16 halves, not two events of half a character.
    for (char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // No key code is given, only the event text, so what arrives is the character itself and
        // not a navigation or shortcut key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// run() indexes this table with below(15) from one byte, so the order here is part of the input's
// encoding: moving or inserting an entry changes what every stored reproducer does. Only the
// session-length step sets commitsAnOpenEditFirst.
const std::array<EditPathDriver::Step, 15> EditPathDriver::Steps{{
    {"a click on a cell", &EditPathDriver::clickCell},
    {"a click on a row number", &EditPathDriver::clickRowNumber},
    {"typing into the cell editor", &EditPathDriver::typeText},
    {"a key in the cell editor", &EditPathDriver::pressKey},
    {"Paste", &EditPathDriver::paste},
    {"SPLIT", &EditPathDriver::split},
    {"\"-\"", &EditPathDriver::deleteRows},
    {"\"+\"", &EditPathDriver::addRow},
    {"Undo", &EditPathDriver::undo},
    {"a header pop-up", &EditPathDriver::choosePopupEntry},
    {"a session-length step", &EditPathDriver::stepSessionLength, true},
    {"a heading drag", &EditPathDriver::dragHeading},
    {"a row drag", &EditPathDriver::dragRows},
    {"Save", &EditPathDriver::save},
    {"a look at a row", &EditPathDriver::lookAtRow},
}};

// Members are initialised in the header's declaration order, so m_window must stay declared before
// m_grid and m_invariants, which both read it.
EditPathDriver::EditPathDriver(FakeDialogs &dialogs, FakeProcesses &processes, const QString &folder)
    : m_dialogs(dialogs)
    , m_processes(processes)
    , m_folder(folder)
    , m_window(startEditor())
    , m_grid(m_window->SessionTable())
    , m_invariants(*m_window, dialogs, processes)
    , m_tracing(qEnvironmentVariableIsSet("EDITPATH_TRACE"))
{
    m_window->show();
    // Painting is left to its own step: it would cost more than all the rest.
    m_window->setUpdatesEnabled(false);
    // No device watch: its scans run on other threads and touch no session.
    m_window->CheckForTavaniTimer()->stop();
    // open() compares this count before and after OpenDocument to tell a loaded file from a
    // refused one.
    QObject::connect(&m_window->document(), &SessionDocument::loaded, [this] { ++m_loads; });
}

void EditPathDriver::startOver()
{
    m_grid->cancelCellEdit();
    ColumnOrder::arrange(*m_grid, ColumnOrder::laidOut());
    // Committing a cell edit turns diff marks on (CellDelegate::setModelData); each input starts
    // again without them.
    m_grid->setShowDiffs(false);
    m_grid->setScrollPosition(0);
    m_grid->setScrollPositionX(0);
    m_dialogs.shown.clear();
    m_processes.calls.clear();
    settle();
}

bool EditPathDriver::open(const QByteArray &file)
{
    startOver();
    // Every input overwrites the same fuzz.tvq; a write that fails or falls short skips the input.
    const QString path = QDir(m_folder).filePath(QStringLiteral("fuzz.tvq"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return false;
    out.close();
    const int loads = m_loads;
    App::OpenDocument(path);
    settle();
    if (m_loads == loads) {
        m_dialogs.shown.clear(); // the refusal
        return false;
    }
    // A successful load must leave the laid-out column order, no current row and no selection;
    // anything else is reported through the invariants.
    if (ColumnOrder::of(*m_grid) != ColumnOrder::laidOut() || m_grid->CurrentRow() != -1 || m_grid->SelCount() != 0)
        m_invariants.fail(QStringLiteral("the window did not start over"));
    m_invariants.sessionLoaded();
    return true;
}

void EditPathDriver::run(FuzzInput &input)
{
    // At most MaxSteps (48) steps, fewer when the input runs out. Example: a step byte of 20 gives
    // 20 % 15 = 5, SPLIT.
    for (int count = 0; count < MaxSteps && !input.atEnd(); ++count) {
        const Step &step = Steps[std::size_t(input.below(int(Steps.size())))];
        m_invariants.beforeStep(step.name, step.commitsAnOpenEditFirst);
        (this->*step.perform)(input);
        // Settling before trace and afterStep lets the work a step deferred to the event loop run
        // before the checks compare session, grid and undo stack.
        settle();
        trace(step.name);
        m_invariants.afterStep();
    }
    // The undo phase goes through the menu item as a user would; checkFullyUndone then compares
    // the result with the loaded file.
    while (m_window->document().undoCount() > 0) {
        m_invariants.beforeStep("Undo");
        chooseMenuItem("EditUndo");
        settle();
        m_invariants.afterStep();
    }
    m_invariants.checkFullyUndone();
}

void EditPathDriver::trace(const char *step) const
{
    if (!m_tracing)
        return;
    // The current cell prints as -1,-1 when no cell is current, the state open() expects right
    // after a load.
    std::fprintf(stderr, "%-28s rows %d, undo steps %zu, editor at %d,%d, rows selected %d\n", step,
                 m_grid->ListCount(), std::size_t(m_window->document().undoCount()), m_grid->CurrentRow(),
                 m_grid->CurrentColumn(), m_grid->SelCount());
}

void EditPathDriver::settle()
{
    QCoreApplication::processEvents();
}

void EditPathDriver::clickGridCell(int row, int column, Qt::KeyboardModifiers modifiers)
{
    // Rows and columns past the grid's end and hidden columns (actual width 0) are skipped. On an
    // empty grid below(0) gives row 0, which equals ListCount 0 and returns here.
    if (row >= m_grid->ListCount() || column >= m_grid->ColumnCount() || m_grid->WidthActual(column) == 0)
        return; // nothing there to click
    const QModelIndex index = m_grid->model()->index(row, column);
    // Scrolling first puts the cell inside the viewport, so its visual rect's centre is where the
    // click lands.
    m_grid->scrollTo(index);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, modifiers, m_grid->visualRect(index).center());
}

void EditPathDriver::clickCell(FuzzInput &input)
{
    const int row = input.below(m_grid->ListCount());
    // Column 0 holds the row numbers, which clickRowNumber clicks; with N columns this picks 1 to
    // N−1.
    const int column = 1 + input.below(m_grid->ColumnCount() - 1);
    clickGridCell(row, column, ClickModifiers[input.below(3)]);
}

void EditPathDriver::clickRowNumber(FuzzInput &input)
{
    const int row = input.below(m_grid->ListCount());
    clickGridCell(row, 0, ClickModifiers[input.below(3)]);
}

QWidget *EditPathDriver::editorKeyTarget() const
{
    CustomCell *editor = m_grid->CC;
    // The text field takes keys when it shows; with only the drop-down showing, the cell editor
    // itself takes them.
    if (editor->SpinTextField()->isVisible())
        return editor->SpinTextField();
    if (editor->DropDown()->isVisible())
        return editor;
    return nullptr;
}

void EditPathDriver::typeText(FuzzInput &input)
{
    // The text is read before the visibility check, so the bytes used are the same whether or not
    // the editor is open.
    const QString text = input.text();
    QLineEdit *field = m_grid->CC->SpinTextField();
    if (field->isVisible())
        typeInto(field, text);
}

void EditPathDriver::pressKey(FuzzInput &input)
{
    const KeyPress &press = EditorKeys[input.below(int(std::size(EditorKeys)))];
    if (QWidget *target = editorKeyTarget())
        QTest::keyClick(target, press.key, press.modifiers);
}

void EditPathDriver::chooseMenuItem(const char *name)
{
    m_window->EnableItems();
    if (QAction *item = m_window->menuItem(QLatin1StringView(name)))
        item->trigger();
}

// A row of the grid in its own form, some fields replaced by any text or
// any number.
QString EditPathDriver::pastedLine(FuzzInput &input) const
{
    // Cell(row, -1) gives the whole row, split here on tabs into fields; an empty grid starts from
    // no fields, so its line is only appended texts.
    const int source = input.below(m_grid->ListCount());
    QStringList fields = m_grid->ListCount() > 0 ? m_grid->Cell(source, -1).split(u'\t') : QStringList();
    for (int edits = input.below(4); edits > 0; --edits) {
        // A field index equal to the field count appends a new field, so pasted lines may be
        // longer than a row.
        const int field = input.below(int(fields.size()) + 1);
        const QString text = input.byte() & 1 ? input.numberText() : input.text();
        if (field < fields.size())
            fields[field] = text;
        else
            fields.append(text);
    }
    return fields.join(u'\t');
}

void EditPathDriver::paste(FuzzInput &input)
{
    // One to four lines, each from its own run of input.
    const int count = 1 + input.below(4);
    const QString &lineEnd = LineEnds[input.below(3)];
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << pastedLine(input);
    // The low bit decides a final line end: two lines joined by "\r" paste as "a\rb" or "a\rb\r".
    const bool endsWithLineEnd = input.byte() & 1;
    QGuiApplication::clipboard()->setText(lines.join(lineEnd) + (endsWithLineEnd ? lineEnd : QString()));
    chooseMenuItem("EditPaste");
}

bool EditPathDriver::wouldGrowPastMaxRows(int added) const
{
    // Example: with 60 rows and 5 selected, a split would add 5 and reach 65, past 64, so split
    // returns without clicking.
    return m_grid->ListCount() + added > MaxRows;
}

void EditPathDriver::split(FuzzInput &)
{
    if (wouldGrowPastMaxRows(m_grid->SelCount()))
        return;
    QTest::mouseClick(m_window->SplitButton(), Qt::LeftButton);
}

void EditPathDriver::deleteRows(FuzzInput &)
{
    QTest::mouseClick(m_window->ClearButton(), Qt::LeftButton);
}

void EditPathDriver::addRow(FuzzInput &)
{
    if (wouldGrowPastMaxRows(1))
        return;
    QTest::mouseClick(m_window->AddButton(), Qt::LeftButton);
}

void EditPathDriver::undo(FuzzInput &)
{
    chooseMenuItem("EditUndo");
}

void EditPathDriver::choosePopupEntry(FuzzInput &input)
{
    // The pop-up and its key are both read before the check, and a pop-up hidden within the window
    // or disabled is left alone.
    QComboBox *const popups[] = {m_window->TVQVerPopup(), m_window->CCMPopup(), m_window->GCSPopup()};
    QComboBox *popup = popups[input.below(3)];
    const Qt::Key key = PopupKeys[input.below(int(std::size(PopupKeys)))];
    if (popup->isVisibleTo(m_window) && popup->isEnabled())
        QTest::keyClick(popup, key);
}

void EditPathDriver::stepSessionLength(FuzzInput &input)
{
    // Example: a length of 30 s stepped down a minute gives 30 − 60 = −30, which quint16 makes
    // 65506 s.
    const int seconds = LengthSteps[input.below(int(std::size(LengthSteps)))];
    const int direction = input.byte() & 1 ? 1 : -1;
    auto *length = m_window->findChild<TimeControl *>(QStringLiteral("SessTime"));
    if (!length->isEnabled())
        return;
    // The control wraps at both ends of its 16-bit range.
    ScaleSegTime(quint16(length->Time() + direction * seconds), *m_grid);
}

void EditPathDriver::dragHeading(FuzzInput &input)
{
    const int from = 1 + input.below(m_grid->ColumnCount() - 1);
    const int direction = input.byte() & 1 ? 1 : -1;
    // The neighbour shown in that direction; hidden columns are passed over.
    int to = from + direction;
    // Passes over hidden columns in the step's direction. Example: with 6 columns, from 5 stepping
    // right gives 6, past the last column, so the drag is refused below.
    while (to >= 1 && to < m_grid->ColumnCount() && m_grid->WidthActual(to) == 0)
        to += direction;
    if (from >= m_grid->ColumnCount() || m_grid->WidthActual(from) == 0 || to < 1 || to >= m_grid->ColumnCount())
        return;

    QHeaderView *header = m_grid->horizontalHeader();
    const auto centre = [header](int column) {
        return header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    };
    // Positions are in the header viewport's coordinates; sectionViewportPosition gives a
    // scrolled-off section a negative or too-large x, which the check below turns away.
    const int y = header->height() / 2;
    const int start = centre(from);
    const int end = centre(to) + direction; // just past the neighbour's centre
    if (start < 0 || end < 0 || start >= header->viewport()->width() || end >= header->viewport()->width())
        return; // scrolled out of sight
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(start, y));
    QTest::mouseMove(header->viewport(), QPoint(end, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(end, y));
}

void EditPathDriver::dragRows(FuzzInput &input)
{
    // Any gap between rows, including after the last row: 0 to ListCount.
    const int before = input.below(m_grid->ListCount() + 1);
    // Copies are asked for only when adding SelCount rows stays within MaxRows; otherwise the drag
    // only moves.
    const bool copies = input.byte() & 1;
    if (m_grid->SelCount() == 0)
        return; // nothing to drag
    // Alt leaves copies of the dragged rows behind.
    m_grid->dropSelectedRows(before, copies && !wouldGrowPastMaxRows(m_grid->SelCount()));
}

void EditPathDriver::lookAtRow(FuzzInput &input)
{
    const int row = input.below(m_grid->ListCount());
    if (row >= m_grid->ListCount())
        return;
    m_grid->scrollTo(m_grid->model()->index(row, 0));
    QWidget *cells = m_grid->viewport();
    // The image is never read again; the step exists for the paint code the render runs over one
    // row.
    QImage image(cells->size(), QImage::Format_ARGB32_Premultiplied);
    cells->render(&image, {}, QRegion(0, m_grid->rowViewportPosition(row), cells->width(), m_grid->rowHeight(row)));
}

void EditPathDriver::save(FuzzInput &)
{
    const QString path = QDir(m_folder).filePath(QStringLiteral("saved.tvq"));
    // The old file is removed so checkSaved sees only what this save wrote.
    QFile::remove(path);
    m_dialogs.saveFileResults.enqueue(path);
    chooseMenuItem("FileSave");
    // An answer the command did not take is dropped, so it cannot answer a later dialog.
    m_dialogs.saveFileResults.clear();
    m_invariants.checkSaved(path);
}
