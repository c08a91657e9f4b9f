#include "device/globals.h"

#include "device/drivetypequery.h"
#include "platform/debuglog.h"
#include "platform/processes.h"
#include "platform/services.h"

#include <QDir>

namespace {

struct DeviceState
{
    QList<Volume> tavaniVols;
    std::optional<Volume> tavaniVol;
};

DeviceState &state()
{
    static DeviceState device;
    return device;
}

// A drive that does not answer is not the device; the watch must not hang on it.
constexpr int DriveTestTimeoutMs = 10000;

} // namespace

namespace Globals {

QList<Volume> &TavaniVols()
{
    return state().tavaniVols;
}

std::optional<Volume> &TavaniVol()
{
    return state().tavaniVol;
}

std::optional<Volume> IsVolTavani(qint64 n)
{
    // The volume may have gone since the caller counted them.
    const QList<Volume> mounted = Services::volumes().mounted();
    if (n < 0 || n >= mounted.size())
        return std::nullopt;
    const Volume volume = mounted.at(n);

    const DriveTypeQuery query = DriveTypeQuery::forVolume(volume);
    debugLog(QStringLiteral("Shell Command = '") + query.commandLine() + u'\'');
    const Processes::Result result = Services::processes().run(query.program(), query.arguments(), DriveTestTimeoutMs);
    if (result.exitCode != 0) {
        debugLog(QStringLiteral("Shell Error: ") + QString::number(result.exitCode));
        return std::nullopt;
    }
    debugLog(QStringLiteral("Checking Volume #") + QString::number(n) + QStringLiteral(": ")
             + QDir::toNativeSeparators(volume.rootPath));
    if (!query.reportsRemovable(result.output))
        return std::nullopt;
    return volume;
}

void resetDeviceLists()
{
    state() = {};
}

} // namespace Globals
