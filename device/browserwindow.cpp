/*
 * Keeps at most one browser dialog, reached through a static QPointer, and holds the editor hooks
 * in a static Editor. instance shows a new window and builds its pop-up at once. After that, a 50
 * ms timer compares the device list's size with m_tVols and rebuilds the pop-up when it changes.
 * Choosing a volume stores it in Globals::TavaniVol and reloads the tree from its root; an empty
 * device list instead clears that global and closes the window. Opening sends sessions to the
 * editor, once it consents, and anything else to the default application.
 */
#include "device/browserwindow.h"

#include "app/app.h"
#include "app/tvqfiletypes.h"
#include "device/browserlb.h"
#include "device/globals.h"
#include "device/gridlinesdelegate.h"
#include "device/mediainfolibrary.h"
#include "device/volumenaming.h"
#include "platform/anchorlayout.h"
#include "platform/colors.h"
#include "platform/debuglog.h"
#include "platform/processes.h"
#include "platform/services.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

namespace {

QPointer<BrowserWindow> &theWindow()
{
    // The QPointer goes null by itself once the window is deleted; done clears it earlier, when
    // the window starts to close.
    static QPointer<BrowserWindow> window;
    return window;
}

BrowserWindow::Editor &theEditor()
{
    static BrowserWindow::Editor editor;
    return editor;
}

constexpr QSize DesignSize(600, 400);
constexpr QSize MinimumSize(64, 64);
constexpr QSize MaximumSize(32000, 32000);
constexpr int UpdatePeriodMs = 50;

void openDocument(const QString &path)
{
    if (theEditor().openDocument)
        theEditor().openDocument(path);
    else
        App::OpenDocument(path);
}

} // namespace

BrowserWindow *BrowserWindow::instance()
{
    if (theWindow())
        return theWindow();
    auto *window = new BrowserWindow;
    // The pointer is set before Event_Open, so a window that closes itself there is already
    // registered and done can clear it.
    theWindow() = window;
    window->show();
    window->Event_Open();
    // Still alive when it closed itself: it goes once the event loop runs.
    return window;
}

bool BrowserWindow::exists()
{
    return !theWindow().isNull();
}

void BrowserWindow::setEditor(Editor editor)
{
    theEditor() = std::move(editor);
}

