#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <utility>

namespace tallowmere {

// Room for the records of one type, many to an allocation: loading a large table makes a few large
// allocations instead of one per record, and the records lie side by side. A record's place is not
// used again once it is destroyed; a block is freed when the last record in it is.
template <class R> class RecordBlocks {
public:
    RecordBlocks() = default;
    RecordBlocks(const RecordBlocks&) = delete;
    RecordBlocks& operator=(const RecordBlocks&) = delete;
    // Frees the blocks; every record made here must have been destroyed.
    ~RecordBlocks() = default;

    // The next blocks are made for this many records at once (a table about to be loaded).
    void expect(std::size_t count) { m_expected = count; }

    template <class... Args> R* make(Args&&... args) {
        if (!m_filling || m_filling->used == m_filling->capacity) {
            addBlock();
        }
        Block& block = *m_filling;
        R* record = new (&block.storage[block.used]) R(std::forward<Args>(args)...);
        ++block.used;
        ++block.live;
        ++m_made;
        return record;
    }

    void destroy(R* record) {
        const auto found = std::prev(m_blocks.upper_bound(reinterpret_cast<const Slot*>(record)));
        record->~R();
        Block& block = found->second;
        if (--block.live == 0 && block.used == block.capacity) {
            if (&block == m_filling) {
                m_filling = nullptr;
            }
            m_blocks.erase(found);
        }
    }

private:
    struct alignas(R) Slot {
        std::byte bytes[sizeof(R)];
    };
    struct Block {
        std::unique_ptr<Slot[]> storage;
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::size_t live = 0;
    };

    // Blocks grow with the table, up to about 256 KiB each.
    static constexpr std::size_t smallestBlock = 8;
    static constexpr std::size_t largestBlock =
        std::max<std::size_t>(smallestBlock, (256 * 1024) / sizeof(R));

    void addBlock() {
        const std::size_t capacity = std::clamp(std::max(m_expected, m_made), smallestBlock, largestBlock);
        auto storage = std::make_unique_for_overwrite<Slot[]>(capacity);
        const Slot* first = storage.get();
        m_filling = &m_blocks.emplace(first, Block{std::move(storage), capacity}).first->second;
    }

    std::map<const Slot*, Block> m_blocks; // by the address of their first record
    Block* m_filling = nullptr;
    std::size_t m_expected = 0;
    std::size_t m_made = 0;
};

} // namespace tallowmere
