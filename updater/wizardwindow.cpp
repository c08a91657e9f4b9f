/*
 * Runs the updater's wizard: six stacked pages stepped forward by one Next> button, and a
 * one-second timer that looks for a volume in update mode until firmware is chosen. Each press
 * runs the current page's step; copy and eject run on a worker thread through runCommand, and the
 * wizard stays busy until their finish method returns. Steps hand state on through m_vol, m_ioVol,
 * m_newFWFile, m_deviceName and m_expectedItems, and each step that changes the device's files
 * first checks that the same device is still mounted.
 */
#include "updater/wizardwindow.h"

#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "updater/app.h"
#include "updater/devicemodels.h"
#include "updater/platformcommand.h"
#include "updater/platformoperations.h"
#include "updater/sametext.h"
#include "updater/updaterfiletypes.h"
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

// The one root entry a device in update mode shows; a root holding exactly this, by sameText,
// counts as the device.
const QString UpdateModeItem = QStringLiteral("firmware.bin");
constexpr int PollMs = 1000;

QPointer<WizardWindow> &theWindow()
{
    static QPointer<WizardWindow> window;
    return window;
}

// Every entry of a volume's root, hidden ones too.
QFileInfoList rootEntries(const QString &rootPath)
{
    // System and hidden entries are included so nothing on the root escapes the checks for other
    // files or the clearing before the copy.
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

// Same count, and each name of a found by sameText somewhere in b; order does not matter.
bool sameItems(const QStringList &a, const QStringList &b)
{
    return a.size() == b.size()
           && std::all_of(a.begin(), a.end(), [&](const QString &name) { return containsText(b, name); });
}

// {"firmware.bin"} qualifies; {"firmware.bin", "a.txt"} does not, nor does an empty root.
bool isUpdateModeRoot(const QString &rootPath)
{
    const QStringList items = rootItems(rootPath);
    return items.size() == 1 && sameText(items.first(), UpdateModeItem);
}

// Never recursive: a folder goes only when it is empty.
bool removeRootItem(const QString &rootPath, const QFileInfo &entry)
{
    // A link to a folder is removed as a file, so the folder it points to is left alone.
    if (entry.isDir() && !entry.isSymLink())
        return QDir(rootPath).rmdir(entry.fileName());
    return QFile::remove(entry.filePath());
}

// Removes the root's entries except the one named keep.
void deleteRootItems(const QString &rootPath, const QString &keep = {})
{
    for (const QFileInfo &entry : rootEntries(rootPath)) {
        // An empty keep removes every entry; failures are not reported here, which is why callers
        // list the root again afterwards.
        if (keep.isEmpty() || !sameText(entry.fileName(), keep))
            removeRootItem(rootPath, entry);
    }
}

bool sameBytes(const QString &pathA, const QString &pathB)
{
    QFile a(pathA);
    QFile b(pathB);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd()) {
        // Reads in 64 KiB chunks; an empty read before the end, or any chunk unlike the other
        // file's bytes, ends in false.
        const QByteArray chunk = a.read(1 << 16);
        if (chunk.isEmpty() || b.read(chunk.size()) != chunk)
            return false;
    }
    return b.atEnd();
}

bool isSpaceOrZero(QChar c)
{
    return c.isSpace() || c.isNull();
}

QLabel *makeLabel(QWidget *page, const char *name, const QRect &geometry, const QString &text, bool multiLine)
{
    // Text passes through displayed so lone CRs of the macOS line end still break lines, and
    // plain-text format keeps it from being read as rich text.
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
    // The bar's window position minus the label's gives its place inside the label: for Label3 at
    // (20, 61) it lands at (75, 78).
    bar->setGeometry(QRect(QPoint(95, 139) - inside->pos(), QSize(184, 20)));
    bar->setRange(0, 0);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->hide();
    return bar;
}

} // namespace

