#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace tallowmere {

// How a value is cut to a number of fraction digits.
enum class RoundingMode {
    plain,   // nearest; a tie goes away from zero
    bankers, // nearest; a tie goes to the even digit
    up,      // toward positive infinity
    down,    // toward negative infinity
};

// Division by zero, or a result too large to represent.
class DecimalError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// Base-10 floating decimal with up to 38 significant digits. Every arithmetic result is rounded to
// 38 significant digits, ties away from zero. Equality and ordering are by value (3 == 3.00).
// Arithmetic never allocates.
class Decimal {
public:
    static constexpr int maxDigits = 38;
    static constexpr int minExponent = -128;
    static constexpr int maxExponent = 127;

    constexpr Decimal() = default;
    template <std::signed_integral T> constexpr Decimal(T value) : m_coefficient(value) {}
    template <std::unsigned_integral T>
    constexpr Decimal(T value) : m_coefficient(static_cast<__int128>(value)) {}

    // Exact decimal text: optional sign, digits with an optional point, optional exponent ("1.5e3").
    // Anything else, or a value out of range, gives nothing. More than 38 digits are rounded.
    static std::optional<Decimal> fromString(QStringView text);
    static std::optional<Decimal> fromString(const char* text) { return fromString(QString::fromUtf8(text)); }

    // Plain notation, no exponent, no trailing zeros, never "-0".
    QString toString() const;

    Decimal rounded(int scale, RoundingMode mode) const;
    double doubleValue() const;
    // Truncates toward zero and clamps to the int64 range.
    std::int64_t clampedInt64() const;

    bool isZero() const { return m_coefficient == 0; }
    bool isNegative() const { return m_coefficient < 0; }
    int signum() const { return m_coefficient < 0 ? -1 : (m_coefficient > 0 ? 1 : 0); }
    Decimal abs() const { return isNegative() ? -*this : *this; }

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    std::size_t hash() const;

private:
    constexpr Decimal(__int128 coefficient, int exponent)
        : m_coefficient(coefficient), m_exponent(exponent) {}
    friend struct DecimalArithmetic;

    // value = coefficient × 10^exponent; |coefficient| < 10^38
    __int128 m_coefficient = 0;
    int m_exponent = 0;
};

inline std::size_t qHash(const Decimal& value, std::size_t seed = 0) {
    return value.hash() ^ seed;
}

} // namespace tallowmere

template <> struct std::hash<tallowmere::Decimal> {
    std::size_t operator()(const tallowmere::Decimal& value) const { return value.hash(); }
};
