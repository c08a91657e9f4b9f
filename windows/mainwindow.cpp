#include "windows/mainwindow.h"

#include "app/mainmenubar.h"
#include "app/menupictures.h"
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

constexpr int LayoutWidth = 1304;
constexpr int LayoutHeight = 400;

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
    setCentralWidget(new QWidget(this));
    centralWidget()->setObjectName(QStringLiteral("MainContent"));
    resize(LayoutWidth, LayoutHeight);
    setMinimumSize(651, 250);
    setMaximumSize(LayoutWidth, 3200);
    QPalette background = palette();
    background.setColor(QPalette::Window, rgb(0xFAFBDD));
    setPalette(background);
    setAutoFillBackground(true);
}

void MainWindow::CreateControls()
{
    auto *version = new QLabel(QStringLiteral("v"), centralWidget());
    version->setObjectName(QStringLiteral("VersionLabel"));
    version->setAccessibleName(QStringLiteral("Version"));
    version->setGeometry(1171, 380, 124, 17);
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
