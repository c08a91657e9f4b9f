#pragma once

#include <QList>
#include <QString>

struct Volume
{
    QString rootPath;
    QString label;
    QString device;
    bool removable = false;

    bool operator==(const Volume &) const = default;
};

// The mounted volumes, in a stable order; the first is the system volume.
class Volumes
{
public:
    virtual ~Volumes() = default;
    virtual QList<Volume> mounted() const = 0;
};
