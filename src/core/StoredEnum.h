#pragma once

#include "core/Enumeration.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace tallowmere {

namespace detail {

// One text an enumeration field has held: a case's raw value, or any other text (a damaged or
// retired value), which is kept as it is.
struct EnumEntry {
    QString text;
    int caseIndex; // position in the enumeration's cases, -1 for a text that names none
};

// Every text an enumeration's fields have held, each kept once for the rest of the run and known by
// its number: the cases' raw values first, in the order of the cases, then the empty text, then any
// other text in the order it was first seen. Entries never move.
template <typename E> class EnumEntries {
public:
    static constexpr std::uint32_t caseCount = std::uint32_t(std::size(enumCases<E>));
    static constexpr std::uint32_t emptyNumber = caseCount;
    static_assert(std::none_of(std::begin(enumCases<E>), std::end(enumCases<E>),
                               [](const EnumCase<E>& c) { return c.raw[0] == '\0'; }),
                  "the empty text names no case");

    static EnumEntries& instance() {
        static EnumEntries entries;
        return entries;
    }

    std::uint32_t numberOf(const QString& text) {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_byText.constFind(text); found != m_byText.cend())
            return *found;
        const auto number = std::uint32_t(emptyNumber + 1 + m_others.size());
        m_others.push_back(EnumEntry{text, -1});
        m_byText.insert(text, number);
        return number;
    }
    // The cases and the empty text are read without a lock: they never change after construction.
    static std::uint32_t numberOf(E value) {
        for (std::uint32_t i = 0; i < caseCount; ++i)
            if (enumCases<E>[i].value == value)
                return i;
        return emptyNumber;
    }
    const EnumEntry& entry(std::uint32_t number) {
        if (number <= emptyNumber)
            return m_fixed[number];
        const std::lock_guard lock(m_mutex);
        return m_others[number - emptyNumber - 1];
    }

private:
    EnumEntries() {
        for (std::uint32_t i = 0; i < caseCount; ++i) {
            m_fixed[i] = EnumEntry{QString::fromUtf8(enumCases<E>[i].raw), int(i)};
            m_byText.insert(m_fixed[i].text, i);
        }
        m_fixed[emptyNumber] = EnumEntry{QString(), -1};
        m_byText.insert(QString(), emptyNumber);
    }

    std::array<EnumEntry, caseCount + 1> m_fixed;
    std::mutex m_mutex;
    std::deque<EnumEntry> m_others;
    QHash<QString, std::uint32_t> m_byText;
};

} // namespace detail

// The stored text of an enumeration field. It reads and compares like the text it stores (also a
// text that names no case, which is kept as it is), while the case it names is known without
// reading the text: the field holds the number of a text shared by every field that holds it, so it
// takes four bytes.
template <typename E> class StoredEnum {
    using Entries = detail::EnumEntries<E>;

public:
    StoredEnum() = default;
    StoredEnum(const QString& text) : m_number(Entries::instance().numberOf(text)) {}
    StoredEnum(const char* text) : StoredEnum(QString::fromUtf8(text)) {}
    StoredEnum(E value) : m_number(Entries::numberOf(value)) {}

    operator const QString&() const { return text(); }
    const QString& text() const { return Entries::instance().entry(m_number).text; }
    bool isEmpty() const { return m_number == Entries::emptyNumber; }

    // The case the text names, if any.
    std::optional<E> value() const {
        if (m_number >= Entries::caseCount)
            return std::nullopt;
        return enumCases<E>[m_number].value;
    }
    E valueOr(E fallback) const { return value().value_or(fallback); }

    friend bool operator==(const StoredEnum& a, const StoredEnum& b) { return a.m_number == b.m_number; }
    friend bool operator==(const StoredEnum& a, const QString& b) { return a.text() == b; }
    friend bool operator==(const StoredEnum& a, const char* b) { return a.text() == QString::fromUtf8(b); }

private:
    std::uint32_t m_number = Entries::emptyNumber;
};

} // namespace tallowmere
