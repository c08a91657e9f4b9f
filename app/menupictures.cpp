/*
 * Keeps one CachedPicture per menu item as a function-local static, built on first use, and each
 * public accessor returns its get(). menuPictures() pairs each item name with its accessor for the
 * main window, and clearMenuPictures() calls clear() on every cache. The three caches made with an
 * empty list name no file.
 */
#include "app/menupictures.h"

namespace {

CachedPicture &fileNew()
{
    static CachedPicture p({QStringLiteral("FileNewIcon.png")});
    return p;
}
CachedPicture &fileOpen()
{
    // An empty list: this cache names no picture file, as with FileSave and EditUndo.
    static CachedPicture p({});
    return p;
}
CachedPicture &fileSave()
{
    static CachedPicture p({});
    return p;
}
CachedPicture &editUndo()
{
    static CachedPicture p({});
    return p;
}
CachedPicture &editCut()
{
    static CachedPicture p({QStringLiteral("EditCutIcon.png")});
    return p;
}
CachedPicture &editCopy()
{
    static CachedPicture p({QStringLiteral("EditCopyIcon.png")});
    return p;
}
CachedPicture &editPaste()
{
    static CachedPicture p({QStringLiteral("EditPasteIcon.png")});
    return p;
}
CachedPicture &editAdd()
{
    static CachedPicture p({QStringLiteral("EditAddIcon.png")});
    return p;
}
CachedPicture &editClear()
{
    static CachedPicture p({QStringLiteral("EditClearIcon.png")});
    return p;
}
CachedPicture &editSelectAll()
{
    static CachedPicture p({QStringLiteral("EditSelectAllIcon.png")});
    return p;
}

} // namespace

Picture FileNewIcon()
{
    return fileNew().get();
}
Picture FileOpenIcon()
{
    return fileOpen().get();
}
Picture FileSaveIcon()
{
    return fileSave().get();
}
Picture EditUndoIcon()
{
    return editUndo().get();
}
Picture EditCutIcon()
{
    return editCut().get();
}
Picture EditCopyIcon()
{
    return editCopy().get();
}
Picture EditPasteIcon()
{
    return editPaste().get();
}
Picture EditAddIcon()
{
    return editAdd().get();
}
Picture EditClearIcon()
{
    return editClear().get();
}
Picture EditSelectAllIcon()
{
    return editSelectAll().get();
}

const std::array<MenuPicture, 10> &menuPictures()
{
    // The names must match the objectNames MainMenuBar gives its items, such as FileNew, since
    // items are found by name.
    static const std::array<MenuPicture, 10> table{{
        {"FileNew", FileNewIcon},
        {"FileOpen", FileOpenIcon},
        {"FileSave", FileSaveIcon},
        {"EditUndo", EditUndoIcon},
        {"EditCut", EditCutIcon},
        {"EditCopy", EditCopyIcon},
        {"EditPaste", EditPasteIcon},
        {"EditAdd", EditAddIcon},
        {"EditClear", EditClearIcon},
        {"EditSelectAll", EditSelectAllIcon},
    }};
    return table;
}

void clearMenuPictures()
{
    // This list must name every cache above; one left out would keep its picture across tests.
    for (CachedPicture *p : {&fileNew(), &fileOpen(), &fileSave(), &editUndo(), &editCut(), &editCopy(), &editPaste(),
                             &editAdd(), &editClear(), &editSelectAll()})
        p->clear();
}
