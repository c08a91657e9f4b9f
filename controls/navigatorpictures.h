#pragma once

#include "platform/pictures.h"

// The navigator buttons' pictures, each loaded on first use and kept for the
// run; a picture that failed to load is looked for again on the next call.
Picture FirstIcon();
Picture PrevIcon();
Picture NextIcon();
Picture LastIcon();

// Forgets every kept picture (between tests).
void clearNavigatorPictures();
