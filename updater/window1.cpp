/*
 * Drives the firmware update as a six-page wizard: each press of Next> runs the step of the page
 * shown, and a timer polls the mounted volumes every second, turning to Found when a device in
 * update mode appears, until the Found step stops it. The found device is remembered in m_ioVol,
 * together with the root entries the wizard expects there. The clear and copy steps first check
 * that the same device is still mounted and holds only those entries. Copy and eject run on a
 * worker thread through runCommand, and m_busy keeps every other press out until their finish
 * handler has run on this thread.
 */
#include "updater/window1.h"

#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "updater/app.h"
#include "updater/devicemodels.h"
#include "updater/filetypes1.h"
#include "updater/platformcommand.h"
#include "updater/platformoperations.h"
#include "updater/sametext.h"
#include "updater/wizardtexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>

namespace {

// The single root entry of a volume in update mode, compared without regard to case.
const QString UpdateModeItem = QStringLiteral("firmware.bin");
constexpr int PollMs = 1000;

// Holds the single window. A QPointer turns null when the window is deleted, which closing does,
// so instance() would then build a new one.
QPointer<Window1> &theWindow()
{
    static QPointer<Window1> window;
    return window;
}

// Every entry of a volume's root, hidden ones too.
QFileInfoList rootEntries(const QString &rootPath)
{
    // Hidden and System make hidden and system files count too, so the update-mode and leftover
    // checks see the whole root.
    return QDir(rootPath).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                        QDir::Name);
}

QStringList rootItems(const QString &rootPath)
{
    QStringList names;
    for (const QFileInfo &entry : rootEntries(rootPath))
        names << entry.fileName();
    return names;
}

bool containsText(const QStringList &texts, const QString &text)
{
    return std::any_of(texts.begin(), texts.end(), [&](const QString &t) { return sameText(t, text); });
}

// Order-free and case-free: both lists have equal sizes and every name of a is found in b.
bool sameItems(const QStringList &a, const QStringList &b)
{
    return a.size() == b.size()
        && std::all_of(a.begin(), a.end(), [&](const QString &name) { return containsText(b, name); });
}

bool isUpdateModeRoot(const QString &rootPath)
{
    const QStringList items = rootItems(rootPath);
    // Update mode is a root with exactly one entry, firmware.bin in any case; any second entry,
    // even a hidden one, breaks the match.
    return items.size() == 1 && sameText(items.first(), UpdateModeItem);
}

// Removes the root's entries except the one named keep. Never recursive: a
// folder goes only when it is empty.
void deleteRootItems(const QString &rootPath, const QString &keep = {})
{
    for (const QFileInfo &entry : rootEntries(rootPath)) {
        // With keep "FIRMWARE.BIN", an entry "firmware.bin" stays and every other entry is
        // removed.
        if (!keep.isEmpty() && sameText(entry.fileName(), keep))
            continue;
        // rmdir leaves a non-empty folder in place; a symlink to a folder goes to QFile::remove,
        // which removes the link and not its target.
        if (entry.isDir() && !entry.isSymLink())
            QDir(rootPath).rmdir(entry.fileName());
        else
            QFile::remove(entry.filePath());
    }
}

// Compares the two files byte for byte in 64 KiB chunks; it is false when either file cannot be
// opened or their sizes differ.
bool sameBytes(const QString &pathA, const QString &pathB)
{
    QFile a(pathA);
    QFile b(pathB);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd()) {
        const QByteArray chunk = a.read(1 << 16);
        // An empty read before the end is a read error, and counts as a mismatch.
        if (chunk.isEmpty() || b.read(chunk.size()) != chunk)
            return false;
    }
    // Both files must end at the same point.
    return b.atEnd();
}

bool isSpaceOrZero(QChar c)
{
    return c.isSpace() || c.isNull();
}

