/*
 * Keeps one function-local static CachedPicture per navigator button, each built from its file
 * name on first call. The public getters return that picture's get(), and clearNavigatorPictures
 * clears all four.
 */
#include "controls/navigatorpictures.h"

namespace {

CachedPicture &first()
{
    static CachedPicture p({QStringLiteral("FirstIcon.png")});
    return p;
}
CachedPicture &prev()
{
    static CachedPicture p({QStringLiteral("PrevIcon.png")});
    return p;
}
CachedPicture &next()
{
    static CachedPicture p({QStringLiteral("NextIcon.png")});
    return p;
}
CachedPicture &last()
{
    static CachedPicture p({QStringLiteral("LastIcon.png")});
    return p;
}

} // namespace

Picture FirstIcon()
{
    return first().get();
}
Picture PrevIcon()
{
    return prev().get();
}
Picture NextIcon()
{
    return next().get();
}
Picture LastIcon()
{
    return last().get();
}

void clearNavigatorPictures()
{
    // Calling the accessors here first builds any picture not yet made.
    for (CachedPicture *p : {&first(), &prev(), &next(), &last()})
        p->clear();
}
