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

namespace detail {
// The raw values as texts, made once per enumeration: records parse their stored texts on every read,
// so parsing must not build a text per case.
template <typename E>
const std::vector<QString>& rawTexts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> result;
        for (const EnumCase<E>& c : enumCases<E>)
            result.push_back(QString::fromUtf8(c.raw));
        return result;
    }();
    return texts;
}
} // namespace detail

template <typename E>
QString rawValue(E value) {
    std::size_t index = 0;
    for (const EnumCase<E>& c : enumCases<E>) {
        if (c.value == value)
            return detail::rawTexts<E>()[index];
        ++index;
    }
    return {};
}

template <typename E>
std::optional<E> parseRawValue(const QString& raw) {
    std::size_t index = 0;
    for (const EnumCase<E>& c : enumCases<E>) {
        if (raw == detail::rawTexts<E>()[index])
            return c.value;
        ++index;
    }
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
