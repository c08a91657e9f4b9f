#pragma once

#include "session/imagedelta.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The undo steps of a document, newest last, without limit: each the
// session as it was before an edit (its image and its file), held as what
// the edit changed.
class UndoHistory
{
public:
    struct Snapshot
    {
        QByteArray image;
        QString filePath;
    };

    bool isEmpty() const { return m_steps.empty(); }
    int size() const { return int(m_steps.size()); }

    // An edit turned earlier into current.
    void push(const QByteArray &earlier, const QString &earlierPath, const QByteArray &current);
    // Another file replaces current: the newest step keeps the image it
    // leads back from.
    void detachFrom(const QByteArray &current);
    // The newest step's session, taken off; current is the image it leads
    // back from unless the step was detached.
    Snapshot pop(const QByteArray &current);
    // The newest step's image, left where it is.
    QByteArray newestImage(const QByteArray &current) const;

    // Bytes the steps hold.
    qsizetype cost() const;

private:
    struct Step
    {
        ImageDelta delta;
        QString earlierPath;
        QByteArray detachedCurrent; // the later image, kept when another file took its place
    };

    const QByteArray &laterImageOf(const Step &step, const QByteArray &current) const;

    std::vector<Step> m_steps;
};
