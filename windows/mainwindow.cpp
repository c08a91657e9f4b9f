/*
 * Builds and runs the editor's single main window: header pop-ups, a session length control,
 * buttons and a tabbed panel holding the session table and two charts, all wired to a
 * SessionDocument that holds the session. Edits flow from controls and menu actions into the
 * document, and the document's signals then drive the title, header controls, table and charts
 * back. The window is reached through instance(), which creates it on first use, and Event_Open
 * finishes setup on the first show and starts the device poll. Closing, opening or starting a new
 * session first offers to save unsaved changes.
 */
#include "windows/mainwindow.h"

#include "app/app.h"
#include "app/mainmenubar.h"
#include "app/menupictures.h"
#include "app/tvqfiletypes.h"
#include "charts/figure.h"
#include "controls/timecontrol.h"
#include "controls/updownarrows.h"
#include "device/browserwindow.h"
#include "device/devicewatch.h"
#include "device/globals.h"
#include "grid/customlistbox.h"
#include "platform/anchorlayout.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/durablefile.h"
#include "platform/endofline.h"
#include "platform/processes.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "session/segmentfield.h"
#include "session/sessiondocument.h"
#include "windows/scalesegtime.h"
#include "windows/segwindow.h"
#include "windows/sessioncharts.h"
#include "windows/textfieldundo.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Holds the window weakly: QPointer becomes null once the window, deleted on close, is destroyed,
// so instance() then builds a fresh one.
QPointer<MainWindow> &theWindow()
{
    static QPointer<MainWindow> window;
    return window;
}

// The window's content area as laid out; the menu bar sits above it.
constexpr QSize DesignSize(1304, 400);
// Limits for the content area only; Layout adds the menu bar's height to each.
constexpr QSize MinimumSize(651, 250);
constexpr QSize MaximumSize(1304, 3200);

// Edge sets passed as each control's locked edges when it is added to the anchor layout.
constexpr Qt::Edges LeftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges RightTop = Qt::RightEdge | Qt::TopEdge;
constexpr Qt::Edges LeftBottom = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges RightBottom = Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges AllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

// Bounds for the table's text size as stepped by the arrows; the window starts at 11.
constexpr int MinTextSize = 8;
constexpr int MaxTextSize = 20;

const QString Title = QStringLiteral("Tavani Basic Session Editor");

#ifdef Q_OS_WIN
const QString UpdaterProgram = QStringLiteral("Pelliton.exe");
#else
const QString UpdaterProgram = QStringLiteral("Pelliton");
#endif

// Where the updater lies below the resources folder; empty without its folder.
QString updaterExecutable()
{
    const QString folder = Resources::item(QStringLiteral("FWUpdaterFolder"));
    if (folder.isEmpty())
        return {};
    // The platform subfolder is fixed at build time by a macro; the result is only a path and may
    // name no file.
    return QDir(folder).filePath(QStringLiteral(PELLITON_PLATFORM_FOLDER "/Pelliton/") + UpdaterProgram);
}

// The lines of pasted text, whichever line ends it uses; a final line end
// ends the last line rather than starting an empty one.
QStringList pastedLines(const QString &text)
{
    // Example: "a\r\nb\n" splits into "a", "b" and "", and the empty last item is removed, giving
    // two lines; an empty clipboard stays one empty line because the list has a single item.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Changes only the label's text colour role, keeping the rest of its palette.
void setTextColor(QLabel *label, unsigned int rrggbb)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, rgb(rrggbb));
    label->setPalette(palette);
}

QLabel *makeLabel(const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text);
    // Vertical centring is always added to the given horizontal alignment.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A button is named by its caption; the description says what it does.
QString headerMismatchMessage()
{
    return QStringLiteral("The Header does not match the Segments. Program will try to fix this and save it. "
                          "Please just over-write the existing file.");
}

QString closingMessage(bool saved)
{
    const QString &eol = EndOfLine;
    QString text = QStringLiteral("*** PROGRAM WILL NOW CLOSE ***") + eol + eol;
    // The advice differs by whether the repaired file was saved, since only then will the reopened
    // file be the repaired one.
    if (saved) {
        text +=
            QStringLiteral("The new file SHOULD now be ok when you open it.") + eol + eol
            + QStringLiteral(
                "There is also a chance that the file still needs more repair and this same error will come up again.")
            + eol + QStringLiteral("Just keep repeating this process until it opens properly.");
    } else {
        text +=
            QStringLiteral(
                "You did not save the file, so if you try to open the same file this same error will come up again.")
            + eol + QStringLiteral("If you repeat the process and save the file it will eventually open properly.");
    }
    return text;
}

