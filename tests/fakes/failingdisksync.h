#pragma once

// While it lives, asking the system to put a file's data on the disk fails
// with error, as on a disk that cannot take the data; before and after, the
// system answers. It stands in for the system's call in the whole test program.
class FailingDiskSync
{
public:
    explicit FailingDiskSync(int error);
    ~FailingDiskSync();
    FailingDiskSync(const FailingDiskSync &) = delete;
    FailingDiskSync &operator=(const FailingDiskSync &) = delete;

private:
    int m_previous = 0;
};
