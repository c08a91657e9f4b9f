#pragma once

#include "platform/pictures.h"

#include <array>

// The pictures of ten menu items, each loaded on first use and kept.
// FileOpenIcon, FileSaveIcon and EditUndoIcon name no file, so they give none.
Picture FileNewIcon();
Picture FileOpenIcon();
Picture FileSaveIcon();
Picture EditUndoIcon();
Picture EditCutIcon();
Picture EditCopyIcon();
Picture EditPasteIcon();
Picture EditAddIcon();
Picture EditClearIcon();
Picture EditSelectAllIcon();

struct MenuPicture
{
    const char *itemName;
    Picture (*picture)();
};

// Item name and accessor, in the order in which the main window assigns them.
const std::array<MenuPicture, 10> &menuPictures();

// Forgets every kept picture (between tests).
void clearMenuPictures();
