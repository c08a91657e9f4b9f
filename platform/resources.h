#pragma once

#include <QString>

// The program's resources folder: "<executable name> Resources" beside the
// executable, else "Resources" beside it. Tests point it elsewhere.
namespace Resources {

QString folder();
void setFolder(const QString &path);
// Back to the folder beside the executable.
void resetFolder();

// Path of the named file or folder inside the resources folder, or an empty
// string when there is no such item.
QString item(const QString &name);

} // namespace Resources
