// The whole edit path, offscreen, through the real main window and grid: the
// input's first bytes shape a session file, the rest decode into the user's
// edits. After every edit the session, the grid, the undo stack and any saved
// file must agree; at the end every edit is undone back to the loaded file.

#include "app/tvqfiletypes.h"
#include "fuzz/editpathdriver.h"
#include "fuzz/fuzzinput.h"
#include "fuzz/sessionshape.h"
#include "tests/fakes/fakeservices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform says this for every window shown.
void dropPlatformChatter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1StringView("This plugin does not support")))
        qtHandler(type, context, message);
}

// Saving syncs to the disk; a folder in memory keeps that quick.
QString memoryFolder()
{
    const QFileInfo shared(QStringLiteral("/dev/shm"));
    return shared.isDir() && shared.isWritable() ? shared.filePath() : QDir::tempPath();
}

} // namespace

// The system's font configuration keeps its caches for good.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the platform's devices must not outlive it at exit.
    new QApplication(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("corvisa.info=false"));
    qtHandler = qInstallMessageHandler(dropPlatformChatter);
    TVQFileTypes::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static FakeServices services;
    static QTemporaryDir folder(memoryFolder() + QStringLiteral("/editpath-XXXXXX"));
    // One window for every input, as for every file the user opens: a new
    // window per input would cost more than its edits.
    static EditPathDriver *driver = new EditPathDriver(services.dialogs, services.processes, folder.path());

    FuzzInput input(data, size);
    if (driver->open(SessionShape::fromInput(input)))
        driver->run(input);
    return 0;
}
