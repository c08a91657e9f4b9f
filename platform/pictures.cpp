/*
 * Builds pictures from resource files through a replaceable loader held in one function-local
 * std::function. load always calls the current loader, and tests swap it through setLoader and
 * restore it with resetLoader. CachedPicture calls load only while its icon is null.
 */
#include "platform/pictures.h"

#include "platform/resources.h"

namespace {

Picture loadFromResources(const QStringList &fileNames)
{
    Picture picture;
    for (const QString &name : fileNames) {
        const QString path = Resources::item(name);
        // Names the resources do not resolve are skipped, so the icon stays null if none is found.
        if (!path.isEmpty())
            picture.addFile(path);
    }
    return picture;
}

Pictures::Loader &currentLoader()
{
    static Pictures::Loader loader = loadFromResources;
    return loader;
}

} // namespace

namespace Pictures {

Picture load(const QStringList &fileNames)
{
    return currentLoader()(fileNames);
}

void setLoader(Loader loader)
{
    currentLoader() = std::move(loader);
}

void resetLoader()
{
    currentLoader() = loadFromResources;
}

} // namespace Pictures

Picture CachedPicture::get()
{
    // A null icon is not cached, so each call retries until a load succeeds.
    if (m_picture.isNull())
        m_picture = Pictures::load(m_fileNames);
    return m_picture;
}
