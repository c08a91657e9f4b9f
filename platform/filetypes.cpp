/*
 * Keeps the registered file types in one function-local list that every call shares. Lookups scan
 * that list in registration order, so when two types claim the same extension, the earlier one
 * wins.
 */
#include "platform/filetypes.h"

namespace {

QList<FileType> &types()
{
    static QList<FileType> list;
    return list;
}

QStringView fileExtension(const QString &fileName)
{
    // Only the text after the last slash counts, so a dot in a folder name, as in "a.b/file",
    // gives no extension.
    const QStringView name = QStringView(fileName).mid(fileName.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // For a name ending in a dot, the view after the dot is empty.
    return dot < 0 ? QStringView() : name.mid(dot + 1);
}

} // namespace

namespace FileTypes {

void add(const FileType &type)
{
    types().append(type);
}

const QList<FileType> &registered()
{
    return types();
}

void clear()
{
    types().clear();
}

QString typeNameOf(const QString &fileName)
{
    const QStringView extension = fileExtension(fileName);
    if (extension.isEmpty())
        return {};
    for (const FileType &type : types()) {
        for (const QString &candidate : type.extensions) {
            if (extension.compare(candidate, Qt::CaseInsensitive) == 0)
                return type.name;
        }
    }
    return {};
}

QString extensionOf(const QString &typeName)
{
    for (const FileType &type : types()) {
        if (type.name == typeName)
            return type.extensions.value(0);
    }
    return {};
}

QString dialogFilter(const QStringList &typeNames)
{
    QStringList filters;
    for (const QString &typeName : typeNames) {
        // Filters follow the order of typeNames, and a name that is not registered adds no filter.
        for (const FileType &type : types()) {
            if (type.name != typeName)
                continue;
            QStringList patterns;
            for (const QString &extension : type.extensions)
                patterns << QStringLiteral("*.") + extension;
            filters << QStringLiteral("%1 (%2)").arg(type.name, patterns.join(u' '));
        }
    }
    // ";;" separates the entries of a QFileDialog filter string.
    return filters.join(QStringLiteral(";;"));
}

} // namespace FileTypes
