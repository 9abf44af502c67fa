#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tallowmere {

// Every bit of `bits` mixed into every bit of the result, so that keys differing in one digit land
// far apart.
inline std::uint64_t mixedBits(std::uint64_t bits) {
    bits ^= bits >> 33;
    bits *= 0xff51afd7ed558ccdULL;
    bits ^= bits >> 33;
    bits *= 0xc4ceb9fe1a85ec53ULL;
    return bits ^ bits >> 33;
}

// Records found by a key they hold, at nine bytes a place: each place holds a pointer to a record,
// whose key is read from the record itself, and one byte of the key's hash, so that a search reads
// only the records that may match. `KeyHash` gives a record's hash (`hash(const R&)`); the caller
// hands the hash of a key it looks for. Open addressing with linear probing; removal moves the records
// behind the freed place back, so no place is ever marked as deleted. A table reserved for a known
// number of records takes just the places it needs, not the next power of two.
template <class R, class KeyHash> class TaggedRecordTable {
public:
    explicit TaggedRecordTable(KeyHash keyHash = {}) : m_keyHash(std::move(keyHash)) {}

    std::size_t size() const { return m_size; }
    const KeyHash& keyHash() const { return m_keyHash; }

    // The first record under `hash` for which `matches(record)` holds, or none.
    template <class Matches> R* find(std::uint64_t hash, Matches matches) const {
        if (m_size == 0) {
            return nullptr;
        }
        return m_records[placeFor(hash, matches)];
    }

    // Puts `record` under `hash`, unless a record for which `matches` holds is there: then that record
    // is returned and, when `replace` is set, `record` takes its place.
    template <class Matches> R* insert(R* record, std::uint64_t hash, Matches matches, bool replace = false) {
        if ((m_size + 1) * 10 > m_records.size() * 7) {
            grow(std::max(m_size + 1, m_size * 2));
        }
        const std::size_t place = placeFor(hash, matches);
        if (R* found = m_records[place]) {
            if (replace) {
                m_records[place] = record;
            }
            return found;
        }
        m_records[place] = record;
        m_tags[place] = tagOf(hash);
        ++m_size;
        return nullptr;
    }

    // Takes `record` out, found under `hash`. Nothing happens when it is not there.
    void remove(const R* record, std::uint64_t hash) {
        if (m_size == 0) {
            return;
        }
        std::size_t place = placeOf(hash);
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
            const std::size_t wanted = home(*m_records[later]);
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
    // The place holding a match, or the empty place that ends the search.
    template <class Matches> std::size_t placeFor(std::uint64_t hash, Matches& matches) const {
        const std::uint8_t tag = tagOf(hash);
        std::size_t place = placeOf(hash);
        for (; m_records[place]; place = next(place)) {
            if (m_tags[place] == tag && matches(*m_records[place])) {
                break;
            }
        }
        return place;
    }

    // The high bits of the hash choose the place, the low byte is the tag.
    std::size_t placeOf(std::uint64_t hash) const {
        return std::size_t((static_cast<unsigned __int128>(hash) * m_records.size()) >> 64);
    }
    std::size_t home(const R& record) const { return placeOf(m_keyHash.hash(record)); }
    static std::uint8_t tagOf(std::uint64_t hash) { return std::uint8_t(hash); }
    std::size_t next(std::size_t place) const { return place + 1 == m_records.size() ? 0 : place + 1; }
    // How many places on from `from` to `to`, going round the end.
    std::size_t distance(std::size_t from, std::size_t to) const {
        return to >= from ? to - from : to + m_records.size() - from;
    }

    void grow(std::size_t count) {
        const std::size_t places = std::max<std::size_t>(16, count * 10 / 7 + 1);
        std::vector<R*> records(places, nullptr);
        std::vector<std::uint8_t> tags(places, 0);
        records.swap(m_records);
        tags.swap(m_tags);
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i]) {
                std::size_t place = home(*records[i]);
                while (m_records[place]) {
                    place = next(place);
                }
                m_records[place] = records[i];
                m_tags[place] = tags[i];
            }
        }
    }

    KeyHash m_keyHash;
    std::vector<R*> m_records;
    std::vector<std::uint8_t> m_tags;
    std::size_t m_size = 0;
};

} // namespace tallowmere