// Bold caption, with the description given to accessibility tools because captions such as + and -
// say little on their own.
QPushButton *makeButton(const QString &caption, const QString &description)
{
    auto *button = new QPushButton(caption);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setAccessibleDescription(description);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Creates the window on the first call, and again after an earlier one was closed and deleted.
MainWindow *MainWindow::instance()
{
    if (!theWindow())
        theWindow() = new MainWindow;
    return theWindow();
}

bool MainWindow::exists()
{
    return !theWindow().isNull();
}

// Order matters: Layout makes the menu bar and anchor layout that CreateControls and
// AddMenuHandlers use, and the segment window is handed the table only after the controls exist.
MainWindow::MainWindow()
    : m_document(new SessionDocument(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    AddMenuHandlers();
    followDocument();
    new TextFieldUndo(this);
    SegWindow::setMainWindow(this, SessionTable());
    connect(SessionTable(), &CustomListBox::segmentWindowRequested, this, &SegWindow::openOnRow);
    // The segment window writes back to its row number: it closes before rows move.
    connect(SessionTable(), &CustomListBox::rowsAboutToBeDropped, this, &SegWindow::closeIfOpen);
}

MainWindow::~MainWindow() = default;

// Names the widget, places it in the anchor layout at its design-size geometry locked to the given
// edges, and returns the same pointer so creating and storing a control is one expression.
template <typename T>
T *MainWindow::addControl(T *widget, const char *name, const QRect &geometry, Qt::Edges locked)
{
    widget->setObjectName(QLatin1StringView(name));
    m_layout->addWidget(widget, geometry, locked);
    return widget;
}

void MainWindow::Layout()
{
    setMenuBar(MainMenuBar::instance());
    setWindowTitle(Title);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("MainContent"));
    m_layout = new AnchorLayout(DesignSize, content);
    setCentralWidget(content);
    // The menu bar's height is added to every size so the content area itself gets DesignSize; a
    // 22-pixel bar makes the window 1304 by 422.
    const QSize menuHeight(0, menuBar()->sizeHint().height());
    setMinimumSize(MinimumSize + menuHeight);
    setMaximumSize(MaximumSize + menuHeight);
    resize(DesignSize + menuHeight);
    QPalette background = palette();
    background.setColor(QPalette::Window, rgb(0xFAFBDD));
    setPalette(background);
    // Auto-fill makes the palette's window colour paint behind the content.
    setAutoFillBackground(true);
}

// Controls are created in their stacking order, each given its settings
// before any handler is connected, so building the window runs no handler.
void MainWindow::CreateControls()
{
    // The version label comes first so the text size controls, placed at the same spot later,
    // stack above it.
    m_versionLabel =
        addControl(makeLabel(QStringLiteral("v"), Qt::AlignRight), "VersionLabel", {1171, 380, 124, 17}, RightBottom);
    m_versionLabel->setAccessibleDescription(QStringLiteral("Version of the editor"));
    setTextColor(m_versionLabel, 0x858585);

    m_mainPanel = addControl(new QTabWidget, "MainPanel", {8, 63, 1288, 317}, AllEdges);
    // Three empty pages; createViews fills them by index in this same order.
    for (const char *page : {"Session Table", "Segment Chart", "Session Chart"})
        m_mainPanel->addTab(new QWidget, QString::fromLatin1(page));
    m_mainPanel->setCurrentIndex(0);
    m_mainPanel->setAccessibleName(QStringLiteral("Session views"));
    createViews();

    createHeaderControls();
    createButtons();
    createDeviceWatch();
    createTextSizeControls();

    // The window filters the label's events to show the text size controls while the pointer is
    // over it.
    m_versionLabel->setAttribute(Qt::WA_Hover);
    m_versionLabel->installEventFilter(this);

    // The pop-ups answer the user's choice only, never being refilled or
    // set from the session: loading must not rebuild the session.
    connect(GCSPopup(), &QComboBox::activated, this, &MainWindow::GCSPopup_Change);
    connect(CCMPopup(), &QComboBox::activated, this, &MainWindow::CCMPopup_Change);
    connect(TVQVerPopup(), &QComboBox::activated, this, &MainWindow::TVQVerPopup_Change);
    connect(SplitButton(), &QPushButton::clicked, this, &MainWindow::SplitButton_Action);
    connect(AddButton(), &QPushButton::clicked, this, &MainWindow::AddRows);
    connect(ClearButton(), &QPushButton::clicked, this, &MainWindow::ClearRows);
    // Shortcuts act only while their items are enabled, so the enabling
    // follows everything it reads.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::EnableItems);
    connect(deviceWatch(), &DeviceWatch::tavaniVolsChanged, this, &MainWindow::EnableItems);
}

// Each view fills its page of the panel.
void MainWindow::createViews()
{
    // The table is built on the document and reads its rows from it.
    m_sessionTable = new CustomListBox(*m_document);
    m_sessionTable->setAccessibleName(QStringLiteral("Session Table"));
    m_segmentChart = new Figure;
    m_segmentChart->setObjectName(QStringLiteral("SegmentChart"));
    m_segmentChart->setAccessibleName(QStringLiteral("Segment Chart"));
    m_sessionChart = new Figure;
    m_sessionChart->setObjectName(QStringLiteral("SessionChart"));
    m_sessionChart->setAccessibleName(QStringLiteral("Session Chart"));
    // pageIndex pairs each view with its tab in the order the tabs were added.
    int pageIndex = 0;
    for (QWidget *view : {static_cast<QWidget *>(m_sessionTable), static_cast<QWidget *>(m_segmentChart),
                          static_cast<QWidget *>(m_sessionChart)}) {
        auto *page = new QVBoxLayout(m_mainPanel->widget(pageIndex++));
        page->setContentsMargins(0, 0, 0, 0);
        page->addWidget(view);
    }
    // A command may change the selection row by row: enable once afterwards.
    connect(m_sessionTable, &CustomListBox::Change, this, &MainWindow::requestEnableItems);
    // Charts replot on a tab change only when they are stale; see MainPanel_Change.
    connect(m_mainPanel, &QTabWidget::currentChanged, this, &MainWindow::MainPanel_Change);
}

void MainWindow::createHeaderControls()
{
    m_globalColorSetPopup = addControl(new QComboBox, "GCSPopup", {330, 30, 120, 20}, LeftTop);
    m_globalColorSetPopup->setAccessibleName(QStringLiteral("Global ColorSet"));
    m_colorModePopup = addControl(new QComboBox, "CCMPopup", {86, 30, 228, 20}, LeftTop);
    m_colorModePopup->setAccessibleName(QStringLiteral("Color Control Mode"));
    m_colorModeLabel = addControl(makeLabel(QStringLiteral("Color Control Mode"), Qt::AlignLeft), "CCMLabel",
                                  {130, 5, 140, 20}, LeftTop);
    m_globalColorSetLabel =
        addControl(makeLabel(QStringLiteral("Global ColorSet"), Qt::AlignLeft), "GCSLabel", {342, 5, 103, 20}, LeftTop);
    m_sessionLengthLabel = addControl(makeLabel(QStringLiteral("Session Length"), Qt::AlignLeft), "SessTimeLabel",
                                      {1118, 3, 119, 20}, RightTop);
    m_versionPopup = addControl(new QComboBox, "TVQVerPopup", {19, 30, 52, 20}, LeftTop);
    m_versionPopup->addItems({QStringLiteral("1"), QStringLiteral("2")});
    // No version is chosen until a session loads; Update then selects index version minus one.
    m_versionPopup->setCurrentIndex(-1);
    m_versionPopup->setAccessibleName(QStringLiteral("TVQ Version"));
    m_versionPopupLabel =
        addControl(makeLabel(QStringLiteral("TVQ Version"), Qt::AlignLeft), "TVQVerLabel", {10, 5, 76, 20}, LeftTop);
    m_sessionLength = addControl(new TimeControl, "SessTime", {1108, 22, 129, 37}, RightTop);
    m_sessionLength->setTime(0);
    m_sessionLength->setAccessibleName(QStringLiteral("Session Length"));
    // Header controls stay disabled until Initialize enables them when a session loads.
    for (QWidget *header : {static_cast<QWidget *>(m_globalColorSetPopup), static_cast<QWidget *>(m_colorModePopup),
                            static_cast<QWidget *>(m_versionPopup), static_cast<QWidget *>(m_sessionLength)})
        header->setEnabled(false);
    // A step of the length control, not a typed value, starts the rescaling in SessTime_Stepped.
    connect(m_sessionLength, &TimeControl::stepped, this, &MainWindow::SessTime_Stepped);
}

void MainWindow::createButtons()
{
    m_splitButton =
        addControl(makeButton(QStringLiteral("SPLIT"), QStringLiteral("Splits each selected segment in two")),
                   "SplitButton", {1237, 20, 61, 41}, RightTop);
    // Stays disabled until EnableItems finds a selected row.
    m_splitButton->setEnabled(false);
    m_addButton = addControl(makeButton(QStringLiteral("+"), QStringLiteral("Adds a segment after the last")),
                             "AddButton", {11, 383, 32, 15}, LeftBottom);
    m_clearButton = addControl(makeButton(QStringLiteral("-"), QStringLiteral("Deletes the selected segments")),
                               "ClearButton", {50, 383, 32, 15}, LeftBottom);
}

void MainWindow::createDeviceWatch()
{
    m_deviceWatchTimer = new QTimer(this);
    m_deviceWatchTimer->setObjectName(QStringLiteral("CheckForTavaniTimer"));
    // Polls every 100 ms once Event_Open starts the timer, each tick calling the device watch.
    m_deviceWatchTimer->setInterval(100);
    m_deviceWatch = new DeviceWatch(this);
    m_deviceWatch->setObjectName(QStringLiteral("CheckForTavaniThread"));
    connect(m_deviceWatchTimer, &QTimer::timeout, this, &MainWindow::CheckForTavaniTimer_Action);
}

void MainWindow::createTextSizeControls()
{
    m_textSizeArrows = addControl(new UpDownArrows, "TextSizeUpDown", {1226, 379, 13, 20}, RightBottom);
    // Hidden until the pointer enters the version label.
    m_textSizeArrows->setVisible(false);
    m_textSizeArrows->setAccessibleName(QStringLiteral("Text size"));
    m_textSizeLabel = addControl(makeLabel(QStringLiteral("11"), Qt::AlignHCenter), "TextSizeLabel",
                                 {1171, 380, 50, 17}, RightBottom);
    m_textSizeLabel->setVisible(false);
    setTextColor(m_textSizeLabel, 0xFC7F08);
    connect(m_textSizeArrows, &UpDownArrows::down, this, &MainWindow::TextSizeUpDown_Down);
    connect(m_textSizeArrows, &UpDownArrows::up, this, &MainWindow::TextSizeUpDown_Up);
    // The arrows lie over the version label: staying on them is still
    // being over the label.
    m_textSizeArrows->setAttribute(Qt::WA_Hover);
    m_textSizeArrows->installEventFilter(this);
    m_textSizeLabel->installEventFilter(this);
}

// The window shows what the document holds: its header, title, menus and
// charts follow its changes. The title and the header controls follow once
// per edit, undo, load and save, with the flag as each leaves it.
void MainWindow::followDocument()
{
    // A load fills and enables the header controls; a rebuild or reset only marks the charts stale
    // so they replot lazily; each change refreshes title and header; a repair request goes to
    // FixAndReload.
    connect(m_document, &SessionDocument::loaded, this, &MainWindow::Initialize);
    for (auto imageChanged : {&SessionDocument::rebuilt, &SessionDocument::reset})
        connect(m_document, imageChanged, this, [this] { m_chartsCurrent = false; });
    connect(m_document, &SessionDocument::changed, this, &MainWindow::Event_ContentsChanged);
    connect(m_document, &SessionDocument::repairNeeded, this, &MainWindow::FixAndReload);
}

// Null when the menu bar is not a MainMenuBar, so callers that test the result skip such items.
QAction *MainWindow::menuItem(const QString &name) const
{
    auto *bar = qobject_cast<MainMenuBar *>(menuBar());
    return bar ? bar->item(name) : nullptr;
}

void MainWindow::AddMenuHandlers()
{
    // Each handler's bool result is dropped by the connecting lambda; names without a menu item
    // are skipped.
    const std::pair<const char *, bool (MainWindow::*)()> handlers[] = {
        {"EditPaste", &MainWindow::_EditPaste_Action},       {"EditClear", &MainWindow::_EditClear_Action},
        {"FileOpen", &MainWindow::_FileOpen_Action},         {"EditUndo", &MainWindow::_EditUndo_Action},
        {"FileSave", &MainWindow::_FileSave_Action},         {"EditAdd", &MainWindow::_EditAdd_Action},
        {"FileNew", &MainWindow::_FileNew_Action},           {"ToolsUpdate", &MainWindow::_ToolsUpdate_Action},
        {"ToolsBrowser", &MainWindow::_ToolsBrowser_Action},
    };
    for (const auto &[name, handler] : handlers) {
        if (QAction *item = menuItem(QLatin1StringView(name)))
            connect(item, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    }
    // Cut, Copy and Select All are the focused control's own; their
    // shortcuts must not take the keys away from it.
    const std::pair<const char *, QKeySequence::StandardKey> standardCommands[] = {
        {"EditCut", QKeySequence::Cut}, {"EditCopy", QKeySequence::Copy}, {"EditSelectAll", QKeySequence::SelectAll}};
    for (const auto &[name, command] : standardCommands) {
        if (QAction *item = menuItem(QLatin1StringView(name)))
            connect(item, &QAction::triggered, this, [this, command = command] { editFocusedControl(command); });
    }
    // The menus are brought up to date before they show.
    for (QMenu *menu : menuBar()->findChildren<QMenu *>())
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::Event_EnableMenuItems);
}

// Acts only on the focused widget: a line edit gets cut, copy or select all, the grid gets select
// all or copy, and Cut on the grid or any other widget does nothing.
void MainWindow::editFocusedControl(QKeySequence::StandardKey command)
{
    QWidget *focused = QApplication::focusWidget();
    if (auto *field = qobject_cast<QLineEdit *>(focused)) {
        if (command == QKeySequence::Cut)
            field->cut();
        else if (command == QKeySequence::Copy)
            field->copy();
        else
            field->selectAll();
    } else if (auto *grid = qobject_cast<CustomListBox *>(focused)) {
        if (command == QKeySequence::SelectAll) {
            grid->selectAll();
        } else if (command == QKeySequence::Copy) {
            // Whole rows, in the form Paste takes back.
            QStringList rows;
            // Selected rows are joined with newlines, so pastedLines splits them back into one
            // line per row.
            for (int row = 0; row < grid->ListCount(); ++row) {
                if (grid->Selected(row))
                    rows << grid->Cell(row, -1);
            }
            if (!rows.isEmpty())
                QGuiApplication::clipboard()->setText(rows.join(u'\n'));
        }
    }
}

// m_opened makes Event_Open run on the first show only, not when the window is shown again later.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The text size arrows and label lie over the version label, so each counts as being over it.
    const bool overVersion = watched == VersionLabel() || watched == TextSizeUpDown() || watched == TextSizeLabel();
    if (overVersion && event->type() == QEvent::Enter)
        VersionLabel_MouseEnter();
    else if (overVersion && event->type() == QEvent::Leave) {
        // Moving between the label and the controls over it keeps them shown.
        const QPoint pointer = VersionLabel()->mapFromGlobal(QCursor::pos());
        if (!VersionLabel()->rect().contains(pointer))
            VersionLabel_MouseExit();
    }
    // The base result is returned, so the filter never swallows the event.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // True means the user cancelled or the save did not happen; ignoring the event keeps the
    // window open.
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    // The segment window closes before the close is accepted and the window deleted.
    Event_Close();
    event->accept();
}

