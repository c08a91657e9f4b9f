#pragma once

#include <QIcon>
#include <QStringList>

#include <functional>

// A picture is an icon made from one or more files of the resources folder;
// a null icon stands for "no picture".
using Picture = QIcon;

namespace Pictures {

using Loader = std::function<Picture(const QStringList &fileNames)>;

// Makes one picture from the named files found in the resources folder (each
// a size of the same artwork); null when none of them is there.
Picture load(const QStringList &fileNames);

// Tests count or fail loads through their own loader.
void setLoader(Loader loader);
void resetLoader();

} // namespace Pictures

// A picture loaded on first use and kept for the run. A null result is not
// remembered: the next call asks the loader again.
class CachedPicture
{
public:
    explicit CachedPicture(QStringList fileNames)
        : m_fileNames(std::move(fileNames))
    {}

    Picture get();
    void clear() { m_picture = {}; }

private:
    QStringList m_fileNames;
    Picture m_picture;
};
