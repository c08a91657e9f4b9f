#pragma once

#include <QtGlobal>

class CustomListBox;

// Stretches every segment time of the grid's session so that the session
// lasts length seconds, in one rebuild, so one undo takes back the whole
// rescale. An open cell edit is committed first, as Return commits it. A segment whose scaled time would not fit its field keeps its
// time and is left selected; every other row ends deselected. A session
// shorter than one second, or a grid without a Time column, is left as it is.
void ScaleSegTime(quint16 length, CustomListBox &grid);