void MainWindow::Event_Close()
{
    SegWindow::closeIfOpen();
}

void MainWindow::Event_Open()
{
    // Icons are set here, once, on the first show.
    for (const MenuPicture &entry : menuPictures()) {
        if (QAction *item = menuItem(QString::fromLatin1(entry.itemName)))
            item->setIcon(entry.picture());
    }
    // The starting size 11 matches the label's initial caption.
    setTextSize(11);
    VersionLabel()->setText(QStringLiteral("v") + QApplication::applicationVersion());
    EnableItems();
    CheckForTavaniTimer()->start();
}

void MainWindow::Event_EnableMenuItems()
{
    // autoEnable runs first and EnableItems after, so the items EnableItems sets end with its
    // values.
    qobject_cast<MainMenuBar *>(menuBar())->autoEnable();
    EnableItems();
}

void MainWindow::Event_ContentsChanged()
{
    // With no open session only the enabling is refreshed; for a modified file run.tvq the title
    // becomes the base title followed by " - run.tvq *".
    if (m_document->isOpen()) {
        QString title = Title + QStringLiteral(" - ") + QFileInfo(m_document->filePath()).fileName();
        if (m_document->isModified())
            title += QStringLiteral(" *");
        setWindowTitle(title);
        Update();
    }
    EnableItems();
}

