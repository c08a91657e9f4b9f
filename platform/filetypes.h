#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct FileType
{
    QString name;
    QStringList extensions; // without the dot, compared without regard to case
};

// The document types the program has registered. A file's type is decided by
// the text after the last dot of its name: "Track.MP3" is an "mp3 File" and
// "take.1.tvq" a "TVQ File"; a name without a dot, or ending in one, has none.
namespace FileTypes {

void add(const FileType &type);
const QList<FileType> &registered();
void clear();

// The name of the registered type whose extension the file name bears, or an
// empty string.
QString typeNameOf(const QString &fileName);

// The first extension of the named type, or an empty string.
QString extensionOf(const QString &typeName);

// A file dialog filter for the named types: "TVQ File (*.tvq)".
QString dialogFilter(const QStringList &typeNames);

} // namespace FileTypes
