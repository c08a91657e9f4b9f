#include "app/app.h"

#include "app/mainmenubar.h"
#include "platform/dialogs.h"
#include "platform/modalwatch.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QFileOpenEvent>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

App::DocumentRoad &documentRoad()
{
    static App::DocumentRoad road;
    return road;
}

void reportUnopened(const QString &path, const QString &reason)
{
    Services::dialogs().message(
        nullptr, QStringLiteral("The file '%1' could not be opened: %2.").arg(QFileInfo(path).fileName(), reason),
        QString(), Dialogs::Icon::Warning);
}

// Whether a window that keeps the program running is shown, as Qt counts
// them when it quits after the last one closes (a tool window such as the
// device browser does not count). Once none is, after Exit or the main
// window's closing, there is nothing left to open a document in.
bool programRunsOn()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return window->isVisible() && !window->parentWidget() && window->testAttribute(Qt::WA_QuitOnClose);
    });
}

} // namespace

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    const VersionData &version = versionData();
    setApplicationName(QStringLiteral("Corvisa"));
    setApplicationVersion(version.shortVersion);
    setOrganizationName(QStringLiteral("Oriventa"));
    MainMenuBar::instance();
    // Queued, and it must be: the command that ran the last modal loop
    // finishes first, on its own session; called at once, the question this
    // may ask would end a modal loop again and come back here.
    connect(&ModalWatch::instance(), &ModalWatch::allEnded, this, &App::openHandedOverDocument,
            Qt::QueuedConnection);
    Event_Open();
}

App *App::instance()
{
    return qobject_cast<App *>(QCoreApplication::instance());
}

const App::VersionData &App::versionData()
{
    static const VersionData data;
    return data;
}

QString App::Version() const
{
    return applicationVersion();
}

void App::setDocumentRoad(DocumentRoad road)
{
    documentRoad() = std::move(road);
}

void App::OpenDocument(const QString &path)
{
    Event_OpenDocument(path);
}

QString App::launchDocument() const
{
    return documentFromArguments(QCoreApplication::arguments());
}

QString App::documentFromArguments(const QStringList &arguments)
{
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return {};
    return QFileInfo(arguments.at(1)).absoluteFilePath();
}

bool App::event(QEvent *event)
{
    // Documents handed over by the desktop (macOS).
    if (event->type() == QEvent::FileOpen) {
        handOver(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    return QApplication::event(event);
}

void App::Event_Open()
{
    setQuitOnLastWindowClosed(true);
}

void App::Event_OpenDocument(const QString &path)
{
    if (path.isEmpty())
        return;
    // The road is entered from event handlers: nothing may escape it.
    try {
        if (const auto &open = documentRoad().open)
            open(path);
    } catch (const std::exception &error) {
        reportUnopened(path, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportUnopened(path, QStringLiteral("an unexpected error"));
    }
}

void App::handOver(const QString &path)
{
    if (path.isEmpty())
        return;
    m_handedOver = path;
    openHandedOverDocument();
}

void App::openHandedOverDocument()
{
    if (m_handedOver.isEmpty() || ModalWatch::instance().anyRunning())
        return;
    if (!programRunsOn()) {
        m_handedOver.clear();
        return;
    }
    const auto &mayReplaceSession = documentRoad().mayReplaceSession;
    const bool replace = !mayReplaceSession || mayReplaceSession();
    // Taken after the question: of the documents handed over meanwhile, the
    // newest opens, and a Cancel keeps the session for all of them.
    const QString path = std::exchange(m_handedOver, {});
    if (replace)
        OpenDocument(path);
}