bool MainWindow::Event_CancelClose()
{
    // True cancels the close.
    return CheckNeedSave();
}

bool MainWindow::ContentsChanged() const
{
    return m_document->isModified();
}

void MainWindow::openDocument(const QString &path)
{
    // An empty result means the load succeeded; a reason is shown as a warning and the current
    // session stays.
    if (const std::optional<QString> reason = m_document->load(path)) {
        Services::dialogs().message(
            this, QStringLiteral("The file '%1' cannot be opened: %2.").arg(QFileInfo(path).fileName(), *reason),
            QString(), Dialogs::Icon::Warning);
    }
}

// The pop-ups are refilled from the header's name tables on each load before Update selects from
// them, so an index in the header matches a row.
void MainWindow::Initialize()
{
    TVQVerPopup()->setEnabled(true);
    for (const auto &[popup, names] :
         {std::pair{CCMPopup(), std::span<const QLatin1StringView>(tvqHeader::CCMNames)},
          std::pair{GCSPopup(), std::span<const QLatin1StringView>(tvqHeader::GCSNames)}}) {
        popup->clear();
        for (QLatin1StringView name : names)
            popup->addItem(name);
        popup->setEnabled(true);
    }
    SessTime()->setEnabled(true);
    Update();
    UpdateChart();
}

