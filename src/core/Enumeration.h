#pragma once

#include <QString>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace tallowmere {

// One case of a stored enumeration: its raw value (what is stored) and, where it differs, the text shown.
template <typename E> struct EnumCase {
    E value;
    const char* raw;
    const char* display = nullptr;
};

// Every enumeration lists its cases once, in declaration order:
//   template <> inline constexpr EnumCase<OrderStatus> enumCases<OrderStatus>[] = {{OrderStatus::newOrder,
//   "New"}, ...};
// and then rawValue, parseRawValue, allCases and displayName work the same way for all of them.
template <typename E> inline constexpr EnumCase<E> enumCases[] = {};

namespace detail {

struct EnumTexts {
    QString raw;
    QString display;
};

// The cases' texts, made once per enumeration so lookups allocate nothing.
template <typename E> const std::vector<std::pair<E, EnumTexts>>& enumTexts() {
    static const std::vector<std::pair<E, EnumTexts>> texts = [] {
        std::vector<std::pair<E, EnumTexts>> made;
        for (const EnumCase<E>& c : enumCases<E>)
            made.push_back(
                {c.value, {QString::fromUtf8(c.raw), QString::fromUtf8(c.display ? c.display : c.raw)}});
        return made;
    }();
    return texts;
}

} // namespace detail

template <typename E> QString rawValue(E value) {
    for (const auto& [caseValue, texts] : detail::enumTexts<E>())
        if (caseValue == value)
            return texts.raw;
    return {};
}

// The case whose raw value equals `raw` exactly (letter case and spaces count), where canonically
// equivalent Unicode texts are equal: "Home De\u0301cor" names the same case as "Home D\u00e9cor".
template <typename E> std::optional<E> parseRawValue(const QString& raw) {
    for (const auto& [caseValue, texts] : detail::enumTexts<E>())
        if (raw == texts.raw)
            return caseValue;
    // Raw values are written in composed form; an ASCII text is already composed.
    if (std::all_of(raw.cbegin(), raw.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return std::nullopt;
    const QString composed = raw.normalized(QString::NormalizationForm_C);
    for (const auto& [caseValue, texts] : detail::enumTexts<E>())
        if (composed == texts.raw)
            return caseValue;
    return std::nullopt;
}

template <typename E> std::vector<E> allCases() {
    std::vector<E> cases;
    for (const EnumCase<E>& c : enumCases<E>)
        cases.push_back(c.value);
    return cases;
}

// The text shown for a case: its display text where it has one, its raw value otherwise.
template <typename E> QString displayName(E value) {
    for (const auto& [caseValue, texts] : detail::enumTexts<E>())
        if (caseValue == value)
            return texts.display;
    return {};
}

} // namespace tallowmere