BrowserWindow::BrowserWindow()
{
    setObjectName(QStringLiteral("BrowserWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

BrowserWindow::~BrowserWindow() = default;

void BrowserWindow::Layout()
{
    setWindowTitle(QStringLiteral("TVQ File Browser"));
    // Floats above the editor's document windows.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_layout = new AnchorLayout(DesignSize, this);
    setMinimumSize(MinimumSize);
    setMaximumSize(MaximumSize);
    resize(DesignSize);
    // Centred on the primary screen's free area when there is one; otherwise it keeps only the
    // size.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, DesignSize, screen->availableGeometry()));
}

void BrowserWindow::CreateControls()
{
    m_blb = new BrowserLB(MediaInfoLibrary::shared());
    m_blb->setObjectName(QStringLiteral("BLB"));
    m_blb->setAccessibleName(QStringLiteral("Files on the device"));
    m_blb->setColumnWidth(BrowserLB::NameColumn, 350);
    m_blb->setColumnWidth(BrowserLB::LengthColumn, 100);
    m_blb->setColumnWidth(BrowserLB::DateColumn, 150);
    m_blb->setSelectionMode(QAbstractItemView::SingleSelection);
    m_blb->setExpandsOnDoubleClick(false); // a double click opens the row's item
    m_blb->setFrameShape(QFrame::NoFrame);
    m_blb->setItemDelegate(new GridLinesDelegate(m_blb));
    QFont listFont = m_blb->font();
    listFont.setFamily(QStringLiteral("Lucida Grande"));
    m_blb->setFont(listFont);
    m_layout->addWidget(m_blb, QRect(20, 47, 560, 304), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    connect(m_blb, &QTreeWidget::itemDoubleClicked, this, &BrowserWindow::BLB_DoubleClick);
    connect(m_blb, &QTreeWidget::itemSelectionChanged, this, &BrowserWindow::BLB_Change);
    m_blb->installEventFilter(this);

    m_openBtn = new QPushButton(QStringLiteral("Open"));
    m_openBtn->setObjectName(QStringLiteral("OpenBtn"));
    m_openBtn->setAccessibleName(QStringLiteral("Open"));
    // As the dialog's default button, Open starts disabled and is enabled only while a row is
    // selected.
    m_openBtn->setDefault(true);
    m_openBtn->setEnabled(false);
    m_layout->addWidget(m_openBtn, QRect(20, 363, 80, 20), Qt::LeftEdge | Qt::BottomEdge);
    connect(m_openBtn, &QPushButton::clicked, this, &BrowserWindow::OpenBtn_Action);

    m_cancelBtn = new QPushButton(QStringLiteral("Cancel"));
    m_cancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    m_cancelBtn->setAccessibleName(QStringLiteral("Cancel"));
    m_layout->addWidget(m_cancelBtn, QRect(112, 363, 80, 20), Qt::LeftEdge | Qt::BottomEdge);
    connect(m_cancelBtn, &QPushButton::clicked, this, &BrowserWindow::CancelBtn_Action);

    m_tavaniPU = new QComboBox;
    m_tavaniPU->setObjectName(QStringLiteral("TavaniPU"));
    m_tavaniPU->setAccessibleName(QStringLiteral("Tavani Vol"));
    m_tavaniPU->setToolTip(QStringLiteral("Choose the Tavani Volume"));
    m_layout->addWidget(m_tavaniPU, QRect(96, 15, 157, 20), Qt::LeftEdge | Qt::TopEdge);
    // Every index change re-chooses the volume and reloads the tree, which is why RefreshLB blocks
    // these signals while it rebuilds the list.
    connect(m_tavaniPU, &QComboBox::currentIndexChanged, this, &BrowserWindow::TavaniPU_Change);

    m_driveLbl = new QLabel(QStringLiteral("Tavani Vol:"));
    m_driveLbl->setObjectName(QStringLiteral("DriveLbl"));
    m_driveLbl->setAccessibleName(QStringLiteral("Tavani Vol:"));
    m_driveLbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette black = m_driveLbl->palette();
    black.setColor(QPalette::WindowText, rgb(0x000000));
    m_driveLbl->setPalette(black);
    m_driveLbl->setBuddy(m_tavaniPU);
    m_layout->addWidget(m_driveLbl, QRect(20, 14, 70, 20), Qt::LeftEdge | Qt::TopEdge);

    m_busyWheel = new QProgressBar;
    m_busyWheel->setObjectName(QStringLiteral("ProgressWheel1"));
    m_busyWheel->setAccessibleName(QStringLiteral("Listing the folder"));
    m_busyWheel->setRange(0, 0); // busy, without a measure
    m_busyWheel->setTextVisible(false);
    m_layout->addWidget(m_busyWheel, QRect(204, 365, 16, 16), Qt::LeftEdge | Qt::BottomEdge);
    m_busyWheel->hide();
    // The wheel follows the list's listing signals, so it shows only while a folder is being read.
    connect(m_blb, &BrowserLB::listingStarted, m_busyWheel, &QWidget::show);
    connect(m_blb, &BrowserLB::listingEnded, m_busyWheel, &QWidget::hide);

    m_updateTimer = new QTimer(this);
    m_updateTimer->setObjectName(QStringLiteral("UpdateTimer"));
    m_updateTimer->setInterval(UpdatePeriodMs);
    connect(m_updateTimer, &QTimer::timeout, this, &BrowserWindow::UpdateTimer_Action);
    m_updateTimer->start();
}

void BrowserWindow::Event_Open()
{
    RefreshLB();
}

void BrowserWindow::RefreshLB()
{
    const QList<Volume> &vols = Globals::TavaniVols();
    // m_tVols holds the last index: -1 for no device, 1 for two. UpdateTimer_Action compares
    // against the same form.
    m_tVols = vols.size() - 1;
    {
        // One Change, below, for the whole rebuild.
        const QSignalBlocker quiet(m_tavaniPU);
        m_tavaniPU->clear();
        for (const Volume &vol : vols)
            m_tavaniPU->addItem(VolumeNaming::displayName(vol));
        m_tavaniPU->setCurrentIndex(0);
    }
    TavaniPU_Change();
}

void BrowserWindow::UpdateTimer_Action()
{
    // Only a change in the number of volumes triggers a rebuild, checked every 50 ms.
    if (Globals::TavaniVols().size() - 1 != m_tVols)
        RefreshLB();
}

void BrowserWindow::TavaniPU_Change()
{
    const QList<Volume> &vols = Globals::TavaniVols();
    if (vols.isEmpty()) {
        // With no device left, the chosen volume is cleared and the window closes; close reaches
        // done, which stops the timer.
        Globals::TavaniVol().reset();
        close();
        return;
    }
    // A choice the device list has outrun; the next tick rebuilds the pop-up.
    const int index = m_tavaniPU->currentIndex();
    if (index < 0 || index >= vols.size())
        return;
    // The choice is stored in Globals before the tree is loaded, since LoadLB reads it from there.
    Globals::TavaniVol() = vols.at(index);
    LoadLB();
}

void BrowserWindow::LoadLB()
{
    const std::optional<Volume> &vol = Globals::TavaniVol();
    if (!vol)
        return;
    // Clearing first also stops any listing under the previous volume.
    m_blb->removeAllRows();
    QTreeWidgetItem *root = m_blb->AddFolder(nullptr, VolumeNaming::plainName(*vol), vol->rootPath);
    m_blb->sortByColumn(BrowserLB::NameColumn, Qt::AscendingOrder);
    m_blb->setHeaderHidden(false);
    // Expanding the root emits the list's itemExpanded, which starts reading the volume's root
    // folder.
    root->setExpanded(true);
}

void BrowserWindow::BLB_Change()
{
    const QList<QTreeWidgetItem *> selected = m_blb->selectedItems();
    // An empty selection leaves m_selectedFile as it was. A row whose file has vanished stores
    // nothing, and OpenFile then does nothing.
    if (!selected.isEmpty())
        m_selectedFile = BrowserLB::itemOf(selected.first());
    m_openBtn->setEnabled(!selected.isEmpty());
}

bool BrowserWindow::BLB_KeyDown(int key)
{
    // Escape with a selection clears it and is consumed; any other key, or Escape with nothing
    // selected, goes on to the list.
    if (key != Qt::Key_Escape || m_blb->selectedItems().isEmpty())
        return false;
    m_blb->clearSelection();
    return true;
}

void BrowserWindow::BLB_DoubleClick()
{
    // Needs both a current selection and a resolved item, so a double click on a vanished file's
    // row does nothing.
    if (!m_blb->selectedItems().isEmpty() && m_selectedFile)
        OpenFile(m_selectedFile);
}

void BrowserWindow::OpenBtn_Action()
{
    // The button is enabled only while a row is selected, so this opens the row selected last.
    OpenFile(m_selectedFile);
}

void BrowserWindow::CancelBtn_Action()
{
    close();
}

void BrowserWindow::OpenFile(const std::optional<QFileInfo> &item)
{
    if (!item || !QFileInfo::exists(item->filePath()))
        return;
    // A folder gets an empty type name, so it too goes to the default application.
    const QString type = item->isDir() ? QString() : FileTypes::typeNameOf(item->fileName());
    debugLog(QStringLiteral("File Type: ") + type);
    const QString path = item->absoluteFilePath();
    if (type == TVQFileTypes::TVQFile().name) {
        // Loading replaces the current session, so its unsaved edits need consent.
        if (theEditor().mayDiscardChanges && !theEditor().mayDiscardChanges())
            return;
        openDocument(path);
        return;
    }
    Services::processes().openWithDefaultApplication(path);
}

bool BrowserWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the list are taken here; everything else follows the dialog's usual
    // handling.
    if (watched == m_blb && event->type() == QEvent::KeyPress)
        return BLB_KeyDown(static_cast<QKeyEvent *>(event)->key());
    return QDialog::eventFilter(watched, event);
}

void BrowserWindow::done(int result)
{
    // Every way of closing ends here; the window goes once the event loop runs.
    m_updateTimer->stop();
    // Stops a running listing so that no entries arrive in a closing window.
    m_blb->removeAllRows();
    // Cleared only if it still points here, so instance makes a new window at once instead of
    // returning this closing one.
    if (theWindow() == this)
        theWindow().clear();
    QDialog::done(result);
}