void MainWindow::UpdateChart()
{
    if (!m_document->isOpen())
        return;
    // Both charts are plotted from the whole session, after which they count as current until the
    // next rebuild or reset.
    SessionCharts(*SegmentChart(), *SessionChart()).plot(m_document->session());
    m_chartsCurrent = true;
}

void MainWindow::MainPanel_Change()
{
    // Replots only when a rebuild or reset marked the charts stale.
    if (!m_chartsCurrent)
        UpdateChart();
}

void MainWindow::Update()
{
    if (!m_document->isOpen())
        return;
    const tvqHeader header = m_document->session().Header();
    // shownVersion, not the raw word, picks the row: version 2 selects the second item, index 1.
    const quint16 version = header.shownVersion();
    TVQVerPopup()->setCurrentIndex(version - 1);
    const quint16 colorMode = header.Value(HeaderWord::ColorControlMode);
    const quint16 colorSet = header.Value(HeaderWord::GlobalColorSet);
    // A stored value outside the pop-up's rows clears the selection, index -1, instead of choosing
    // a wrong row; mode 7 with fewer than 8 rows shows blank.
    CCMPopup()->setCurrentIndex(colorMode < CCMPopup()->count() ? colorMode : -1);
    GCSPopup()->setCurrentIndex(colorSet < GCSPopup()->count() ? colorSet : -1);
    // One column more than fields per segment, since column 0 holds no field; committedLine
    // likewise starts at column 1.
    SessionTable()->setColumnCount(m_document->fieldsPerSegment() + 1);
    if (version == 2) {
        showColorColumns();
        CCMPopup()->setVisible(true);
        // The colour set pop-up shows only in colour mode 1, and only for version 2.
        GCSPopup()->setVisible(CCMPopup()->currentIndex() == 1);
    } else {
        CCMPopup()->setVisible(false);
        GCSPopup()->setVisible(false);
    }
    // isVisibleTo reads the intended visibility even while the window itself is hidden.
    CCMLabel()->setVisible(CCMPopup()->isVisibleTo(this));
    GCSLabel()->setVisible(GCSPopup()->isVisibleTo(this));
    SessTime()->setTime(header.Value(HeaderWord::Length));
    update();
    SessionTable()->Refresh();
}

