#pragma once

#include "store/TaggedRecordTable.h"

#include <QHash>
#include <QString>

#include <functional>

namespace tallowmere {

// The records of one type by the text of a unique field (see TaggedRecordTable).
template <class R> class UniqueTextIndex {
public:
    // `textOf` reads a record's value of the field.
    explicit UniqueTextIndex(std::function<QString(const R&)> textOf)
        : m_table(TextHash{std::move(textOf)}) {}

    std::size_t size() const { return m_table.size(); }

    // The record other than `except` that holds the text, if any. `except` may be a record being
    // changed: it may already hold another text than the one it was inserted with.
    R* holder(const QString& text, const R* except = nullptr) const {
        return m_table.find(hashOf(text),
                            [&](const R& record) { return &record != except && holds(record, text); });
    }

    // Makes `record` the holder of `text`, its value of the field; a record that held the same text
    // before (only ever in a damaged store) is no longer found by it.
    void insert(const QString& text, R* record) {
        m_table.insert(
            record, hashOf(text), [&](const R& held) { return holds(held, text); }, true);
    }

    // Takes `record` out, found under `text`, the value it held when it was inserted (it may hold
    // another by now). Nothing happens when the record is not found under that text.
    void remove(const QString& text, const R* record) { m_table.remove(record, hashOf(text)); }

    void reserve(std::size_t count) { m_table.reserve(count); }

private:
    static std::uint64_t hashOf(const QString& text) { return mixedBits(qHash(text, 0)); }
    struct TextHash {
        std::function<QString(const R&)> textOf;
        std::uint64_t hash(const R& record) const { return hashOf(textOf(record)); }
    };
    bool holds(const R& record, const QString& text) const {
        return m_table.keyHash().textOf(record) == text;
    }

    TaggedRecordTable<R, TextHash> m_table;
};

} // namespace tallowmere
