#pragma once

#include "platform/volumes.h"

// A volume list the test edits; the volumes are usually temporary folders.
class FakeVolumes final : public Volumes
{
public:
    QList<Volume> volumes;

    QList<Volume> mounted() const override { return volumes; }
};
