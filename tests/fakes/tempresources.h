#pragma once

#include <QTemporaryDir>

// Points the resources folder at a fresh temporary folder while it lives.
class TempResources
{
public:
    TempResources();
    ~TempResources();
    TempResources(const TempResources &) = delete;
    TempResources &operator=(const TempResources &) = delete;

    QString path() const { return m_dir.path(); }
    // Writes a file of the given bytes into the folder and returns its path.
    QString addFile(const QString &name, const QByteArray &bytes) const;
    // Writes a small valid PNG picture.
    QString addPicture(const QString &name) const;

private:
    QTemporaryDir m_dir;
};
