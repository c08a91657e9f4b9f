#include "windows/mainwindow.h"

#include "app/mainmenubar.h"
#include "app/menupictures.h"
#include "platform/anchorlayout.h"
#include "platform/colors.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace {

QPointer<MainWindow> &theWindow()
{
    static QPointer<MainWindow> window;
    return window;
}

// The window's content area as laid out; the menu bar sits above it.
constexpr QSize DesignSize(1304, 400);
constexpr QSize MinimumSize(651, 250);
constexpr QSize MaximumSize(1304, 3200);

} // namespace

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

MainWindow::MainWindow()
{
    setObjectName(QStringLiteral("MainWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

MainWindow::~MainWindow() = default;

void MainWindow::Layout()
{
    setMenuBar(MainMenuBar::instance());
    setWindowTitle(QStringLiteral("Tavani Basic Session Editor"));
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("MainContent"));
    m_layout = new AnchorLayout(DesignSize, content);
    setCentralWidget(content);
    const QSize menuHeight(0, menuBar()->sizeHint().height());
    setMinimumSize(MinimumSize + menuHeight);
    setMaximumSize(MaximumSize + menuHeight);
    resize(DesignSize + menuHeight);
    QPalette background = palette();
    background.setColor(QPalette::Window, rgb(0xFAFBDD));
    setPalette(background);
    setAutoFillBackground(true);
}

void MainWindow::CreateControls()
{
    auto *version = new QLabel(QStringLiteral("v"));
    version->setObjectName(QStringLiteral("VersionLabel"));
    version->setAccessibleName(QStringLiteral("Version"));
    m_layout->addWidget(version, QRect(1171, 380, 124, 17), Qt::RightEdge | Qt::BottomEdge);
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette grey = version->palette();
    grey.setColor(QPalette::WindowText, rgb(0x858585));
    version->setPalette(grey);
}

QLabel *MainWindow::VersionLabel() const
{
    return findChild<QLabel *>(QStringLiteral("VersionLabel"));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void MainWindow::Event_Open()
{
    auto *menuBar = qobject_cast<MainMenuBar *>(this->menuBar());
    for (const MenuPicture &entry : menuPictures()) {
        if (QAction *item = menuBar->item(QString::fromLatin1(entry.itemName)))
            item->setIcon(entry.picture());
    }
    VersionLabel()->setText(QStringLiteral("v") + QApplication::applicationVersion());
}
