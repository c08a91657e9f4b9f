/*
 * Records each edit as a delta that rebuilds the earlier image from the later one. The later image
 * is normally the document's current one, passed in at each call. It is copied into the newest
 * step only when detachFrom reports that another file replaced it.
 */
#include "session/undohistory.h"

void UndoHistory::push(const QByteArray &earlier, const QString &earlierPath, const QByteArray &current)
{
    m_steps.push_back({ImageDelta::between(earlier, current), earlierPath, {}});
}

void UndoHistory::detachFrom(const QByteArray &current)
{
    // Only the newest step is detached, and only once, so a second replacement leaves the first
    // image in place.
    if (!m_steps.empty() && m_steps.back().detachedCurrent.isNull())
        m_steps.back().detachedCurrent = current;
}

const QByteArray &UndoHistory::laterImageOf(const Step &step, const QByteArray &current) const
{
    return step.detachedCurrent.isNull() ? current : step.detachedCurrent;
}

UndoHistory::Snapshot UndoHistory::pop(const QByteArray &current)
{
    // The history must not be empty here.
    Step step = std::move(m_steps.back());
    m_steps.pop_back();
    return {step.delta.restore(laterImageOf(step, current)), step.earlierPath};
}

QByteArray UndoHistory::newestImage(const QByteArray &current) const
{
    if (m_steps.empty())
        return {};
    return m_steps.back().delta.restore(laterImageOf(m_steps.back(), current));
}

qsizetype UndoHistory::cost() const
{
    qsizetype bytes = 0;
    for (const Step &step : m_steps)
        bytes += step.delta.cost() + step.detachedCurrent.size();
    return bytes;
}
