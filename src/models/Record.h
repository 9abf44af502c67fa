#pragma once

#include <QUuid>

#include <cstdint>

namespace tallowmere {

// Base of every stored record. A record belongs to at most one ModelContext, which owns it from
// insertion on; two records are equal only when they are the same object.
class Record {
public:
    virtual ~Record() = default;

    QUuid id;

    // The record's place in the order of insertion among records of its type (set by the store).
    std::int64_t insertionSequence() const { return std::int64_t(m_sequence); }
    // True once the record was removed from its context; it is freed after the change is announced.
    bool isRemoved() const { return m_removed; }

protected:
    Record() = default;
    explicit Record(QUuid id) : id(id) {}
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;

private:
    friend class RecordBookkeeping;
    // One word for both, as they are part of every record.
    std::uint64_t m_sequence : 63 = 0;
    std::uint64_t m_removed : 1 = 0;
};

// The store's access to a record's bookkeeping.
class RecordBookkeeping {
public:
    static void setSequence(Record& record, std::int64_t sequence) {
        record.m_sequence = std::uint64_t(sequence);
    }
    static void markRemoved(Record& record) { record.m_removed = true; }
    static void reset(Record& record) {
        record.m_sequence = 0;
        record.m_removed = false;
    }
};

} // namespace tallowmere
