/*
 * Loads the media-analysis library by file name and resolves its six C functions into pointers; if
 * the file or any function is missing, the object stays unbound and every query returns nothing. A
 * query creates a handle, opens the file, sets the inform text to the general duration and reads
 * that text back.
 */
#include "device/mediainfolibrary.h"

#include <string>

namespace {

constexpr std::size_t FileOpened = 1;

QString fromWide(const wchar_t *text)
{
    // A null pointer becomes a null QString, which counts as empty in the checks below.
    return text ? QString::fromWCharArray(text) : QString();
}

} // namespace

MediaInfoLibrary::MediaInfoLibrary(const QString &fileName)
    : m_library(fileName)
{
    m_bound = bind();
}

MediaInfoLibrary &MediaInfoLibrary::shared()
{
    // Function-local static: built once, on the first call, and kept until the program exits.
    static MediaInfoLibrary library(platformFileName());
    return library;
}

QString MediaInfoLibrary::platformFileName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("MediaInfo64.dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("libmediainfo.0.dylib");
#else
    return QStringLiteral("libmediainfo.so.0");
#endif
}

bool MediaInfoLibrary::bind()
{
    if (!m_library.load())
        return false;
    m_new = reinterpret_cast<NewFn>(m_library.resolve("MediaInfo_New"));
    m_delete = reinterpret_cast<DeleteFn>(m_library.resolve("MediaInfo_Delete"));
    m_open = reinterpret_cast<OpenFn>(m_library.resolve("MediaInfo_Open"));
    m_option = reinterpret_cast<OptionFn>(m_library.resolve("MediaInfo_Option"));
    m_inform = reinterpret_cast<InformFn>(m_library.resolve("MediaInfo_Inform"));
    m_close = reinterpret_cast<CloseFn>(m_library.resolve("MediaInfo_Close"));
    return m_new && m_delete && m_open && m_option && m_inform && m_close;
}

std::optional<QString> MediaInfoLibrary::generalDuration(const QString &nativePath)
{
    if (!m_bound)
        return std::nullopt;
    const Handle handle = m_new();
    if (!handle)
        return std::nullopt;
    // Closed and released on every path, once.
    struct Release
    {
        MediaInfoLibrary &library;
        Handle handle;
        ~Release()
        {
            library.m_close(handle);
            library.m_delete(handle);
        }
    } release{*this, handle};

    // The wide copy of the path lives until the call returns. Any result other than FileOpened is
    // taken to mean the file was not opened.
    if (m_open(handle, nativePath.toStdWString().c_str()) != FileOpened)
        return std::nullopt;
    // Non-empty text from the option call is taken as a refusal of the report.
    if (!fromWide(m_option(handle, L"Inform", L"General;%Duration%")).isEmpty())
        return std::nullopt;
    return fromWide(m_inform(handle, 0));
}
