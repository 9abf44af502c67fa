#pragma once

#include <QUuid>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tallowmere {

// The records of one type by id, at nine bytes a place: each place holds a pointer to a record,
// whose id is read from the record itself, and one byte of the id's hash, so that a search reads only
// the records that may match. Open addressing with linear probing; removal moves the records behind
// the freed place back, so no place is ever marked as deleted. A table reserved for a known number of
// records (a load) takes just the places it needs, not the next power of two.
template <class R> class RecordIdIndex {
public:
    std::size_t size() const { return m_size; }

    R* find(const QUuid& id) const {
        if (m_size == 0) {
            return nullptr;
        }
        const std::uint64_t hash = hashOf(id);
        const std::uint8_t tag = tagOf(hash);
        for (std::size_t place = placeOf(hash);; place = next(place)) {
            R* record = m_records[place];
            if (!record || (m_tags[place] == tag && record->id == id)) {
                return record;
            }
        }
    }

    // Adds the record unless a record with its id is already there; returns that record, or none.
    R* insert(R* record) {
        if ((m_size + 1) * 10 > m_records.size() * 7) {
            grow(std::max(m_size + 1, m_size * 2));
        }
        const std::uint64_t hash = hashOf(record->id);
        const std::uint8_t tag = tagOf(hash);
        std::size_t place = placeOf(hash);
        for (; m_records[place]; place = next(place)) {
            if (m_tags[place] == tag && m_records[place]->id == record->id) {
                return m_records[place];
            }
        }
        m_records[place] = record;
        m_tags[place] = tag;
        ++m_size;
        return nullptr;
    }

    void remove(const R* record) {
        if (m_size == 0) {
            return;
        }
        std::size_t place = home(record->id);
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
            const std::size_t wanted = home(m_records[later]->id);
            if (distance(wanted, later) >= distance(gap, later)) {
                m_records[gap] = m_records[later];
                m_tags[gap] = m_tags[later];
                gap = later;
            }
        }
        m_records[gap] = nullptr;
        --m_size;
    }

    void reserve(std::size_t count) {
        if (count * 10 > m_records.size() * 7) {
            grow(count);
        }
    }

private:
    // The high bits of the hash choose the place, the low byte is the tag.
    std::size_t placeOf(std::uint64_t hash) const {
        return std::size_t((static_cast<unsigned __int128>(hash) * m_records.size()) >> 64);
    }
    std::size_t home(const QUuid& id) const { return placeOf(hashOf(id)); }
    static std::uint8_t tagOf(std::uint64_t hash) { return std::uint8_t(hash); }
    std::size_t next(std::size_t place) const { return place + 1 == m_records.size() ? 0 : place + 1; }
    // How many places on from `from` to `to`, going round the end.
    std::size_t distance(std::size_t from, std::size_t to) const {
        return to >= from ? to - from : to + m_records.size() - from;
    }

    // Stored ids are random, but one written by hand may differ from the next in one digit: every
    // bit is mixed in.
    static std::uint64_t hashOf(const QUuid& id) {
        std::uint64_t halves[2];
        static_assert(sizeof(QUuid) == sizeof halves);
        std::memcpy(halves, &id, sizeof halves);
        return mixed(halves[0] ^ mixed(halves[1]));
    }
    static std::uint64_t mixed(std::uint64_t bits) {
        bits ^= bits >> 33;
        bits *= 0xff51afd7ed558ccdULL;
        bits ^= bits >> 33;
        bits *= 0xc4ceb9fe1a85ec53ULL;
        return bits ^ bits >> 33;
    }

    void grow(std::size_t count) {
        const std::size_t places = std::max<std::size_t>(16, count * 10 / 7 + 1);
        std::vector<R*> records(places, nullptr);
        std::vector<std::uint8_t> tags(places, 0);
        records.swap(m_records);
        tags.swap(m_tags);
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i]) {
                std::size_t place = home(records[i]->id);
                while (m_records[place]) {
                    place = next(place);
                }
                m_records[place] = records[i];
                m_tags[place] = tags[i];
            }
        }
    }

    std::vector<R*> m_records;
    std::vector<std::uint8_t> m_tags;
    std::size_t m_size = 0;
};

} // namespace tallowmere
