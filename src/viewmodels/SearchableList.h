#pragma once

#include "core/TextSearch.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tallowmere {

// The records of a list screen as the owner sees them. The records are sorted, and their searched
// texts prepared, once when they or the sort change; a keystroke in the search only picks from them.
// A filter beside the search (an archive or completed switch) picks too. The owner's selection is a set
// of ids that neither the search nor the filter changes: a selected record they hide stays selected,
// is still the one acted on and shown, and its row is selected again once it is listed again.
//
//   SearchableList<Product> list(searchedTexts);
//   list.setSort([](std::vector<Product*>& products) { stableSortByLocalizedText(products, name); });
//   list.setRecords(context.fetch<Product>());
//   list.setSearchText(typed);          // list.listed() are the rows
//
// A list that knows its two orders (setRecordOrder, and the sort's order given with setSort) puts a
// few changed records in place with `replace`, without sorting or preparing the others again.
template <class R> class SearchableList {
public:
    using TextsOf = std::function<QStringList(const R&)>;
    // Sorts the records in place, stably.
    using Sort = std::function<void(std::vector<R*>&)>;
    using Filter = std::function<bool(const R&)>;
    // A strict order without ties between two records.
    using Before = std::function<bool(const R&, const R&)>;

    explicit SearchableList(TextsOf searchedTexts) : m_searchedTexts(std::move(searchedTexts)) {}

    // The records in the order a sort's ties keep.
    void setRecords(std::vector<R*> records) {
        m_records = std::move(records);
        resort();
    }
    // None keeps the records' order. `sortedBefore`, when given, is the order the sort leaves the
    // records in, its ties broken by the records' order.
    void setSort(Sort sort, Before sortedBefore = {}) {
        m_sort = std::move(sort);
        m_sortedBefore = std::move(sortedBefore);
        resort();
    }
    // The order the records are given in, for `replace`.
    void setRecordOrder(Before recordsBefore) { m_recordsBefore = std::move(recordsBefore); }

    // Takes out `removed` and the earlier places of `placed`, then puts each of `placed` (new or
    // changed records) where setRecords and the sort would put it, with its texts prepared again. Needs
    // setRecordOrder and the sort's order; many records at once are sorted with the others.
    void replace(const std::vector<R*>& placed, const std::vector<R*>& removed) {
        if (placed.empty() && removed.empty()) {
            return;
        }
        std::unordered_set<const R*> leaving(placed.begin(), placed.end());
        leaving.insert(removed.begin(), removed.end());
        std::erase_if(m_records, [&](const R* record) { return leaving.contains(record); });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_sorted.size(); ++i) {
            if (!leaving.contains(m_sorted[i])) {
                m_sorted[kept] = m_sorted[i];
                m_slots[kept] = m_slots[i];
                ++kept;
            }
        }
        m_sorted.resize(kept);
        m_slots.resize(kept);
        const auto recordsBefore = [this](const R* a, const R* b) { return m_recordsBefore(*a, *b); };
        if (placed.size() > manyRecords) {
            m_records.insert(m_records.end(), placed.begin(), placed.end());
            std::sort(m_records.begin(), m_records.end(), recordsBefore);
            resort();
            return;
        }
        const auto sortedBefore = [this](const R* a, const R* b) { return m_sortedBefore(*a, *b); };
        for (R* record : placed) {
            m_records.insert(std::lower_bound(m_records.begin(), m_records.end(), record, recordsBefore),
                             record);
            const auto at = std::lower_bound(m_sorted.begin(), m_sorted.end(), record, sortedBefore);
            m_slots.insert(m_slots.begin() + (at - m_sorted.begin()), m_searchable.size());
            m_sorted.insert(at, record);
            m_searchable.append(m_searchedTexts(*record));
        }
        if (m_searchable.size() > 2 * m_sorted.size() + manyRecords) {
            resort(); // drops the texts of earlier places
        } else {
            relist();
        }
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
        m_slots.resize(m_sorted.size());
        for (std::size_t i = 0; i < m_sorted.size(); ++i) {
            m_slots[i] = i;
            m_searchable.append(m_searchedTexts(*m_sorted[i]));
        }
        relist();
    }

    void relist() {
        m_listed.clear();
        const SearchText search(m_searchText);
        for (std::size_t i = 0; i < m_sorted.size(); ++i) {
            if ((!m_keep || m_keep(*m_sorted[i])) &&
                (m_searchText.isEmpty() || m_searchable.contains(m_slots[i], search))) {
                m_listed.push_back(m_sorted[i]);
            }
        }
    }

    // Beyond this many changed records, sorting them all costs less than placing each.
    static constexpr std::size_t manyRecords = 256;

    TextsOf m_searchedTexts;
    Sort m_sort;
    Before m_sortedBefore;
    Before m_recordsBefore;
    Filter m_keep;
    std::vector<R*> m_records;
    QString m_searchText;
    std::vector<R*> m_sorted;
    // The searched texts of the sorted records: m_sorted[i]'s are m_searchable's record m_slots[i]. A
    // replaced record's texts are added anew and its old ones left until the next sort.
    SearchIndex m_searchable;
    std::vector<std::size_t> m_slots;
    std::vector<R*> m_listed;
    QSet<QUuid> m_selectedIDs;
};

} // namespace tallowmere