WizardWindow *WizardWindow::instance()
{
    // A QPointer clears itself when the window is deleted, as WA_DeleteOnClose does on close, so
    // the next call builds a new window.
    if (!theWindow())
        theWindow() = new WizardWindow(PlatformOperations::forThisBuild());
    return theWindow();
}

WizardWindow::WizardWindow(std::unique_ptr<PlatformOperations> platform)
    : m_platform(std::move(platform))
    , m_shiftHeld([] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); })
{
    setObjectName(QStringLiteral("Window1"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

WizardWindow::~WizardWindow() = default;

void WizardWindow::Layout()
{
    setWindowTitle(QStringLiteral("Oriventa Firmware Updater"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Fixed at 374 by 218: the 183-high page stack on top and the Next> button at y 189 below it.
    setFixedSize(374, 218);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void WizardWindow::CreateControls()
{
    const QString lineEnd = WizardTexts::buildLineEnd();
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    m_pages->setAccessibleName(QStringLiteral("Wizard pages"));
    m_pages->setGeometry(0, 0, 374, 183);
    // Pages are added in Page order, so a Page value is both an index into this array and the
    // stack index that advance steps through.
    QWidget *page[6];
    for (QWidget *&onePage : page) {
        onePage = new QWidget;
        m_pages->addWidget(onePage);
    }

    const QRect body(20, 60, 334, 120);
    m_startText = makeLabel(page[Start], "Label0", body, WizardTexts::startText(lineEnd), true);
    m_foundText = makeLabel(page[Found], "Label1", body, WizardTexts::foundText(lineEnd), true);
    m_readyText = makeLabel(page[Ready], "Label2c", QRect(20, 118, 334, 65),
                            QStringLiteral("Press Next> to update the Firmware."), true);
    m_startHeading = makeHeading(page[Start], "Header0", QStringLiteral("Start"), 0x000000);
    m_foundHeading = makeHeading(page[Found], "Header1", QStringLiteral("Tavani Found!"), 0x009F00);
    m_readyHeading = makeHeading(page[Ready], "Header2", QStringLiteral("Ready to Update"), 0x000000);
    m_readyStepText = makeLabel(page[Ready], "Label2a", QRect(20, 60, 334, 21), QStringLiteral("Step 3:"), true);
    m_firmwareVersionText = makeLabel(page[Ready], "Label2b", QRect(20, 85, 334, 21), QString(), true);
    m_doneText = makeLabel(page[Done], "Label5", body, WizardTexts::doneText(lineEnd), true);
    m_doneHeading = makeHeading(page[Done], "Header5", QStringLiteral("Tavani Ejected"), 0x110001);
    m_updatingText =
        makeLabel(page[Updating], "Label3", QRect(20, 61, 334, 120), WizardTexts::updatingText(lineEnd), false);
    m_updatingText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_copyProgress = makeBusyBar(m_updatingText, "ProgressBar1", QStringLiteral("Copying the firmware"));
    m_updatingHeading = makeHeading(page[Updating], "Header3", QStringLiteral("Updating..."), 0x110001);
    m_updatedText =
        makeLabel(page[Updated], "Label4", QRect(20, 63, 334, 120), WizardTexts::updatedText(lineEnd), true);
    m_ejectProgress = makeBusyBar(m_updatedText, "ProgressBar2", QStringLiteral("Ejecting the device"));
    m_updatedHeading = makeHeading(page[Updated], "Header4", QStringLiteral("Firmware Updated!"), 0x009600);

    m_nextButton = new QPushButton(QStringLiteral("Next>"), this);
    m_nextButton->setObjectName(QStringLiteral("PushButton1"));
    // No accessible name of its own: assistive technology reads the caption,
    // which changes to "DONE!" at the end.
    m_nextButton->setGeometry(150, 189, 80, 20);
    m_nextButton->setDefault(true);
    connect(m_nextButton, &QPushButton::clicked, this, &WizardWindow::nextPressed);
    // The default button answers Return and Enter wherever the focus is.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, m_nextButton, &QPushButton::click);

    // The poll starts with the window built and runs until chooseFirmwareAndClearStep stops it.
    m_pollTimer = new QTimer(this);
    m_pollTimer->setObjectName(QStringLiteral("Timer1"));
    m_pollTimer->setInterval(PollMs);
    connect(m_pollTimer, &QTimer::timeout, this, &WizardWindow::pollForDevice);
    m_pollTimer->start();

    m_pages->setCurrentIndex(Start);
}

void WizardWindow::setShiftKeyQuery(std::function<bool()> query)
{
    m_shiftHeld = std::move(query);
}

void WizardWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_opened makes Event_Open run on the first show only, so the version is appended to the
    // title once.
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void WizardWindow::Event_Open()
{
    setWindowTitle(windowTitle() + QStringLiteral(" v") + App::Version());
}

void WizardWindow::nextPressed()
{
    // The step of a press runs alone: a press while another step, its
    // dialog or its command is still running starts nothing.
    if (m_busy)
        return;
    setBusy(true);
    bool commandStarted = false;
    switch (m_pages->currentIndex()) {
    case Start: detectStep(); break;
    case Found: chooseFirmwareAndClearStep(); break;
    case Ready: commandStarted = copyStep(); break;
    case Updated: commandStarted = ejectStep(); break;
    case Done: QCoreApplication::quit(); break;
    default: break;
    }
    // A step that started a command leaves busy set for runCommand's finish to clear; every other
    // step clears it here.
    if (!commandStarted)
        setBusy(false);
}

void WizardWindow::pollForDevice()
{
    // A poll with no device empties m_vol; a find moves to Found from whichever page is shown and
    // resets the expected root items.
    m_vol = FindDevice();
    if (m_vol) {
        rememberDevice(*m_vol);
        m_pages->setCurrentIndex(Found);
    }
}

std::optional<Volume> WizardWindow::FindDevice()
{
    // The error mode is quieted only for the root listing and restored before the label is read.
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

    // A volume in update mode whose label names no model is not the device; this clears
    // m_deviceName but leaves the headings as last set.
    m_deviceName = DeviceModels::modelForLabel(GetVolumeName(*candidate));
    if (m_deviceName.isEmpty())
        return std::nullopt;
    m_foundHeading->setText(m_deviceName + QStringLiteral(" Found!"));
    m_doneHeading->setText(m_deviceName + QStringLiteral(" Ejected"));
    return candidate;
}

QString WizardWindow::ReadHeader(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(12))
        return {};
    // The version field is padded with blanks or zero bytes.
    const QString text = QString::fromLatin1(file.read(16));
    qsizetype first = 0;
    qsizetype last = text.size();
    // Blanks and zero bytes are cut from both ends only: "  1.0 beta\0\0" gives "1.0 beta".
    while (first < last && isSpaceOrZero(text.at(first)))
        ++first;
    while (last > first && isSpaceOrZero(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString WizardWindow::GetVolumeName(const Volume &volume)
{
    return m_platform->GetVolumeName(volume);
}

void WizardWindow::rememberDevice(const Volume &volume)
{
    m_ioVol = volume;
    m_expectedItems = {UpdateModeItem};
}

bool WizardWindow::isStillTheDevice(const Volume &volume)
{
    // Whatever is mounted at the root now, it must be the same device with
    // a label that still names the model found.
    const QList<Volume> volumes = Services::volumes().mounted();
    const auto now = std::find_if(volumes.begin(), volumes.end(),
                                  [&](const Volume &mounted) { return mounted.rootPath == volume.rootPath; });
    // The first mounted volume is refused here too, as in FindDevice, and a different device now
    // mounted at the same root fails.
    if (now == volumes.end() || now == volumes.begin() || now->device != volume.device)
        return false;
    const QString model = DeviceModels::modelForLabel(GetVolumeName(*now));
    return !model.isEmpty() && sameText(model, m_deviceName);
}

bool WizardWindow::holdsWhatWasLeft(const Volume &volume) const
{
    return sameItems(rootItems(volume.rootPath), m_expectedItems);
}

void WizardWindow::refuseOtherFiles(const Volume &volume)
{
    showMessage(WizardTexts::otherFilesOnDrive(WizardTexts::buildLineEnd(), QDir::toNativeSeparators(volume.rootPath)));
}

void WizardWindow::detectStep()
{
    m_vol = FindDevice();
    if (!m_vol) {
        showMessage(WizardTexts::deviceNotFound(WizardTexts::buildLineEnd()));
        return;
    }
    rememberDevice(*m_vol);
    advance();
}

void WizardWindow::chooseFirmwareAndClearStep()
{
    // Polling ends here so a later tick cannot switch pages or reset m_expectedItems while the
    // device is being cleared.
    m_pollTimer->stop();
    // Holding Shift skips the firmware shipped for the model.
    if (!m_shiftHeld() && !m_deviceName.isEmpty()) {
        const QString shipped = DeviceModels::firmwareFileName(m_deviceName);
        if (!shipped.isEmpty())
            m_newFWFile = QDir(Resources::folder()).filePath(shipped);
    }
    // The dialog is opened only when no existing file is named yet; with Shift held, a file chosen
    // on an earlier press is used again.
    if (!QFileInfo(m_newFWFile).isFile())
        m_newFWFile = Services::dialogs().openFile(this, QString(), {UpdaterFileTypes::TFirmware()->name});
    // A cancelled dialog, leaving no existing file, returns to the Start page.
    if (!QFileInfo(m_newFWFile).isFile()) {
        m_pages->setCurrentIndex(Start);
        return;
    }
    // Only a name ending in .bin, in any case, goes on; any other file leaves the wizard on Found
    // with no message.
    if (QFileInfo(m_newFWFile).fileName().right(4).toUpper() != QLatin1String(".BIN"))
        return;
    m_firmwareVersionText->setText(QStringLiteral("Update to FW Version: ") + ReadHeader(m_newFWFile));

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
    // Clearing empties the whole root, UpdateModeItem included; the listing after it shows what
    // could not be removed.
    deleteRootItems(m_ioVol->rootPath);
    m_expectedItems = rootItems(m_ioVol->rootPath);
    // Anything left means a delete failed; m_expectedItems then holds what is left, so the next
    // press passes holdsWhatWasLeft and tries again. When empty, the copy step will require an
    // empty root.
    if (m_expectedItems.isEmpty())
        advance();
    else
        showMessage(WizardTexts::deleteFailed(WizardTexts::buildLineEnd()));
}

bool WizardWindow::copyStep()
{
    // The copy goes only where the clearing step was checked: both volumes set, at one root, and
    // still the found device.
    if (!m_vol || !m_ioVol || m_vol->rootPath != m_ioVol->rootPath || !isStillTheDevice(*m_vol)) {
        deviceLost();
        return false;
    }
    if (!holdsWhatWasLeft(*m_vol)) {
        refuseOtherFiles(*m_vol);
        return false;
    }
    m_pages->setCurrentIndex(Updating);
    runCommand(
        m_copyProgress,
        [platform = m_platform, source = m_newFWFile, volume = *m_vol] {
            return platform->copyFirmware(source, volume);
        },
        &WizardWindow::finishCopy);
    return true;
}

void WizardWindow::finishCopy(const Processes::Result &result)
{
    const QString lineEnd = WizardTexts::buildLineEnd();
    const QString name = QFileInfo(m_newFWFile).fileName();
    if (!succeeded(result)) {
        const QString output = QString::fromLocal8Bit(result.output);
        // The plain failure text is shown only when nothing of the copy is left on the device;
        // otherwise the leftover's name is added.
        showMessage(removeFailedCopy(name) ? WizardTexts::copyFailure(lineEnd, output)
                                           : WizardTexts::copyFailureWithFileLeft(lineEnd, output, name));
        return;
    }
    if (!isStillTheDevice(*m_ioVol)) {
        deviceLost();
        return;
    }
    const QString root = m_ioVol->rootPath;
    // Only what came with the copy is cleared; without the copied file there
    // the volume is left as it is.
    if (containsText(rootItems(root), name))
        deleteRootItems(root, name);
    const QStringList left = rootItems(root);
    // Success needs exactly one item, under the firmware's name, with the same bytes as the
    // source; a truncated copy or a stray entry gives the copy-check message and leaves the wizard
    // on Updating.
    if (left.size() == 1 && sameText(left.first(), name) && sameBytes(m_newFWFile, QDir(root).filePath(left.first())))
        advance();
    else
        showMessage(WizardTexts::copyCheck(lineEnd));
}

bool WizardWindow::removeFailedCopy(const QString &name)
{
    // Another volume mounted at the device's root in the meantime is not
    // touched; whatever the copy left on the device then stays there.
    if (!isStillTheDevice(*m_ioVol))
        return false;
    // The volume was empty before the copy, so an item of this name is the
    // copy's.
    const QFileInfo leftover(QDir(m_ioVol->rootPath).filePath(name));
    // True when the item is gone, never made or now removed; a folder of that name goes only when
    // empty.
    return !leftover.exists() || removeRootItem(m_ioVol->rootPath, leftover);
}

bool WizardWindow::ejectStep()
{
    if (!m_vol) {
        deviceLost();
        return false;
    }
    runCommand(
        m_ejectProgress, [platform = m_platform, volume = *m_vol] { return platform->eject(volume); },
        &WizardWindow::finishEject);
    return true;
}

void WizardWindow::finishEject(const Processes::Result &result)
{
    // An eject failure is shown only where the platform reports it; otherwise the wizard carries
    // on to Done as after a success.
    if (!succeeded(result) && m_platform->reportsEjectFailure()) {
        showMessage(WizardTexts::ejectFailure(WizardTexts::buildLineEnd(), m_deviceName,
                                              QString::fromLocal8Bit(result.output)));
        return;
    }
    m_nextButton->setText(QStringLiteral("DONE!"));
    // The caption alone does not say that the next press ends the program.
    m_nextButton->setAccessibleDescription(QStringLiteral("Ends the updater"));
    advance();
}

void WizardWindow::runCommand(QProgressBar *progress, std::function<Processes::Result()> work,
                              void (WizardWindow::*done)(const Processes::Result &))
{
    // Shown before the worker starts and hidden, with the cursor restored, before done runs, so a
    // message from done appears without the wait cursor.
    progress->show();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto *watcher = new QFutureWatcher<Processes::Result>(this);
    // The finished signal is handled on this thread, so done and setBusy(false) run in the GUI
    // thread; setBusy comes last, keeping presses off until done has changed the page.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, progress, done] {
        const Processes::Result result = watcher->result();
        watcher->deleteLater();
        QGuiApplication::restoreOverrideCursor();
        progress->hide();
        (this->*done)(result);
        setBusy(false);
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

void WizardWindow::advance()
{
    // Relies on Page order matching stack order; each caller runs on the page just before its
    // target.
    m_pages->setCurrentIndex(m_pages->currentIndex() + 1);
}

void WizardWindow::deviceLost()
{
    showMessage(WizardTexts::deviceNotFound(WizardTexts::buildLineEnd()));
    // A step that loses the device goes back to Start, where the next press searches again; m_vol
    // and m_ioVol are left as they were.
    m_pages->setCurrentIndex(Start);
}

void WizardWindow::showMessage(const QString &text)
{
    Services::dialogs().message(this, WizardTexts::displayed(text));
}

void WizardWindow::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}