// The colour-set column shows in mode 2, the red, green and blue columns in
// mode 3; hidden ones keep their cells at zero width.
void MainWindow::showColorColumns()
{
    CustomListBox *grid = SessionTable();
    for (int field = 16; field <= 19; ++field) {
        const int column = grid->FindColByField(field);
        if (column < 0)
            continue;
        // With mode 3 chosen, field 16 hides and fields 17 to 19 show; fields the table has no
        // column for are skipped.
        const bool shown = CCMPopup()->currentIndex() == (field == 16 ? 2 : 3);
        grid->setColumnShown(column, shown);
    }
}

bool MainWindow::Save()
{
    if (!m_document->isOpen())
        return false;
    const QFileInfo current(m_document->filePath());
    // Always asks for a name, starting at the current file, so Save acts as Save As; an empty
    // answer means the user cancelled.
    const QString chosen =
        Services::dialogs().saveFile(this, current.absolutePath(), current.fileName(), {TVQFileTypes::TVQFile().name});
    if (chosen.isEmpty())
        return false;
    // On a failed write the document stays modified and its path unchanged.
    if (const std::optional<QString> reason = writeDurably(chosen, m_document->session().Raw())) {
        Services::dialogs().message(
            this, QStringLiteral("The file '%1' could not be saved: %2.").arg(QFileInfo(chosen).fileName(), *reason),
            QString(), Dialogs::Icon::Warning);
        return false;
    }
    showMessage(QStringLiteral("File Saved As '") + QFileInfo(chosen).fileName() + QStringLiteral("'."));
    // Marked saved, with the chosen path, only after the write succeeded.
    m_document->markSaved(chosen);
    return true;
}

// Repairs the session, asks the user to save it, then starts the editor again on the saved file
// or, if unsaved, on the new-session template, and closes every window here.
void MainWindow::FixAndReload()
{
    m_document->repair();
    showMessage(headerMismatchMessage());
    const bool saved = Save();
    showMessage(closingMessage(saved));
    const QString reopen = saved ? m_document->filePath() : Resources::item(QStringLiteral("new.tvq"));
    // With an empty or missing path no new editor starts, but the windows still close.
    if (!reopen.isEmpty() && QFileInfo::exists(reopen))
        relaunch({reopen});
    QApplication::closeAllWindows();
}

bool MainWindow::CheckNeedSave()
{
    // Typed but uncommitted values go into the document first, so isModified sees them.
    commitTypedValues();
    if (!m_document->isModified())
        return false;
    const Dialogs::Answer answer = Services::dialogs().askYesNoCancel(
        this, QStringLiteral("File Not Saved!") + EndOfLine + EndOfLine + QStringLiteral("Save Now?"),
        QStringLiteral("File Not Saved"), Dialogs::Answer::Cancel);
    // True tells the caller to stop: on Cancel, or on Yes when the save fails or the file dialog
    // is cancelled.
    switch (answer) {
    case Dialogs::Answer::Cancel: return true;
    case Dialogs::Answer::Yes: return !Save();
    case Dialogs::Answer::No: return false;
    }
    return false;
}

bool MainWindow::mayReplaceSession()
{
    // Used by the browser, which may outlive this window: with no window there is nothing to save,
    // so replacing is allowed.
    return !exists() || !instance()->CheckNeedSave();
}

void MainWindow::commitTypedValues()
{
    // The cell edit first: the segment window's write-back is a rebuild,
    // which drops the edit's extra selected cells.
    SessionTable()->commitCellEdit();
    SegWindow::updateSessionIfOpen();
}

void MainWindow::showMessage(const QString &text)
{
    Services::dialogs().message(this, text);
}

void MainWindow::relaunch(const QStringList &arguments)
{
    // Starts this same executable as a separate process with the given arguments.
    if (!Services::processes().startDetached(QCoreApplication::applicationFilePath(), arguments))
        showMessage(QStringLiteral("The editor could not be started again. Please start it yourself."));
}

