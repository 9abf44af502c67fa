#pragma once

#include <QUuid>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tallowmere {

// The records of one type by id: one pointer a place, the id read from the record itself, so that
// a large table's index costs a few bytes a record. Open addressing with linear probing; removal
// moves the records behind a freed place back, so no place is ever marked as deleted.
template <class R> class RecordIdIndex {
public:
    std::size_t size() const { return m_size; }

    R* find(const QUuid& id) const {
        if (m_size == 0) {
            return nullptr;
        }
        for (std::size_t place = home(id);; place = next(place)) {
            R* record = m_places[place];
            if (!record || record->id == id) {
                return record;
            }
        }
    }

    // Adds the record unless a record with its id is already there; returns that record, or none.
    R* insert(R* record) {
        if ((m_size + 1) * 8 > m_places.size() * 7) {
            grow(m_size + 1);
        }
        std::size_t place = home(record->id);
        for (; m_places[place]; place = next(place)) {
            if (m_places[place]->id == record->id) {
                return m_places[place];
            }
        }
        m_places[place] = record;
        ++m_size;
        return nullptr;
    }

    void remove(const R* record) {
        if (m_size == 0) {
            return;
        }
        std::size_t place = home(record->id);
        while (m_places[place] != record) {
            if (!m_places[place]) {
                return;
            }
            place = next(place);
        }
        // Each record after the freed place that may move back (its home is not between the freed
        // place and it) fills the gap, until an empty place ends the run.
        std::size_t gap = place;
        for (std::size_t later = next(place); m_places[later]; later = next(later)) {
            const std::size_t wanted = home(m_places[later]->id);
            if (((later - wanted) & mask()) >= ((later - gap) & mask())) {
                m_places[gap] = m_places[later];
                gap = later;
            }
        }
        m_places[gap] = nullptr;
        --m_size;
    }

    void reserve(std::size_t count) {
        if (count * 8 > m_places.size() * 7) {
            grow(count);
        }
    }

private:
    std::size_t mask() const { return m_places.size() - 1; }
    std::size_t next(std::size_t place) const { return (place + 1) & mask(); }
    std::size_t home(const QUuid& id) const {
        std::uint64_t halves[2];
        static_assert(sizeof(QUuid) == sizeof halves);
        std::memcpy(halves, &id, sizeof halves);
        // Stored ids are random, but one written by hand may not be: every bit is mixed in.
        return std::size_t(mixed(halves[0] ^ mixed(halves[1]))) & mask();
    }
    static std::uint64_t mixed(std::uint64_t bits) {
        bits ^= bits >> 33;
        bits *= 0xff51afd7ed558ccdULL;
        bits ^= bits >> 33;
        bits *= 0xc4ceb9fe1a85ec53ULL;
        return bits ^ bits >> 33;
    }

    void grow(std::size_t count) {
        const std::size_t places = std::bit_ceil(std::max<std::size_t>(16, count + count / 7 + 1));
        std::vector<R*> old(places, nullptr);
        old.swap(m_places);
        for (R* record : old) {
            if (record) {
                std::size_t place = home(record->id);
                while (m_places[place]) {
                    place = next(place);
                }
                m_places[place] = record;
            }
        }
    }

    std::vector<R*> m_places;
    std::size_t m_size = 0;
};

} // namespace tallowmere
