#pragma once

#include "core/TextSearch.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tallowmere {

// The records of a list screen as the owner sees them. The records are sorted, and their searched
// texts prepared, once when they or the sort change; a keystroke in the search only picks from them.
// A filter beside the search (an archive or completed switch) picks too. The owner's selection is a set
// of ids that outlives a search hiding its rows.
//
//   SearchableList<Product> list(searchedTexts);
//   list.setSort([](std::vector<Product*>& products) { stableSortByLocalizedText(products, name); });
//   list.setRecords(context.fetch<Product>());
//   list.setSearchText(typed);          // list.listed() are the rows
template <class R> class SearchableList {
public:
    using TextsOf = std::function<QStringList(const R&)>;
    // Sorts the records in place, stably.
    using Sort = std::function<void(std::vector<R*>&)>;
    using Filter = std::function<bool(const R&)>;

    explicit SearchableList(TextsOf searchedTexts) : m_searchedTexts(std::move(searchedTexts)) {}

    // The records in the order a sort's ties keep.
    void setRecords(std::vector<R*> records) {
        m_records = std::move(records);
        resort();
    }
    // None keeps the records' order.
    void setSort(Sort sort) {
        m_sort = std::move(sort);
        resort();
    }
    // Used as typed: a text of blanks searches too; an empty text lists every record the filter keeps.
    void setSearchText(const QString& searchText) {
        m_searchText = searchText;
        relist();
    }
    // None keeps every record.
    void setFilter(Filter keep) {
        m_keep = std::move(keep);
        relist();
    }

    const std::vector<R*>& records() const { return m_records; }
    const QString& searchText() const { return m_searchText; }
    // The sorted records that the filter keeps and whose searched texts contain the search text (letter
    // case ignored, as localizedCaseInsensitiveContains compares).
    const std::vector<R*>& listed() const { return m_listed; }

    const QSet<QUuid>& selectedIDs() const { return m_selectedIDs; }
    void setSelectedIDs(QSet<QUuid> ids) { m_selectedIDs = std::move(ids); }
    void select(const QUuid& id) { m_selectedIDs.insert(id); }
    void deselect(const QUuid& id) { m_selectedIDs.remove(id); }
    // A screen that selects one record at a time: that record's id, or none.
    void selectOnly(const std::optional<QUuid>& id) { m_selectedIDs = id ? QSet<QUuid>{*id} : QSet<QUuid>(); }
    std::optional<QUuid> selectedID() const {
        return m_selectedIDs.isEmpty() ? std::nullopt : std::optional<QUuid>(*m_selectedIDs.begin());
    }

    // The record an action acts on: the first selected one in list order, else the first selected one
    // that the search or filter hides (in the records' order); none without a selection.
    R* firstSelected() const {
        if (m_selectedIDs.isEmpty()) {
            return nullptr;
        }
        for (const std::vector<R*>* rows : {&m_listed, &m_records}) {
            for (R* record : *rows) {
                if (m_selectedIDs.contains(record->id)) {
                    return record;
                }
            }
        }
        return nullptr;
    }
    // What a detail pane shows: the first selected record, else the first listed one.
    R* shown() const {
        if (R* selected = firstSelected()) {
            return selected;
        }
        return m_listed.empty() ? nullptr : m_listed.front();
    }

private:
    // A stable sort keeps the matching records in the order sorting only them would give, so the
    // search can pick from the records sorted once.
    void resort() {
        m_sorted = m_records;
        if (m_sort) {
            m_sort(m_sorted);
        }
        m_searchable.clear();
        m_searchable.reserve(m_sorted.size());
        for (const R* record : m_sorted) {
            m_searchable.append(m_searchedTexts(*record));
        }
        relist();
    }

    void relist() {
        m_listed.clear();
        const SearchText search(m_searchText);
        for (std::size_t i = 0; i < m_sorted.size(); ++i) {
            if ((!m_keep || m_keep(*m_sorted[i])) &&
                (m_searchText.isEmpty() || m_searchable.contains(i, search))) {
                m_listed.push_back(m_sorted[i]);
            }
        }
    }

    TextsOf m_searchedTexts;
    Sort m_sort;
    Filter m_keep;
    std::vector<R*> m_records;
    QString m_searchText;
    std::vector<R*> m_sorted;
    SearchIndex m_searchable; // of the sorted records, in the same order
    std::vector<R*> m_listed;
    QSet<QUuid> m_selectedIDs;
};

} // namespace tallowmere