void MainWindow::EnableItems()
{
    const bool sessionOpen = m_document->isOpen();
    menuItem(QStringLiteral("FileSave"))->setEnabled(sessionOpen);
    menuItem(QStringLiteral("EditMenu"))->setEnabled(sessionOpen);
    menuItem(QStringLiteral("EditAdd"))->setEnabled(sessionOpen);
    const int snapshots = m_document->undoCount();
    QAction *undo = menuItem(QStringLiteral("EditUndo"));
    undo->setText(QStringLiteral("&Undo (%1)").arg(snapshots));
    // The caption shows the snapshot count, as in "&Undo (3)", and the item disables at zero.
    undo->setEnabled(snapshots > 0);
    const int selectedRows = SessionTable()->SelCount();
    menuItem(QStringLiteral("EditPaste"))
        ->setEnabled(selectedRows > 0 && QGuiApplication::clipboard()->text().size() > 8);
    menuItem(QStringLiteral("EditClear"))->setEnabled(selectedRows > 0);
    // The minus button follows the Edit Clear item.
    ClearButton()->setEnabled(menuItem(QStringLiteral("EditClear"))->isEnabled());
    QAction *browser = menuItem(QStringLiteral("ToolsBrowser"));
    // The browser item needs at least one found device volume; its caption says when none is
    // found.
    browser->setEnabled(!Globals::TavaniVols().isEmpty());
    browser->setText(browser->isEnabled() ? QStringLiteral("Tavani/Velora Browser...")
                                          : QStringLiteral("No Tavani or Velora Found"));
    SplitButton()->setEnabled(selectedRows > 0);
    AddButton()->setEnabled(sessionOpen);
    // The updater item needs the updater resource folder to be set, though the program itself is
    // checked only when chosen.
    menuItem(QStringLiteral("ToolsUpdate"))->setEnabled(!Resources::item(QStringLiteral("FWUpdaterFolder")).isEmpty());
}

bool MainWindow::_FileNew_Action()
{
    // A true result from CheckNeedSave means stop, so no new session opens; the action reports
    // itself handled either way.
    if (CheckNeedSave())
        return true;
    App::OpenDocument(Resources::item(QStringLiteral("new.tvq")));
    return true;
}

bool MainWindow::_FileOpen_Action()
{
    if (CheckNeedSave())
        return true;
    // The current session is replaced only after the save check passes.
    App::OpenDocument(Services::dialogs().openFile(this, QString(), {TVQFileTypes::TVQFile().name}));
    return true;
}

bool MainWindow::_FileSave_Action()
{
    // Commits typed values so the saved file includes them.
    commitTypedValues();
    Save();
    return true;
}

bool MainWindow::_EditUndo_Action()
{
    // After a successful undo the table highlights what changed.
    if (m_document->undo())
        SessionTable()->setShowDiffs(true);
    return true;
}

bool MainWindow::_ToolsUpdate_Action()
{
    const QString updater = updaterExecutable();
    // The updater starts only when its path is non-empty and names an existing file; otherwise, or
    // when starting fails, an error is shown.
    const bool started =
        !updater.isEmpty() && QFileInfo(updater).isFile() && Services::processes().startDetached(updater, {});
    if (!started)
        showMessage(QStringLiteral("Error Opening Firmware Updater. (") + UpdaterProgram + QStringLiteral(")"));
    return true;
}

bool MainWindow::_ToolsBrowser_Action()
{
    // The browser may outlive this window.
    BrowserWindow::setEditor({&MainWindow::mayReplaceSession, {}});
    BrowserWindow *browser = BrowserWindow::instance();
    browser->raise();
    browser->activateWindow();
    return true;
}

void MainWindow::VersionLabel_MouseEnter()
{
    TextSizeLabel()->setVisible(true);
    TextSizeUpDown()->setVisible(true);
}

void MainWindow::VersionLabel_MouseExit()
{
    TextSizeLabel()->setVisible(false);
    TextSizeUpDown()->setVisible(false);
}

void MainWindow::TextSizeUpDown_Up()
{
    // Clamped: at 20 the up arrow leaves 20, though setTextSize still runs.
    setTextSize(m_textSize < MaxTextSize ? m_textSize + 1 : m_textSize);
}

void MainWindow::TextSizeUpDown_Down()
{
    // At 8 the down arrow leaves 8.
    setTextSize(m_textSize > MinTextSize ? m_textSize - 1 : m_textSize);
}

void MainWindow::requestEnableItems()
{
    // Coalesces many Change signals into a single EnableItems on the next event-loop pass: the
    // flag drops repeats until the zero-delay timer runs, so a selection changed row by row
    // enables once.
    if (m_enablingRequested)
        return;
    m_enablingRequested = true;
    QTimer::singleShot(0, this, [this] {
        m_enablingRequested = false;
        EnableItems();
    });
}

bool MainWindow::refuseMoreRowsThan(int rows)
{
    // Refuses only counts above the maximum; exactly the maximum is allowed.
    if (rows <= tvqSession::MaxSegments)
        return false;
    showMessage(QStringLiteral("A session holds at most %1 segments.").arg(tvqSession::MaxSegments));
    return true;
}

void MainWindow::setTextSize(int points)
{
    m_textSize = points;
    SessionTable()->setTextSize(points);
    // The label shows the size with its unit, as in "12pt".
    TextSizeLabel()->setText(QString::number(m_textSize) + QStringLiteral("pt"));
}

void MainWindow::CheckForTavaniTimer_Action()
{
    // Each timer tick lets the device watch check again; it signals tavaniVolsChanged to re-enable
    // items.
    deviceWatch()->tick();
}

