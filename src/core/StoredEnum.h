#pragma once

#include "core/Enumeration.h"

#include <QHash>
#include <QString>

#include <array>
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

// Every text an enumeration's fields have held, each kept once for the rest of the run; the cases'
// raw values come first. Entries never move, so a field holds just a pointer to one.
template <typename E> class EnumEntries {
public:
    static EnumEntries& instance() {
        static EnumEntries entries;
        return entries;
    }

    const EnumEntry* entryOf(const QString& text) {
        const std::lock_guard lock(m_mutex);
        if (const EnumEntry* found = m_byText.value(text, nullptr))
            return found;
        const EnumEntry* added = &m_entries.emplace_back(EnumEntry{text, -1});
        m_byText.insert(text, added);
        return added;
    }
    // Reads only what the constructor made, so it needs no lock while texts are added.
    const EnumEntry* entryOf(E value) const {
        for (std::size_t i = 0; i < std::size(enumCases<E>); ++i)
            if (enumCases<E>[i].value == value)
                return m_cases[i];
        return m_empty;
    }
    const EnumEntry* empty() const { return m_empty; }

private:
    EnumEntries() {
        for (std::size_t i = 0; i < std::size(enumCases<E>); ++i) {
            const EnumEntry* entry =
                &m_entries.emplace_back(EnumEntry{QString::fromUtf8(enumCases<E>[i].raw), int(i)});
            m_byText.insert(entry->text, entry);
            m_cases[i] = entry;
        }
        m_empty = entryOf(QString());
    }

    std::mutex m_mutex;
    std::deque<EnumEntry> m_entries;
    QHash<QString, const EnumEntry*> m_byText;
    std::array<const EnumEntry*, std::size(enumCases<E>)> m_cases{};
    const EnumEntry* m_empty = nullptr;
};

} // namespace detail

// The stored text of an enumeration field. It reads and compares like the text it stores (also a
// text that names no case, which is kept as it is), while the case it names is known without
// reading the text: the field holds one pointer to a text shared by every field that holds it.
template <typename E> class StoredEnum {
public:
    StoredEnum() : m_entry(entries().empty()) {}
    StoredEnum(const QString& text) : m_entry(entries().entryOf(text)) {}
    StoredEnum(const char* text) : StoredEnum(QString::fromUtf8(text)) {}
    StoredEnum(E value) : m_entry(entries().entryOf(value)) {}

    operator const QString&() const { return m_entry->text; }
    const QString& text() const { return m_entry->text; }
    bool isEmpty() const { return m_entry->text.isEmpty(); }

    // The case the text names, if any.
    std::optional<E> value() const {
        if (m_entry->caseIndex < 0)
            return std::nullopt;
        return enumCases<E>[m_entry->caseIndex].value;
    }
    E valueOr(E fallback) const { return value().value_or(fallback); }

    friend bool operator==(const StoredEnum& a, const StoredEnum& b) { return a.m_entry == b.m_entry; }
    friend bool operator==(const StoredEnum& a, const QString& b) { return a.m_entry->text == b; }
    friend bool operator==(const StoredEnum& a, const char* b) {
        return a.m_entry->text == QString::fromUtf8(b);
    }

private:
    static detail::EnumEntries<E>& entries() { return detail::EnumEntries<E>::instance(); }

    const detail::EnumEntry* m_entry;
};

} // namespace tallowmere
