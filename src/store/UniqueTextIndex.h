#pragma once

#include <QHash>
#include <QString>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tallowmere {

// The records of one type by the text of a unique field, at about nine bytes a record: each place
// holds a pointer to a record, whose text is read from the record itself, and one byte of the text's
// hash, so that a search reads only the records that may match. Open addressing with linear probing;
// removal moves the records behind the freed place back, so no place is ever marked as deleted.
template <class R> class UniqueTextIndex {
public:
    // `textOf` reads a record's value of the field.
    explicit UniqueTextIndex(std::function<QString(const R&)> textOf) : m_textOf(std::move(textOf)) {}

    std::size_t size() const { return m_size; }

    // The record other than `except` that holds the text, if any. `except` may be a record being
    // changed: it may already hold another text than the one it was inserted with.
    R* holder(const QString& text, const R* except = nullptr) const {
        if (m_size == 0) {
            return nullptr;
        }
        const std::uint64_t hash = hashOf(text);
        const std::uint8_t tag = tagOf(hash);
        for (std::size_t place = std::size_t(hash) & mask();; place = next(place)) {
            R* record = m_records[place];
            if (!record || (record != except && m_tags[place] == tag && m_textOf(*record) == text)) {
                return record;
            }
        }
    }

    // Makes `record` the holder of `text`, its value of the field; a record that held the same text
    // before (only ever in a damaged store) is no longer found by it.
    void insert(const QString& text, R* record) {
        if ((m_size + 1) * 8 > m_records.size() * 7) {
            grow(m_size + 1);
        }
        const std::uint64_t hash = hashOf(text);
        const std::uint8_t tag = tagOf(hash);
        std::size_t place = std::size_t(hash) & mask();
        for (; m_records[place]; place = next(place)) {
            if (m_tags[place] == tag && m_textOf(*m_records[place]) == text) {
                m_records[place] = record;
                return;
            }
        }
        m_records[place] = record;
        m_tags[place] = tag;
        ++m_size;
    }

    // Takes `record` out, found under `text`, the value it held when it was inserted (it may hold
    // another by now). Nothing happens when the record is not found under that text.
    void remove(const QString& text, const R* record) {
        if (m_size == 0) {
            return;
        }
        std::size_t place = std::size_t(hashOf(text)) & mask();
        while (m_records[place] != record) {
            if (!m_records[place]) {
                return;
            }
            place = next(place);
        }
        // Each record after the freed place that may move back (its home is not after the gap, up to
        // its own place) fills the gap, until an empty place ends the run.
        std::size_t gap = place;
        for (std::size_t later = next(place); m_records[later]; later = next(later)) {
            const std::size_t wanted = std::size_t(hashOf(m_textOf(*m_records[later]))) & mask();
            if (((later - wanted) & mask()) >= ((later - gap) & mask())) {
                m_records[gap] = m_records[later];
                m_tags[gap] = m_tags[later];
                gap = later;
            }
        }
        m_records[gap] = nullptr;
        --m_size;
    }

    void reserve(std::size_t count) {
        if (count * 8 > m_records.size() * 7) {
            grow(count);
        }
    }

private:
    std::size_t mask() const { return m_records.size() - 1; }
    std::size_t next(std::size_t place) const { return (place + 1) & mask(); }
    static std::uint8_t tagOf(std::uint64_t hash) { return std::uint8_t(hash >> 56); }
    static std::uint64_t hashOf(const QString& text) {
        // Spread over every bit: the place is taken from the low bits, the tag from the high ones.
        std::uint64_t bits = qHash(text, 0);
        bits ^= bits >> 33;
        bits *= 0xff51afd7ed558ccdULL;
        bits ^= bits >> 33;
        bits *= 0xc4ceb9fe1a85ec53ULL;
        return bits ^ bits >> 33;
    }

    void grow(std::size_t count) {
        const std::size_t places = std::bit_ceil(std::max<std::size_t>(16, count * 8 / 7 + 1));
        std::vector<R*> records(places, nullptr);
        std::vector<std::uint8_t> tags(places, 0);
        records.swap(m_records);
        tags.swap(m_tags);
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i]) {
                std::size_t place = std::size_t(hashOf(m_textOf(*records[i]))) & mask();
                while (m_records[place]) {
                    place = next(place);
                }
                m_records[place] = records[i];
                m_tags[place] = tags[i];
            }
        }
    }

    std::function<QString(const R&)> m_textOf;
    std::vector<R*> m_records;
    std::vector<std::uint8_t> m_tags;
    std::size_t m_size = 0;
};

} // namespace tallowmere
