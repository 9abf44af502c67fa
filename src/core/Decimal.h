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

// Four-byte alignment makes a Decimal 20 bytes instead of 24, and a record's money fields pack with
// its four-byte fields; reading a coefficient half at a four-byte boundary costs nothing on the
// processors this runs on.
#pragma pack(push, 4)
// Base-10 floating decimal with up to 38 significant digits. Every arithmetic result is rounded to
// 38 significant digits, ties away from zero. Equality and ordering are by value (3 == 3.00).
// Arithmetic never allocates.
class Decimal {
public:
    static constexpr int maxDigits = 38;
    static constexpr int minExponent = -128;
    static constexpr int maxExponent = 127;

    constexpr Decimal() = default;
    template <std::signed_integral T> constexpr Decimal(T value) : Decimal(static_cast<__int128>(value), 0) {}
    template <std::unsigned_integral T>
    constexpr Decimal(T value) : Decimal(static_cast<__int128>(value), 0) {}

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
    // The value as a whole number of units of 10^exponent, when it is one that fits in 64 bits.
    std::optional<std::int64_t> units(int exponent) const;
    // `units` × 10^exponent, rounded to 38 significant digits like every result.
    static Decimal fromUnits(__int128 units, int exponent);

    bool isZero() const { return (m_low | std::uint64_t(m_high)) == 0; }
    bool isNegative() const { return m_high < 0; }
    int signum() const { return isNegative() ? -1 : (isZero() ? 0 : 1); }
    Decimal abs() const { return isNegative() ? -*this : *this; }

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) {
        if (!addInPlace(other))
            *this = *this + other;
        return *this;
    }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    std::size_t hash() const;

private:
    constexpr Decimal(__int128 coefficient, int exponent)
        : m_low(static_cast<std::uint64_t>(coefficient)),
          m_high(static_cast<std::int64_t>(coefficient >> 64)), m_exponent(exponent) {}
    friend struct DecimalArithmetic;

    static constexpr __int128 power10(int exponent) {
        __int128 power = 1;
        for (int i = 0; i < exponent; ++i)
            power *= 10;
        return power;
    }
    static constexpr std::int64_t smallPowers10[19] = {1,
                                                       10,
                                                       100,
                                                       1000,
                                                       10000,
                                                       100000,
                                                       1000000,
                                                       10000000,
                                                       100000000,
                                                       1000000000,
                                                       10000000000,
                                                       100000000000,
                                                       1000000000000,
                                                       10000000000000,
                                                       100000000000000,
                                                       1000000000000000,
                                                       10000000000000000,
                                                       100000000000000000,
                                                       1000000000000000000};

    // Adds `other` in place when neither is zero, the sum is not zero and needs no rounding, and the
    // operand with the larger exponent is small enough to scale without overflow: the common case of
    // summing money, kept inline. The result is exactly what operator+ gives; false when it must decide.
    bool addInPlace(const Decimal& other) {
        if (isZero() || other.isZero())
            return false;
        const bool thisHigh = m_exponent >= other.m_exponent;
        const Decimal& high = thisHigh ? *this : other;
        const Decimal& low = thisHigh ? other : *this;
        const int shift = high.m_exponent - low.m_exponent;
        constexpr __int128 smallLimit = __int128(1) << 63; // scaled by up to 10^18 stays below 2^123
        const __int128 highCoefficient = high.coefficient();
        if (shift > 18 || highCoefficient >= smallLimit || highCoefficient <= -smallLimit)
            return false;
        const __int128 sum = highCoefficient * smallPowers10[shift] + low.coefficient();
        constexpr __int128 coefficientLimit = power10(maxDigits);
        if (sum == 0 || sum >= coefficientLimit || sum <= -coefficientLimit)
            return false;
        *this = Decimal(sum, low.m_exponent);
        return true;
    }

    constexpr __int128 coefficient() const {
        return static_cast<__int128>(static_cast<unsigned __int128>(m_high) << 64 | m_low);
    }

    // value = coefficient × 10^exponent; |coefficient| < 10^38. The coefficient is kept as two
    // 64-bit halves: a 16-byte-aligned __int128 would make a Decimal 32 bytes.
    std::uint64_t m_low = 0;
    std::int64_t m_high = 0;
    int m_exponent = 0;
};
#pragma pack(pop)

inline std::size_t qHash(const Decimal& value, std::size_t seed = 0) {
    return value.hash() ^ seed;
}

} // namespace tallowmere

template <> struct std::hash<tallowmere::Decimal> {
    std::size_t operator()(const tallowmere::Decimal& value) const { return value.hash(); }
};
