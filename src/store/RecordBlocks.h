#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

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

    // The next this many records are made at once (a table about to be loaded): they take whole
    // blocks, the last one no larger than they need.
    void expect(std::size_t count) { m_expected = count; }

    template <class... Args> R* make(Args&&... args) {
        if (!m_filling || m_filling->used == m_filling->capacity) {
            addBlock();
        }
        Block& block = *m_filling;
        R* record = new (&block.storage[block.used]) R(std::forward<Args>(args)...);
        ++block.used;
        ++block.live;
        if (m_expected > 0) {
            --m_expected;
        } else {
            ++m_grown;
        }
        return record;
    }

    // Takes over the records made in `other` (a part of a table loaded on its own); they stay where
    // they are. A block `other` was still filling is filled no further.
    void adopt(RecordBlocks&& other) {
        for (auto found = other.m_blocks.begin(); found != other.m_blocks.end();) {
            Block& block = found->second;
            if (block.live == 0) {
                found = other.m_blocks.erase(found);
                continue;
            }
            block.capacity = block.used;
            ++found;
        }
        other.m_filling = nullptr;
        m_blocks.merge(other.m_blocks);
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
    struct FreeStorage {
        std::size_t alignment;
        void operator()(Slot* storage) const { ::operator delete(storage, std::align_val_t(alignment)); }
    };
    struct Block {
        std::unique_ptr<Slot[], FreeStorage> storage;
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::size_t live = 0;
    };

    // Other blocks grow with the records made one by one. A full-sized block takes one huge page,
    // which it is given where the system has them: a large table then takes one page fault every
    // 2 MiB rather than every 4 KiB.
    static constexpr std::size_t hugePage = 2 * 1024 * 1024;
    static constexpr std::size_t smallestBlock = 8;
    static constexpr std::size_t largestBlock = std::max<std::size_t>(smallestBlock, hugePage / sizeof(R));

    void addBlock() {
        const std::size_t capacity = m_expected > 0 ? std::min(m_expected, largestBlock)
                                                    : std::clamp(m_grown, smallestBlock, largestBlock);
        const std::size_t alignment = capacity == largestBlock ? hugePage : alignof(Slot);
        void* memory = ::operator new(capacity * sizeof(Slot), std::align_val_t(alignment));
#ifdef MADV_HUGEPAGE
        if (alignment == hugePage) {
            madvise(memory, capacity * sizeof(Slot), MADV_HUGEPAGE);
        }
#endif
        auto* first = static_cast<Slot*>(memory);
        m_filling = &m_blocks.emplace(first, Block{{first, FreeStorage{alignment}}, capacity}).first->second;
    }

    std::map<const Slot*, Block> m_blocks; // by the address of their first record
    Block* m_filling = nullptr;
    std::size_t m_expected = 0; // records still to come of those expected
    std::size_t m_grown = 0;    // records made beyond those expected
};

} // namespace tallowmere
