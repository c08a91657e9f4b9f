#pragma once

#include <QString>

// Opens the editor's first window and, once the event loop runs, hands the
// document given at launch (if any) to the open-document road.
void StartUp(const QString &launchDocument);