// A stored mode or colour set without a row in its pop-up stays as it is.
void MainWindow::GCSPopup_Change()
{
    // Texts are compared so choosing the row already stored writes nothing.
    if (m_document->isOpen()
        && m_document->session().Header().ValAsString(HeaderWord::GlobalColorSet) != GCSPopup()->currentText())
        m_document->setGlobalColorSet(quint16(GCSPopup()->currentIndex()));
}

void MainWindow::CCMPopup_Change()
{
    if (m_document->isOpen()
        && m_document->session().Header().ValAsString(HeaderWord::ColorControlMode) != CCMPopup()->currentText())
        m_document->setColorControlMode(quint16(CCMPopup()->currentIndex()));
}

void MainWindow::TVQVerPopup_Change()
{
    if (!m_document->isOpen())
        return;
    // A version above 2 shows as "1" but is never replaced from the pop-up.
    const tvqHeader header = m_document->session().Header();
    // Index 0 means version 1 and index 1 version 2.
    const quint16 chosen = quint16(TVQVerPopup()->currentIndex() + 1);
    if (header.Value(HeaderWord::Version) <= 2 && chosen != header.shownVersion())
        m_document->setVersion(chosen);
}

// Every step of the session length rescales the segment times. The fields
// then show the length the session has, also when the step changed nothing.
void MainWindow::SessTime_Stepped()
{
    // Read first: committing an open cell edit refreshes the fields.
    const quint16 length = SessTime()->Time();
    // The table is handed over so the rescale works on its rows.
    ScaleSegTime(length, *SessionTable());
    if (m_document->isOpen())
        SessTime()->setTime(m_document->session().Header().Value(HeaderWord::Length));
}

void MainWindow::SplitButton_Action()
{
    CustomListBox *grid = SessionTable();
    const QList<int> rows = grid->selectedRowNumbers();
    if (rows.isEmpty() || !m_document->isOpen())
        return;
    // Row 0 is never split, so it does not count: rows 0, 3 and 5 selected among 10 give 2 splits
    // and a check against 12 rows.
    const int splits = int(rows.size()) - (rows.first() == 0 ? 1 : 0);
    if (refuseMoreRowsThan(grid->ListCount() + splits))
        return;
    // Splits are highlighted as differences in the table.
    grid->setShowDiffs(true);
    const QList<int> halves = m_document->splitSegments(rows);
    // Row 0 is never split and keeps its selection.
    grid->selectRows(rows.first() == 0 ? QList<int>{0} + halves : halves);
    grid->setFocus();
    // Scrolls to the first new half so the result is in view.
    if (!halves.isEmpty())
        grid->setScrollPosition(halves.first());
}

void MainWindow::ClearRows()
{
    CustomListBox *grid = SessionTable();
    // Deletions are not highlighted, and the selection is cleared once the rows are gone.
    grid->setShowDiffs(false);
    m_document->removeSegments(grid->selectedRowNumbers());
    grid->selectRows({});
}

void MainWindow::AddRows()
{
    // At the maximum, one more row is refused with a message.
    if (!m_document->isOpen() || refuseMoreRowsThan(SessionTable()->ListCount() + 1))
        return;
    CustomListBox *grid = SessionTable();
    // An open cell edit is dropped before the new row is added.
    grid->cancelCellEdit();
    grid->setFocus();
    m_document->appendSegment();
    // The new last row becomes the current one.
    grid->setListIndex(grid->ListCount() - 1);
}

bool MainWindow::_EditPaste_Action()
{
    CustomListBox *grid = SessionTable();
    // Pasting starts at the current row; with none, -1, nothing is pasted and false returns.
    const int first = grid->ListIndex();
    if (first < 0)
        return false;
    const QStringList lines = pastedLines(QGuiApplication::clipboard()->text());
    // Lines past the table's last row are dropped: 5 lines pasted at row 8 of 10 rows fill rows 8
    // and 9.
    const int count = std::min<qsizetype>(lines.size(), grid->ListCount() - first);
    QList<SessionDocument::CellText> texts;
    for (int i = 0; i < count; ++i) {
        for (const auto &[field, text] : committedLine(lines.at(i)))
            texts.append({first + i, field, text});
    }
    grid->setShowDiffs(true);
    // All pasted cells reach the document in one setTexts call.
    m_document->setTexts(texts);
    return true;
}

QList<std::pair<int, QString>> MainWindow::committedLine(const QString &line) const
{
    const CustomListBox *grid = SessionTable();
    // Cell 0 of each line is skipped to match column 0, and cells past the table's columns are
    // dropped: "1\t2\t3" on a two-column table yields only column 1's field.
    const QStringList texts = line.split(u'\t');
    QList<std::pair<int, QString>> fields;
    for (int column = 1; column < texts.size() && column < grid->ColumnCount(); ++column) {
        const int field = grid->fieldOf(column);
        // Each text is passed through its field's commit conversion before it is stored.
        fields.append({field, SegmentFields::committedText(field, texts[column])});
    }
    return fields;
}

bool MainWindow::_EditClear_Action()
{
    // Same as the minus button.
    ClearRows();
    return true;
}

bool MainWindow::_EditAdd_Action()
{
    // Same as the plus button, including its row-limit check.
    AddRows();
    return true;
}
