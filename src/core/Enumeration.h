#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tallowmere {

// One case of a stored enumeration: its raw value (what is stored) and, where it differs, the text shown.
template <typename E>
struct EnumCase {
    E value;
    const char* raw;
    const char* display = nullptr;
};

// Every enumeration lists its cases once, in declaration order:
//   template <> inline constexpr EnumCase<OrderStatus> enumCases<OrderStatus>[] = {{OrderStatus::newOrder, "New"}, ...};
// and then rawValue, parseRawValue, allCases and displayName work the same way for all of them.
template <typename E>
inline constexpr EnumCase<E> enumCases[] = {};

template <typename E>
QString rawValue(E value) {
    for (const EnumCase<E>& c : enumCases<E>)
        if (c.value == value)
            return QString::fromUtf8(c.raw);
    return {};
}

template <typename E>
std::optional<E> parseRawValue(const QString& raw) {
    for (const EnumCase<E>& c : enumCases<E>)
        if (raw == QString::fromUtf8(c.raw))
            return c.value;
    return std::nullopt;
}

template <typename E>
std::vector<E> allCases() {
    std::vector<E> cases;
    for (const EnumCase<E>& c : enumCases<E>)
        cases.push_back(c.value);
    return cases;
}

// The text shown for a case: its display text where it has one, its raw value otherwise.
template <typename E>
QString displayName(E value) {
    for (const EnumCase<E>& c : enumCases<E>)
        if (c.value == value)
            return QString::fromUtf8(c.display ? c.display : c.raw);
    return {};
}

} // namespace tallowmere