// Plain text only, so any markup characters in a text appear as typed. Multi-line labels wrap and
// sit at the top; single-line labels are centred vertically.
QLabel *makeLabel(QWidget *page, const char *name, const QRect &geometry, const QString &text, bool multiLine)
{
    auto *label = new QLabel(WizardTexts::displayed(text), page);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setWordWrap(multiLine);
    label->setAlignment(Qt::AlignLeft | (multiLine ? Qt::AlignTop : Qt::AlignVCenter));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *makeHeading(QWidget *page, const char *name, const QString &text, unsigned int colour)
{
    // Every heading takes the same place at the top of its page, at 24 points, in the colour rgb
    // makes of the given number.
    QLabel *heading = makeLabel(page, name, QRect(20, 10, 334, 40), text, false);
    QFont font = heading->font();
    font.setPointSize(24);
    heading->setFont(font);
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, rgb(colour));
    heading->setPalette(palette);
    return heading;
}

// An indeterminate bar, hidden until its command runs. Its position is the
// window's; its parent is the label it lies in.
QProgressBar *makeBusyBar(QLabel *inside, const char *name, const QString &accessibleName)
{
    auto *bar = new QProgressBar(inside);
    bar->setObjectName(QLatin1String(name));
    bar->setAccessibleName(accessibleName);
    // The window position 95,139 is turned into the label's coordinates: with Label3 at 20,61 the
    // bar lands at 75,78 inside the label.
    bar->setGeometry(QRect(QPoint(95, 139) - inside->pos(), QSize(184, 20)));
    // A range of 0 to 0 gives the indeterminate busy animation.
    bar->setRange(0, 0);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->hide();
    return bar;
}

} // namespace

Window1 *Window1::instance()
{
    // Created lazily; a null pointer means that no window was built yet or that the last one was
    // closed and deleted.
    if (!theWindow())
        theWindow() = new Window1(PlatformOperations::forThisBuild());
    return theWindow();
}

