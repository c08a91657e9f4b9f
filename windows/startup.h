#pragma once

#include <QString>

// Opens the editor's first window and, once the event loop runs, hands the
// document given at launch (if any) to the open-document road, which opens
// sessions in the main window from then on.
void StartUp(const QString &launchDocument);
