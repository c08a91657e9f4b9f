#pragma once

#include <QLibrary>
#include <QString>

#include <cstddef>
#include <optional>

// The media-analysis library that reports audio durations. It is bound by
// name at run time, so the editor also runs where it is not installed; then
// every query fails.
class MediaInfoLibrary
{
public:
    // Binds the library file once; a missing file or function leaves it unbound.
    explicit MediaInfoLibrary(const QString &fileName);
    MediaInfoLibrary(const MediaInfoLibrary &) = delete;
    MediaInfoLibrary &operator=(const MediaInfoLibrary &) = delete;

    // The platform's library, bound on first use.
    static MediaInfoLibrary &shared();
    static QString platformFileName();

    bool isBound() const { return m_bound; }

    // The general stream's duration in milliseconds as the library writes it
    // (empty when the file has none). Nothing when the library is not bound,
    // cannot open the file or refuses the report.
    std::optional<QString> generalDuration(const QString &nativePath);

private:
    using Handle = void *;
    using NewFn = Handle (*)();
    using DeleteFn = void (*)(Handle);
    using OpenFn = std::size_t (*)(Handle, const wchar_t *);
    using OptionFn = const wchar_t *(*)(Handle, const wchar_t *, const wchar_t *);
    using InformFn = const wchar_t *(*)(Handle, std::size_t);
    using CloseFn = void (*)(Handle);

    bool bind();

    QLibrary m_library;
    NewFn m_new = nullptr;
    DeleteFn m_delete = nullptr;
    OpenFn m_open = nullptr;
    OptionFn m_option = nullptr;
    InformFn m_inform = nullptr;
    CloseFn m_close = nullptr;
    bool m_bound = false;
};
