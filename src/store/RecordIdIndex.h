#pragma once

#include "store/TaggedRecordTable.h"

#include <QUuid>

#include <cstring>

namespace tallowmere {

// The records of one type by id (see TaggedRecordTable).
template <class R> class RecordIdIndex {
public:
    std::size_t size() const { return m_table.size(); }

    R* find(const QUuid& id) const {
        return m_table.find(hashOf(id), [&id](const R& record) { return record.id == id; });
    }

    // Adds the record unless a record with its id is already there; returns that record, or none.
    R* insert(R* record) {
        const QUuid& id = record->id;
        return m_table.insert(record, hashOf(id), [&id](const R& held) { return held.id == id; });
    }

    void remove(const R* record) { m_table.remove(record, hashOf(record->id)); }

    void reserve(std::size_t count) { m_table.reserve(count); }

private:
    // Stored ids are random, but one written by hand may differ from the next in one digit: every
    // bit is mixed in.
    static std::uint64_t hashOf(const QUuid& id) {
        std::uint64_t halves[2];
        static_assert(sizeof(QUuid) == sizeof halves);
        std::memcpy(halves, &id, sizeof halves);
        return mixedBits(halves[0] ^ mixedBits(halves[1]));
    }
    struct IdHash {
        std::uint64_t hash(const R& record) const { return hashOf(record.id); }
    };

    TaggedRecordTable<R, IdHash> m_table;
};

} // namespace tallowmere
