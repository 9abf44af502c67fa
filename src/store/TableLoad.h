#pragma once

#include "models/StoredFields.h"
#include "store/RecordBlocks.h"
#include "store/SqlColumns.h"
#include "store/TableBase.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace tallowmere {

// The reading of one table's rows, in parts by rowid that may each be read on a thread and a
// connection of their own, until the table takes the records and their links are restored.
template <class R> class TableLoad {
public:
    TableLoad() = default;
    TableLoad(const TableLoad&) = delete;
    TableLoad& operator=(const TableLoad&) = delete;
    // A load stopped or failed before its parts joined the table.
    ~TableLoad() {
        for (Part& part : m_parts) {
            for (R* record : part.records) {
                part.blocks.destroy(record);
            }
        }
    }

    // Divides the rows of `table` into parts of about `rowsPerPart` rows, at most `mostParts`, reading
    // the `stored` fields it has columns for; returns how many parts there are (none when the table
    // does not exist yet).
    std::size_t plan(SQLite::Database& database, const QString& table,
                     const std::vector<const FieldDeclaration<R>*>& stored, std::size_t rowsPerPart,
                     std::size_t mostParts) {
        const QSet<QString> columns = existingColumns(database, table);
        if (columns.isEmpty()) {
            return 0;
        }
        m_read.clear();
        QStringList names;
        for (const auto* field : stored) {
            if (hasColumn(columns, field->name())) {
                m_read.push_back(field);
                names << quotedName(field->name());
            }
        }
        m_select = QStringLiteral("SELECT %1 FROM %2").arg(names.join(u','), quotedName(table));
        const qint64 largest = largestRowId(database, table);
        m_plannedRows = largest > 0 && largest <= 100'000'000 ? std::size_t(largest) : 0;
        const std::size_t parts = std::clamp<std::size_t>(m_plannedRows / rowsPerPart + 1, 1, mostParts);
        m_parts = std::vector<Part>(parts);
        // The rowids are split evenly; the first part also takes rowids below 1, the last those above
        // the largest seen now.
        for (std::size_t i = 0; i < parts; ++i) {
            Part& part = m_parts[i];
            part.after = i == 0 ? std::nullopt : m_parts[i - 1].upTo;
            part.upTo =
                i + 1 == parts ? std::nullopt : std::optional(qint64(m_plannedRows * (i + 1) / parts));
            part.rows = m_plannedRows * (i + 1) / parts - m_plannedRows * i / parts;
        }
        return parts;
    }

    // About how many rows the table had when its load was planned.
    std::size_t plannedRows() const { return m_plannedRows; }

    void readPart(SQLite::Database& database, std::size_t index) {
        Part& part = m_parts[index];
        part.blocks.expect(part.rows);
        part.records.reserve(part.rows);
        // At least one related id per row and stored relationship; growing these copies them.
        const std::size_t links =
            part.rows * std::size_t(std::count_if(m_read.begin(), m_read.end(),
                                                  [](const auto* field) { return field->isRelationship(); }));
        part.links.reserve(links);
        part.linkIds.reserve(links);
        QStringList conditions;
        if (part.after) {
            conditions << QStringLiteral("rowid > %1").arg(*part.after);
        }
        if (part.upTo) {
            conditions << QStringLiteral("rowid <= %1").arg(*part.upTo);
        }
        const QString where = conditions.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        RowCursor rows(database, m_select + where + QStringLiteral(" ORDER BY rowid"));
        while (rows.next()) {
            R* record = part.blocks.make();
            part.records.push_back(record);
            for (int i = 0; i < int(m_read.size()); ++i) {
                const FieldDeclaration<R>& field = *m_read[std::size_t(i)];
                if (!field.isRelationship()) {
                    static_cast<const AttributeDeclaration<R>&>(field).setValue(*record,
                                                                                rows.value(i, field.kind()));
                } else if (!rows.isNull(i)) {
                    const std::size_t first = part.linkIds.size();
                    const std::size_t count = rows.appendIds(i, part.linkIds);
                    part.links.push_back(
                        {record, static_cast<const RelationshipDeclaration<R>*>(&field), first, count});
                }
            }
        }
    }

    // Once every part has been read: hands each record, part by part in rowid order, to `keep`, which
    // answers whether the table took it; a record not taken is destroyed and its links are dropped.
    // The parts' blocks join `blocks`.
    template <class Keep> void join(RecordBlocks<R>& blocks, Keep keep) {
        for (Part& part : m_parts) {
            auto link = part.links.begin();
            for (R* record : part.records) {
                const bool kept = keep(record);
                for (; link != part.links.end() && link->record == record; ++link) {
                    if (!kept) {
                        link->record = nullptr;
                    }
                }
                if (!kept) {
                    part.blocks.destroy(record);
                }
            }
            part.records = {};
            blocks.adopt(std::move(part.blocks));
        }
        m_read = {};
        m_select = {};
    }

    // Resolves the related ids read, then lets go of them.
    void restoreRelationships(RelationshipUpkeep& finder) {
        for (const Part& part : m_parts) {
            for (const auto& link : part.links) {
                if (link.record) {
                    link.field->restore(*link.record, std::span(part.linkIds).subspan(link.first, link.count),
                                        finder);
                }
            }
        }
        m_parts = std::vector<Part>();
    }

private:
    struct StoredLink {
        R* record; // none when the row was dropped
        const RelationshipDeclaration<R>* field;
        std::size_t first; // the related ids in the part's linkIds
        std::size_t count;
    };
    // The rows with rowid in (after, upTo], until they join the table.
    struct Part {
        std::optional<qint64> after;
        std::optional<qint64> upTo;
        std::size_t rows = 0; // expected
        RecordBlocks<R> blocks;
        std::vector<R*> records;
        std::vector<StoredLink> links;
        std::vector<QUuid> linkIds;
    };

    std::vector<const FieldDeclaration<R>*> m_read; // the stored fields the table has columns for
    QString m_select;
    std::size_t m_plannedRows = 0;
    std::vector<Part> m_parts;
};

} // namespace tallowmere