Window1::Window1(std::unique_ptr<PlatformOperations> platform)
    : m_platform(std::move(platform))
    , m_shiftHeld([] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); })
{
    setObjectName(QStringLiteral("Window1"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

Window1::~Window1() = default;

void Window1::Layout()
{
    setWindowTitle(QStringLiteral("Oriventa Firmware Updater"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(374, 218);
    // Centres the window on the primary screen's available area; with no screen it keeps its
    // default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void Window1::CreateControls()
{
    const QString lineEnd = WizardTexts::buildLineEnd();
    auto *panel = new QStackedWidget(this);
    panel->setObjectName(QStringLiteral("PagePanel1"));
    panel->setAccessibleName(QStringLiteral("Wizard pages"));
    panel->setGeometry(0, 0, 374, 183);
    // One page for each Page value, in enum order, so a page's index in the stack equals its Page
    // value and advance() steps to the next page.
    QWidget *pages[6];
    for (QWidget *&page : pages) {
        // Created without a parent; addWidget reparents each page to the panel, which then owns
        // it.
        page = new QWidget;
        panel->addWidget(page);
    }

    const QRect body(20, 60, 334, 120);
    makeLabel(pages[Start], "Label0", body, WizardTexts::Label0(lineEnd), true);
    makeLabel(pages[Found], "Label1", body, WizardTexts::Label1(lineEnd), true);
    makeLabel(pages[Ready], "Label2c", QRect(20, 118, 334, 65),
              QStringLiteral("Press Next> to update the Firmware."), true);
    makeHeading(pages[Start], "Header0", QStringLiteral("Start"), 0x000000);
    makeHeading(pages[Found], "Header1", QStringLiteral("Tavani Found!"), 0x009F00);
    makeHeading(pages[Ready], "Header2", QStringLiteral("Ready to Update"), 0x000000);
    makeLabel(pages[Ready], "Label2a", QRect(20, 60, 334, 21), QStringLiteral("Step 3:"), true);
    makeLabel(pages[Ready], "Label2b", QRect(20, 85, 334, 21), QString(), true);
    makeLabel(pages[Done], "Label5", body, WizardTexts::Label5(lineEnd), true);
    makeHeading(pages[Done], "Header5", QStringLiteral("Tavani Ejected"), 0x110001);
    // Label3 does not wrap, but it is top-aligned like the wrapped labels.
    QLabel *label3 = makeLabel(pages[Updating], "Label3", QRect(20, 61, 334, 120), WizardTexts::Label3(lineEnd), false);
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeBusyBar(label3, "ProgressBar1", QStringLiteral("Copying the firmware"));
    makeHeading(pages[Updating], "Header3", QStringLiteral("Updating..."), 0x110001);
    QLabel *label4 = makeLabel(pages[Updated], "Label4", QRect(20, 63, 334, 120), WizardTexts::Label4(lineEnd), true);
    makeBusyBar(label4, "ProgressBar2", QStringLiteral("Ejecting the device"));
    makeHeading(pages[Updated], "Header4", QStringLiteral("Firmware Updated!"), 0x009600);

    auto *next = new QPushButton(QStringLiteral("Next>"), this);
    next->setObjectName(QStringLiteral("PushButton1"));
    // No accessible name of its own: assistive technology reads the caption,
    // which changes to "DONE!" at the end.
    next->setGeometry(150, 189, 80, 20);
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &Window1::PushButton1_Action);
    // The default button answers Return and Enter wherever the focus is.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, next, &QPushButton::click);

    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(PollMs);
    connect(timer, &QTimer::timeout, this, &Window1::Timer1_Action);
    // The poll starts as soon as the window is built, before it is shown.
    timer->start();

    panel->setCurrentIndex(Start);
}

// Each getter finds its control by object name among all descendants, so renaming a control in
// CreateControls makes its getter return nullptr.
QStackedWidget *Window1::PagePanel1() const { return findChild<QStackedWidget *>(QStringLiteral("PagePanel1")); }
QLabel *Window1::Label0() const { return findChild<QLabel *>(QStringLiteral("Label0")); }
QLabel *Window1::Label1() const { return findChild<QLabel *>(QStringLiteral("Label1")); }
QLabel *Window1::Label2c() const { return findChild<QLabel *>(QStringLiteral("Label2c")); }
QLabel *Window1::Header0() const { return findChild<QLabel *>(QStringLiteral("Header0")); }
QLabel *Window1::Header1() const { return findChild<QLabel *>(QStringLiteral("Header1")); }
QLabel *Window1::Header2() const { return findChild<QLabel *>(QStringLiteral("Header2")); }
QLabel *Window1::Label2a() const { return findChild<QLabel *>(QStringLiteral("Label2a")); }
QLabel *Window1::Label2b() const { return findChild<QLabel *>(QStringLiteral("Label2b")); }
QLabel *Window1::Label5() const { return findChild<QLabel *>(QStringLiteral("Label5")); }
QLabel *Window1::Header5() const { return findChild<QLabel *>(QStringLiteral("Header5")); }
QLabel *Window1::Label3() const { return findChild<QLabel *>(QStringLiteral("Label3")); }
QProgressBar *Window1::ProgressBar1() const { return findChild<QProgressBar *>(QStringLiteral("ProgressBar1")); }
QLabel *Window1::Header3() const { return findChild<QLabel *>(QStringLiteral("Header3")); }
QLabel *Window1::Label4() const { return findChild<QLabel *>(QStringLiteral("Label4")); }
QProgressBar *Window1::ProgressBar2() const { return findChild<QProgressBar *>(QStringLiteral("ProgressBar2")); }
QLabel *Window1::Header4() const { return findChild<QLabel *>(QStringLiteral("Header4")); }
QPushButton *Window1::PushButton1() const { return findChild<QPushButton *>(QStringLiteral("PushButton1")); }
QTimer *Window1::Timer1() const { return findChild<QTimer *>(QStringLiteral("Timer1")); }

void Window1::setShiftKeyQuery(std::function<bool()> query)
{
    m_shiftHeld = std::move(query);
}

void Window1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // showEvent comes again after every hide and restore; m_opened limits Event_Open to the first,
    // so the version is appended only once.
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void Window1::Event_Open()
{
    // The title gains " v" followed by App::Version().
    setWindowTitle(windowTitle() + QStringLiteral(" v") + App::Version());
}

void Window1::PushButton1_Action()
{
    // The step of a press runs alone: a press while another step, its
    // dialog or its command is still running starts nothing.
    if (m_busy)
        return;
    setBusy(true);
    // Busy stays set after the switch only when a command was started; runCommand's finish handler
    // clears it.
    bool commandStarted = false;
    switch (PagePanel1()->currentIndex()) {
    case Start: detectStep(); break;
    case Found: chooseFirmwareAndClearStep(); break;
    case Ready: commandStarted = copyStep(); break;
    case Updated: commandStarted = ejectStep(); break;
    // quit ends the event loop; main then waits for any worker still running.
    case Done: QCoreApplication::quit(); break;
    default: break;
    }
    if (!commandStarted)
        setBusy(false);
}

void Window1::Timer1_Action()
{
    // Each tick overwrites m_vol, with an empty value when nothing is found; only a found device
    // changes the remembered device and the page.
    m_vol = FindDevice();
    if (m_vol) {
        rememberDevice(*m_vol);
        PagePanel1()->setCurrentIndex(Found);
    }
}

std::optional<Volume> Window1::FindDevice()
{
    // The begin and end calls bracket only the mount scan; the label is read after them.
    m_platform->beginVolumeScan();
    const QList<Volume> volumes = Services::volumes().mounted();
    std::optional<Volume> candidate;
    // The first volume is the system's own and never the device.
    for (qsizetype index = 1; index < volumes.size() && !candidate; ++index) {
        if (isUpdateModeRoot(volumes.at(index).rootPath))
            candidate = volumes.at(index);
    }
    m_platform->endVolumeScan();
    if (!candidate)
        return std::nullopt;

    // An update-mode volume whose label names no known model ends the search; later volumes are
    // not tried.
    m_deviceName = DeviceModels::modelForLabel(GetVolumeName(*candidate));
    if (m_deviceName.isEmpty())
        return std::nullopt;
    // The headings change only on success, so they keep the last model found.
    Header1()->setText(m_deviceName + QStringLiteral(" Found!"));
    Header5()->setText(m_deviceName + QStringLiteral(" Ejected"));
    return candidate;
}

QString Window1::ReadHeader(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(12))
        return {};
    // The version field is padded with blanks or zero bytes.
    const QString text = QString::fromLatin1(file.read(16));
    qsizetype first = 0;
    qsizetype last = text.size();
    // Example: "  1.2.3" followed by zero bytes trims to "1.2.3".
    while (first < last && isSpaceOrZero(text.at(first)))
        ++first;
    while (last > first && isSpaceOrZero(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString Window1::GetVolumeName(const Volume &volume)
{
    return m_platform->GetVolumeName(volume);
}

void Window1::rememberDevice(const Volume &volume)
{
    // The device as detected; later steps compare it with what is mounted now.
    m_ioVol = volume;
    // Right after detection the root must hold firmware.bin and nothing else.
    m_expectedItems = {UpdateModeItem};
}

bool Window1::isStillTheDevice(const Volume &volume)
{
    // Whatever is mounted at the root now, it must be the same device with
    // a label that still names the model found.
    const QList<Volume> volumes = Services::volumes().mounted();
    const auto now = std::find_if(volumes.begin(), volumes.end(), [&](const Volume &mounted) {
        return mounted.rootPath == volume.rootPath;
    });
    // A match at the first position is refused, because FindDevice takes that volume for the
    // system's own. The device identifier must match too, so another drive mounted at the same
    // root fails the check.
    if (now == volumes.end() || now == volumes.begin() || now->device != volume.device)
        return false;
    const QString model = DeviceModels::modelForLabel(GetVolumeName(*now));
    // The model is compared without regard to case.
    return !model.isEmpty() && sameText(model, m_deviceName);
}

bool Window1::holdsWhatWasLeft(const Volume &volume) const
{
    // The expected entries are firmware.bin after detection and none after a successful clear.
    return sameItems(rootItems(volume.rootPath), m_expectedItems);
}

void Window1::refuseOtherFiles(const Volume &volume)
{
    // The path is shown with the platform's native separators.
    showMessage(WizardTexts::otherFilesOnDrive(WizardTexts::buildLineEnd(), QDir::toNativeSeparators(volume.rootPath)));
}

void Window1::detectStep()
{
    m_vol = FindDevice();
    if (!m_vol) {
        showMessage(WizardTexts::deviceNotFound(WizardTexts::buildLineEnd()));
        return;
    }
    rememberDevice(*m_vol);
    advance();
}

void Window1::chooseFirmwareAndClearStep()
{
    Timer1()->stop();
    // Holding Shift skips the shipped firmware. So does a model with no shipped file. In both
    // cases a file chosen in an earlier pass is reused if it still exists.
    if (!m_shiftHeld() && !m_deviceName.isEmpty()) {
        const QString shipped = DeviceModels::firmwareFileName(m_deviceName);
        if (!shipped.isEmpty())
            m_newFWFile = QDir(Resources::folder()).filePath(shipped);
    }
    // The dialog opens only when the path so far names no existing file.
    if (!QFileInfo(m_newFWFile).isFile())
        m_newFWFile = Services::dialogs().openFile(this, QString(), {FileTypes1::TFirmware()->name});
    // A cancelled choice or a missing file sends the wizard back to Start.
    if (!QFileInfo(m_newFWFile).isFile()) {
        PagePanel1()->setCurrentIndex(Start);
        return;
    }
    // A name that does not end in .bin, in any case, ends the step with no message and leaves the
    // wizard on Found.
    if (QFileInfo(m_newFWFile).fileName().right(4).toUpper() != QLatin1String(".BIN"))
        return;
    // The version is shown before the device is checked again, so it is set even when the step
    // then fails.
    Label2b()->setText(QStringLiteral("Update to FW Version: ") + ReadHeader(m_newFWFile));

    // The device is checked only now, after any file dialog, since it may have gone while the
    // dialog was open.
    if (!m_ioVol || !isStillTheDevice(*m_ioVol)) {
        deviceLost();
        return;
    }
    if (!holdsWhatWasLeft(*m_ioVol)) {
        refuseOtherFiles(*m_ioVol);
        return;
    }
    // Checked just now, the device is where the copy goes, even if a poll
    // missed it while it held other files.
    m_vol = m_ioVol;
    // Removes every root entry, firmware.bin included, so that the copy goes onto an empty root.
    deleteRootItems(m_ioVol->rootPath);
    // On success the expected content becomes empty. After a failed clear the leftovers become the
    // expected content, so another press passes holdsWhatWasLeft and retries the clear.
    m_expectedItems = rootItems(m_ioVol->rootPath);
    if (m_expectedItems.isEmpty())
        advance();
    else
        showMessage(WizardTexts::deleteFailed(WizardTexts::buildLineEnd()));
}

bool Window1::copyStep()
{
    // The copy goes only to the root checked at the Found step, and only while that device is
    // still mounted there.
    if (!m_vol || !m_ioVol || m_vol->rootPath != m_ioVol->rootPath || !isStillTheDevice(*m_vol)) {
        deviceLost();
        return false;
    }
    if (!holdsWhatWasLeft(*m_vol)) {
        refuseOtherFiles(*m_vol);
        return false;
    }
    // The page turns before the copy starts, so Updating and its bar are shown while it runs.
    PagePanel1()->setCurrentIndex(Updating);
    runCommand(ProgressBar1(),
               [platform = m_platform, source = m_newFWFile, volume = *m_vol] {
                   return platform->copyFirmware(source, volume);
               },
               &Window1::finishCopy);
    return true;
}

void Window1::finishCopy(const Processes::Result &result)
{
    const QString lineEnd = WizardTexts::buildLineEnd();
    if (!succeeded(result)) {
        // The command's own output goes into the message.
        showMessage(WizardTexts::copyFailure(lineEnd, QString::fromLocal8Bit(result.output)));
        return;
    }
    if (!isStillTheDevice(*m_ioVol)) {
        deviceLost();
        return;
    }
    const QString root = m_ioVol->rootPath;
    const QString name = QFileInfo(m_newFWFile).fileName();
    // Only what came with the copy is cleared; without the copied file there
    // the volume is left as it is.
    if (containsText(rootItems(root), name))
        deleteRootItems(root, name);
    // Success needs exactly one root entry, named like the source file in any case, with the same
    // bytes as the source.
    const QStringList left = rootItems(root);
    if (left.size() == 1 && sameText(left.first(), name) && sameBytes(m_newFWFile, QDir(root).filePath(left.first())))
        advance();
    else
        showMessage(WizardTexts::copyCheck(lineEnd));
}

bool Window1::ejectStep()
{
    // Eject needs only m_vol; it is not checked against the mounted volumes again.
    if (!m_vol) {
        deviceLost();
        return false;
    }
    runCommand(ProgressBar2(),
               [platform = m_platform, volume = *m_vol] { return platform->eject(volume); },
               &Window1::finishEject);
    return true;
}

void Window1::finishEject(const Processes::Result &result)
{
    // Where the platform does not report eject failures, a failed eject is treated as done.
    if (!succeeded(result) && m_platform->reportsEjectFailure()) {
        showMessage(WizardTexts::ejectFailure(WizardTexts::buildLineEnd(), m_deviceName,
                                              QString::fromLocal8Bit(result.output)));
        return;
    }
    PushButton1()->setText(QStringLiteral("DONE!"));
    // The caption alone does not say that the next press ends the program.
    PushButton1()->setAccessibleDescription(QStringLiteral("Ends the updater"));
    advance();
}

void Window1::runCommand(QProgressBar *progress, std::function<Processes::Result()> work,
                         void (Window1::*done)(const Processes::Result &))
{
    progress->show();
    // Override cursors stack; the finish handler restores exactly once, so each push has its
    // matching pop.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto *watcher = new QFutureWatcher<Processes::Result>(this);
    // With this as context, the handler runs on this thread. If the window is deleted first, the
    // connection is dropped and the handler never runs.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, progress, done] {
        const Processes::Result result = watcher->result();
        // deleteLater, because the watcher is still emitting the signal that runs this handler.
        watcher->deleteLater();
        QGuiApplication::restoreOverrideCursor();
        progress->hide();
        (this->*done)(result);
        // Busy clears only after done has run, so a press during its message box is still ignored.
        setBusy(false);
    });
    // The future is set after the connection is made, so its finished signal cannot be missed.
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

void Window1::advance()
{
    PagePanel1()->setCurrentIndex(PagePanel1()->currentIndex() + 1);
}

void Window1::deviceLost()
{
    // Every lost-device case goes back to Start, where a press detects the device anew.
    showMessage(WizardTexts::deviceNotFound(WizardTexts::buildLineEnd()));
    PagePanel1()->setCurrentIndex(Start);
}

void Window1::showMessage(const QString &text)
{
    Services::dialogs().message(this, WizardTexts::displayed(text));
}

void Window1::setBusy(bool busy)
{
    // Signals only on a real change; repeated calls with the same value emit nothing.
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}
