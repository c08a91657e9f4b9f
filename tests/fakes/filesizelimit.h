#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, no file this process writes can grow past the limit, as
// on a full disk: writes beyond it fail (with EFBIG) instead of raising the
// signal that would end the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
