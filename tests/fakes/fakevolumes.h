#pragma once

#include "platform/volumes.h"

#include <functional>

// A volume list the test edits; the volumes are usually temporary folders.
class FakeVolumes final : public Volumes
{
public:
    QList<Volume> volumes;
    // Runs before every read, on the reader's thread, so that a test can
    // mount or unmount volumes between two reads of one walk.
    std::function<void()> beforeRead;

    QList<Volume> mounted() const override
    {
        if (beforeRead)
            beforeRead();
        return volumes;
    }
};
