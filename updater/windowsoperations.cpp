/*
 * Carries out the wizard's Windows operations: the volume label from the system's volume
 * information call, critical-error dialogs held off during a volume scan, the firmware copy
 * through the command interpreter, and the eject through mountvol. Kernel32 functions are looked
 * up by name at each use. beginVolumeScan keeps the mode it replaces for endVolumeScan to restore,
 * so the two run as a pair in that order.
 */
#include "updater/windowsoperations.h"

#include "updater/windowscommands.h"

#include "platform/debuglog.h"

#include <QProcess>

#include <cwchar>
#include <string>

#include <windows.h>

namespace {

using SetErrorModeFunction = UINT(WINAPI *)(UINT);
using GetVolumeInformationWFunction = BOOL(WINAPI *)(LPCWSTR, LPWSTR, DWORD, LPDWORD, LPDWORD, LPDWORD, LPWSTR, DWORD);
using GetVolumeInformationAFunction = BOOL(WINAPI *)(LPCSTR, LPSTR, DWORD, LPDWORD, LPDWORD, LPDWORD, LPSTR, DWORD);

// Room in characters for the label and file-system buffers, and the bound when measuring the
// label.
constexpr DWORD NameRoom = 256;
constexpr UINT FailCriticalErrors = 1;

HMODULE kernel32()
{
    return GetModuleHandleW(L"Kernel32");
}

// Bound by name at each call; a missing function is fatal, as nothing could
// stand in for it.
template <typename Function>
Function kernel32Function(const char *name)
{
    const FARPROC function = GetProcAddress(kernel32(), name);
    if (!function)
        qFatal("Function %s not found in Kernel32", name);
    return reinterpret_cast<Function>(reinterpret_cast<void *>(function));
}

} // namespace

QString WindowsOperations::GetVolumeName(const Volume &volume)
{
    const QString root = WindowsCommands::driveRoot(volume.rootPath);
    DWORD serialNumber = 0, maximumComponentLength = 0, fileSystemFlags = 0;
    // The call's result is not looked at: a failed call leaves the name empty.
    if (GetProcAddress(kernel32(), "GetVolumeInformationW")) {
        const std::wstring rootPath = root.toStdWString();
        wchar_t name[NameRoom] = {};
        wchar_t fileSystem[NameRoom] = {};
        kernel32Function<GetVolumeInformationWFunction>("GetVolumeInformationW")(
            rootPath.c_str(), name, NameRoom, &serialNumber, &maximumComponentLength, &fileSystemFlags, fileSystem,
            NameRoom);
        // wcsnlen stops at NameRoom, so a buffer with no terminator still yields at most 256
        // characters.
        return QString::fromWCharArray(name, int(wcsnlen(name, NameRoom)));
    }
    // Without the wide function the label is read through the ANSI form and converted with the
    // local 8-bit encoding.
    const QByteArray rootPath = root.toLocal8Bit();
    char name[NameRoom] = {};
    char fileSystem[NameRoom] = {};
    kernel32Function<GetVolumeInformationAFunction>("GetVolumeInformationA")(rootPath.constData(), name, NameRoom,
                                                                             &serialNumber, &maximumComponentLength,
                                                                             &fileSystemFlags, fileSystem, NameRoom);
    return QString::fromLocal8Bit(name, qsizetype(qstrnlen(name, NameRoom)));
}

void WindowsOperations::beginVolumeScan()
{
    // SetErrorMode returns the replaced mode; with critical errors failed, a drive without a
    // medium fails quietly instead of raising a system dialog.
    m_previousErrorMode = kernel32Function<SetErrorModeFunction>("SetErrorMode")(FailCriticalErrors);
}

void WindowsOperations::endVolumeScan()
{
    kernel32Function<SetErrorModeFunction>("SetErrorMode")(m_previousErrorMode);
}

Processes::Result WindowsOperations::copyFirmware(const QString &sourcePath, const Volume &volume)
{
    // copy is built into the command interpreter, which must get the command
    // line as it stands: the quotes around the source are its own.
    const QString commandLine =
        WindowsCommands::copyCommandLine(sourcePath, WindowsCommands::driveRoot(volume.rootPath));
    debugLog(QStringLiteral("Command: ") + commandLine);
    QProcess process;
    // Merged channels put the command's error text into the same output the wizard shows on
    // failure.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProgram(QStringLiteral("cmd.exe"));
    // /d skips the interpreter's AutoRun commands and /c runs the line then exits; native
    // arguments pass the line without Qt adding its own quoting.
    process.setNativeArguments(QStringLiteral("/d /c ") + commandLine);
    process.start();
    Processes::Result result;
    result.started = process.waitForStarted(-1);
    if (!result.started) {
        result.output = process.errorString().toLocal8Bit();
        return result;
    }
    process.waitForFinished(-1);
    result.output = process.readAll();
    // A crashed interpreter reports -1 rather than an exit code it never set.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

Processes::Result WindowsOperations::eject(const Volume &volume)
{
    return WindowsCommands::eject(WindowsCommands::driveRoot(volume.rootPath)).run();
}
