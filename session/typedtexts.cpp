/*
 * Keeps typed texts in a map of rows to maps of fields, so lookups, erasures and reorderings go by
 * row first. A row whose last text goes is removed, which keeps rowHasTexts exact.
 */
#include "session/typedtexts.h"

const QString *TypedTexts::find(int row, int field) const
{
    const auto texts = m_rows.find(row);
    if (texts == m_rows.end())
        return nullptr;
    const auto text = texts->second.find(field);
    // The pointer stays valid only until the maps change.
    return text == texts->second.end() ? nullptr : &text->second;
}

void TypedTexts::erase(int row, int field)
{
    const auto texts = m_rows.find(row);
    if (texts == m_rows.end())
        return;
    texts->second.erase(field);
    if (texts->second.empty())
        m_rows.erase(texts);
}

void TypedTexts::rearrange(const QList<int> &sources)
{
    if (m_rows.empty())
        return;
    std::map<int, std::map<int, QString>> rearranged;
    // Rows past the end of sources lose their texts, and a source named twice gives its texts to
    // each row that names it.
    for (qsizetype row = 0; row < sources.size(); ++row) {
        if (const auto texts = m_rows.find(sources[row]); texts != m_rows.end())
            rearranged[int(row)] = texts->second;
    }
    m_rows = std::move(rearranged);
}

void TypedTexts::eraseIf(const std::function<bool(int, int, const QString &)> &drop)
{
    for (auto row = m_rows.begin(); row != m_rows.end();) {
        std::erase_if(row->second, [&](const auto &entry) { return drop(row->first, entry.first, entry.second); });
        // erase hands back the next row, so the loop never steps on from an erased iterator.
        row = row->second.empty() ? m_rows.erase(row) : std::next(row);
    }
}
