/*
 * Implements decimal arithmetic on a signed 128-bit coefficient scaled by a power of ten, keeping
 * at most 38 significant digits. Each operation first tries native 64- or 128-bit integer
 * arithmetic and, when that would overflow or leave the exponent range, computes the exact result
 * in a fixed-size 512-bit integer that DecimalArithmetic::make rounds half away from zero, strips
 * of trailing zeros and fits into the exponent range. Fast paths keep trailing zeros, so one value
 * can have several representations; comparison aligns them and hashing strips them. Parsing, text
 * output, rounding to a scale and the integer and double conversions all work on the same
 * coefficient and exponent pair.
 */
#include "core/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace tallowmere {

// Fixes the layout at 20 bytes with 4-byte alignment; any member change that alters either fails
// the build here.
static_assert(sizeof(Decimal) == 20 && alignof(Decimal) == 4,
              "a Decimal is part of every stored money figure");

namespace {

using Unsigned128 = unsigned __int128;
// Wide enough for every exact intermediate (at most 77 digits before rounding); fixed size, no heap.
using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    512, 512, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked, void>>;

// Highest power of ten in the wide table; 10^150 needs about 499 bits, so it fits the 512-bit
// type.
constexpr int wideDigitLimit = 150;

// Holds 10^0 through 10^38; 10^39 would exceed 2^128, which is about 3.4 × 10^38.
constexpr std::array<Unsigned128, 39> makePowers128() {
    std::array<Unsigned128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}
constexpr auto pow10_128 = makePowers128();
// A stored coefficient's magnitude stays strictly below this, so it has at most maxDigits digits.
constexpr Unsigned128 coefficientLimit = pow10_128[Decimal::maxDigits]; // 10^38

// Built once on first use; n must lie within 0 to wideDigitLimit, as the index is not checked.
const Wide& widePow10(int n) {
    static const auto table = [] {
        std::array<Wide, wideDigitLimit + 1> powers;
        powers[0] = 1;
        for (int i = 1; i <= wideDigitLimit; ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    return table[n];
}

// Negates in unsigned arithmetic, so the most negative 128-bit value yields 2^127 instead of
// overflowing.
Unsigned128 magnitude(__int128 value) {
    return value < 0 ? Unsigned128(0) - Unsigned128(value) : Unsigned128(value);
}

// Counts zero as one digit: 999 gives 3, 1000 gives 4; the count stops at 39.
int digitCount(Unsigned128 value) {
    int digits = 1;
    while (digits < 39 && value >= pow10_128[digits])
        ++digits;
    return digits;
}

int digitCount(const Wide& value) {
    Wide m = boost::multiprecision::abs(value);
    int digits = 1;
    while (digits <= wideDigitLimit && m >= widePow10(digits))
        ++digits;
    return digits;
}

} // namespace

struct DecimalArithmetic {
    // Rounds an exact value to 38 significant digits (ties away from zero) within the exponent range.
    static Decimal make(Wide coefficient, int exponent) {
        if (coefficient == 0)
            return Decimal();
        // The common case: a coefficient within 64 bits needs no rounding, only its trailing zeros dropped.
        constexpr long long smallLimit = 1'000'000'000'000'000'000;
        // Below 10^18 the coefficient has at most 18 digits and converts to long long exactly; if
        // the exponent is still above the maximum after stripping, the general path below can
        // trade exponent for digits.
        if (coefficient > -smallLimit && coefficient < smallLimit && exponent >= Decimal::minExponent) {
            auto small = static_cast<long long>(coefficient);
            int smallExponent = exponent;
            while (small % 10 == 0) {
                small /= 10;
                ++smallExponent;
            }
            if (smallExponent <= Decimal::maxExponent)
                return Decimal(static_cast<__int128>(small), smallExponent);
        }
        // Digits to remove: those past the 38th, or enough to lift the exponent to the minimum,
        // whichever is more; a 40-digit coefficient well inside the range gives 2.
        int drop = std::max(digitCount(coefficient) - Decimal::maxDigits, Decimal::minExponent - exponent);
        if (drop > 0) {
            // A drop past the table means the value lies over 150 places below the smallest unit
            // kept, so it rounds to zero.
            if (drop > wideDigitLimit)
                return Decimal();
            const Wide& divisor = widePow10(drop);
            Wide quotient = coefficient / divisor;
            Wide remainder = boost::multiprecision::abs(coefficient % divisor);
            // Division truncates toward zero, so a remainder of at least half moves the quotient
            // one step away from zero: 125 dropping one digit gives 12 remainder 5, 10 >= 10, so
            // 13; -125 gives -13.
            if (remainder * 2 >= divisor)
                quotient += coefficient < 0 ? -1 : 1;
            coefficient = quotient;
            exponent += drop;
            // A value below half the smallest kept unit rounds to zero.
            if (coefficient == 0)
                return Decimal();
            // Rounding 39 nines by one digit carries to 10^38, a 39th digit; that quotient is a
            // power of ten, so dividing by 10 loses nothing.
            if (digitCount(coefficient) > Decimal::maxDigits) {
                coefficient /= 10;
                ++exponent;
            }
        }
        while (coefficient % 10 == 0) {
            coefficient /= 10;
            ++exponent;
        }
        // Trades exponent for digits while there is room: 36 digits at two above the maximum
        // become 38 digits at the maximum; only a value still out of range throws.
        while (exponent > Decimal::maxExponent && digitCount(coefficient) < Decimal::maxDigits) {
            coefficient *= 10;
            --exponent;
        }
        // fromString turns this into no value; the operators let it propagate.
        if (exponent > Decimal::maxExponent)
            throw DecimalError("The number is too large.");
        return Decimal(static_cast<__int128>(coefficient), exponent);
    }

    static Wide wide(const Decimal& d) { return Wide(d.coefficient()); }

    // One past the position of the leading digit: 1.23 (123 at exponent -2) gives -2 + 3 = 1.
    static int top(const Decimal& d) { return d.m_exponent + digitCount(magnitude(d.coefficient())); }

    static Decimal add(const Decimal& a, const Decimal& b) {
        if (a.isZero())
            return b;
        if (b.isZero())
            return a;
        // The operand with the larger exponent is scaled down to the other's exponent, so the sum
        // is exact.
        const Decimal& high = a.m_exponent >= b.m_exponent ? a : b;
        const Decimal& low = a.m_exponent >= b.m_exponent ? b : a;
        int shift = high.m_exponent - low.m_exponent;
        // 10^shift is in the 128-bit table only up to 38; 1.5 + 2 scales 2 to 20 and gives 35 at
        // exponent -1, that is 3.5, with any trailing zeros left in place.
        if (shift <= 38) {
            __int128 scaled;
            __int128 sum;
            if (!__builtin_mul_overflow(high.coefficient(), static_cast<__int128>(pow10_128[shift]),
                                        &scaled) &&
                !__builtin_add_overflow(scaled, low.coefficient(), &sum) && magnitude(sum) < coefficientLimit)
                return sum == 0 ? Decimal() : Decimal(sum, low.m_exponent);
        }
        // An operand below a hundredth of the other's last digit cannot change the rounded result.
        if (top(b) <= top(a) - 40)
            return a;
        if (top(a) <= top(b) - 40)
            return b;
        // With tops at most 39 apart, shift is at most 76, so the exact sum fits the 512-bit type
        // before make rounds it.
        return make(wide(high) * widePow10(shift) + wide(low), low.m_exponent);
    }

    static Decimal multiply(const Decimal& a, const Decimal& b) {
        if (a.isZero() || b.isZero())
            return Decimal();
        // Exponents add; the product is kept as it is when it has at most 38 digits and its
        // exponent is in range.
        int exponent = a.m_exponent + b.m_exponent;
        __int128 product;
        if (!__builtin_mul_overflow(a.coefficient(), b.coefficient(), &product) &&
            magnitude(product) < coefficientLimit && exponent >= Decimal::minExponent &&
            exponent <= Decimal::maxExponent)
            return Decimal(product, exponent);
        // Two coefficients of up to 38 digits give at most 76, exact in the wide type.
        return make(wide(a) * wide(b), exponent);
    }

    // Long division in steps of up to 19 digits while the divisor fits in 64 bits (money nearly
    // always does): the quotient is taken to 38 significant digits and the remainder then rounds it
    // exactly. Nothing when the result would leave the exponent range; the wide division handles it.
    static std::optional<Decimal> divideBySmall(const Decimal& a, const Decimal& b) {
        const Unsigned128 divisor = magnitude(b.coefficient());
        const Unsigned128 dividend = magnitude(a.coefficient());
        Unsigned128 quotient = dividend / divisor;
        Unsigned128 remainder = dividend % divisor;
        int exponent = a.m_exponent - b.m_exponent;
        int significant = quotient == 0 ? 0 : digitCount(quotient);
        while (remainder != 0 && significant < Decimal::maxDigits) {
            // Each pass brings in at most 19 digits and never more than 38 in all: for 1/3 the
            // first pass gives 19 threes, the second 38 threes at exponent -38, and remainder 1 (2
            // < 3) leaves them unrounded.
            const int step = std::min(19, Decimal::maxDigits - significant);
            const Unsigned128 scaled = remainder * pow10_128[step]; // below 2^64 × 10^19 < 2^128
            quotient = quotient * pow10_128[step] + scaled / divisor;
            remainder = scaled % divisor;
            exponent -= step;
            significant = quotient == 0 ? 0 : digitCount(quotient);
        }
        // Rounds half away from zero on magnitudes, so 2/3 ends in a 7.
        if (remainder != 0 && remainder * 2 >= divisor)
            ++quotient;
        // Rounding 38 nines up reaches 10^38; dividing by 10 is exact.
        if (quotient == coefficientLimit) {
            quotient /= 10;
            ++exponent;
        }
        while (quotient % 10 == 0) {
            quotient /= 10;
            ++exponent;
        }
        // Out of range, the caller falls back to the wide division, where make rounds into range
        // or throws.
        if (exponent < Decimal::minExponent || exponent > Decimal::maxExponent)
            return std::nullopt;
        // The sign comes from the operands, since the division ran on magnitudes.
        const bool negative = a.isNegative() != b.isNegative();
        return Decimal(negative ? -static_cast<__int128>(quotient) : static_cast<__int128>(quotient),
                       exponent);
    }

    static Decimal divide(const Decimal& a, const Decimal& b) {
        if (b.isZero())
            throw DecimalError("Division by zero.");
        if (a.isZero())
            return Decimal();
        if (magnitude(b.coefficient()) <= std::numeric_limits<std::uint64_t>::max()) {
            if (std::optional<Decimal> quotient = divideBySmall(a, b))
                return *quotient;
        }
        // Scale the dividend so the quotient has at least 39 digits; the rounding then only needs
        // the dropped digits, and any remainder lies below them.
        int scale =
            std::max(0, 39 + digitCount(magnitude(b.coefficient())) - digitCount(magnitude(a.coefficient())));
        Wide quotient = wide(a) * widePow10(scale) / wide(b);
        // The value is a × 10^scale / b × 10^(ea - scale - eb), so the exponent drops by scale.
        return make(quotient, a.m_exponent - scale - b.m_exponent);
    }

    static std::strong_ordering compare(const Decimal& a, const Decimal& b) {
        if (a.signum() != b.signum())
            return a.signum() <=> b.signum();
        // The signs are equal here, so both values are zero.
        if (a.isZero())
            return std::strong_ordering::equal;
        int topA = top(a);
        int topB = top(b);
        // Different tops settle it: a value with top t is at least 10^(t-1) and below 10^t in
        // magnitude.
        std::strong_ordering magnitudeOrder = topA <=> topB;
        if (topA == topB) {
            // With equal tops the exponents differ by at most 37, so aligning to the smaller one
            // keeps both products below 10^38.
            int exponent = std::min(a.m_exponent, b.m_exponent);
            Unsigned128 ma = magnitude(a.coefficient()) * pow10_128[a.m_exponent - exponent];
            Unsigned128 mb = magnitude(b.coefficient()) * pow10_128[b.m_exponent - exponent];
            magnitudeOrder = ma <=> mb;
        }
        // Among negatives the larger magnitude is the smaller value.
        if (a.isNegative())
            return 0 <=> magnitudeOrder;
        return magnitudeOrder;
    }

    // Most significant digit first; zero yields 0.
    static std::string digits(Unsigned128 value) {
        std::string text;
        do {
            text.insert(text.begin(), char('0' + int(value % 10)));
            value /= 10;
        } while (value != 0);
        return text;
    }
};

// Accepts an optional sign, digits with at most one point, and an optional exponent, with nothing
// else before or after; a second point, a blank or a separator makes it fail.
std::optional<Decimal> Decimal::fromString(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    Wide coefficient = 0;
    std::uint64_t smallCoefficient = 0;
    int kept = 0;
    int exponent = 0;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < n; ++i) {
        char16_t c = text[i].unicode();
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        anyDigit = true;
        int digit = c - u'0';
        // Keeps up to 40 significant digits, two beyond what is stored, for make to round from;
        // leading zeros are not kept but still count after the point, so 0.0012 gives 12 at
        // exponent -4.
        if (kept < Decimal::maxDigits + 2) {
            if (kept > 0 || digit != 0) {
                // The first 18 digits are gathered in 64 bits; wide arithmetic only for longer numbers.
                if (kept < 18) {
                    smallCoefficient = smallCoefficient * 10 + std::uint64_t(digit);
                } else {
                    // At the 19th kept digit the 64-bit total moves into the wide value; 18 digits
                    // stay below 10^18.
                    if (kept == 18)
                        coefficient = smallCoefficient;
                    coefficient = coefficient * 10 + digit;
                }
                ++kept;
            }
            if (seenPoint)
                --exponent;
        } else if (!seenPoint) {
            ++exponent; // digits beyond what rounding can use only scale the value
        }
    }
    if (!anyDigit)
        return std::nullopt;
    // With 18 or fewer kept digits the wide value was never set.
    if (kept <= 18)
        coefficient = smallCoefficient;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        int value = 0;
        bool anyExponentDigit = false;
        for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            value = value * 10 + (text[i].unicode() - u'0');
            anyExponentDigit = true;
            // Exponents above 10000 fail outright, which also keeps value from overflowing.
            if (value > 10000)
                return std::nullopt;
        }
        if (!anyExponentDigit)
            return std::nullopt;
        exponent += negativeExponent ? -value : value;
    }
    // Any leftover character rejects the whole text, as in 12abc or 1.2.3.
    if (i != n)
        return std::nullopt;
    // A value too large throws in make and becomes no value; one too small rounds to zero.
    try {
        return DecimalArithmetic::make(negative ? Wide(-coefficient) : coefficient, exponent);
    } catch (const DecimalError&) {
        return std::nullopt;
    }
}

// Writes plain digits, never an exponent, and no trailing zeros: 1500 at exponent -3 gives 1.5, 5
// at -3 gives 0.005, 12 at 2 gives 1200.
QString Decimal::toString() const {
    if (isZero())
        return QStringLiteral("0");
    Unsigned128 m = magnitude(coefficient());
    int exponent = m_exponent;
    while (m % 10 == 0) {
        m /= 10;
        ++exponent;
    }
    std::string digits = DecimalArithmetic::digits(m);
    std::string text;
    if (exponent >= 0) {
        text = digits + std::string(std::size_t(exponent), '0');
    } else {
        std::size_t fraction = std::size_t(-exponent);
        if (digits.size() > fraction)
            text = digits.substr(0, digits.size() - fraction) + "." + digits.substr(digits.size() - fraction);
        else
            text = "0." + std::string(fraction - digits.size(), '0') + digits;
    }
    if (coefficient() < 0)
        text.insert(text.begin(), '-');
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

namespace {

// Whether to add one to the kept digits' magnitude, from what the dropped digits leave.
template <class U> bool roundsAway(RoundingMode mode, bool negative, U quotient, U remainder, U divisor) {
    // Rules on magnitudes: plain rounds ties away from zero, bankers rounds ties to an even
    // quotient, up moves toward positive infinity and down toward negative infinity. For 2.5 to a
    // whole number bankers keeps 2, as remainder 5 × 2 equals 10 and 2 is even; -1.2 up stays -1,
    // down becomes -2. A zero divisor means plain and bankers never round away.
    switch (mode) {
    case RoundingMode::plain:
        return divisor != 0 && remainder * 2 >= divisor;
    case RoundingMode::bankers:
        return divisor != 0 && (remainder * 2 > divisor || (remainder * 2 == divisor && quotient % 2 != 0));
    case RoundingMode::up:
        return remainder != 0 && !negative;
    case RoundingMode::down:
        return remainder != 0 && negative;
    }
    return false;
}

} // namespace

// Keeps scale digits after the point; a value already that coarse is returned as it is, not
// padded.
Decimal Decimal::rounded(int scale, RoundingMode mode) const {
    if (isZero() || m_exponent >= -scale)
        return *this;
    int drop = -scale - m_exponent;
    // The common case, money: a coefficient within 64 bits and at most 18 digits dropped, where one
    // 64-bit division gives both the kept digits and the dropped ones.
    if (m_high == (std::int64_t(m_low) >> 63) && drop <= 18) {
        const bool negative = isNegative();
        const std::uint64_t digits = negative ? 0 - m_low : m_low;
        const auto divisor = std::uint64_t(smallPowers10[drop]);
        std::uint64_t kept = digits / divisor;
        if (roundsAway(mode, negative, kept, digits % divisor, divisor))
            ++kept;
        // Rounding can leave nothing: 0.004 to scale 2 gives 0.
        if (kept == 0)
            return Decimal();
        const __int128 quotient = __int128(kept);
        return Decimal(negative ? -quotient : quotient, -scale);
    }
    __int128 quotient = 0;
    Unsigned128 remainder = magnitude(coefficient());
    Unsigned128 divisor = 0; // 0 stands for a divisor beyond 10^38, far above any remainder
    // Past 38 dropped digits the whole coefficient goes: quotient 0, and the remainder is the full
    // magnitude.
    if (drop <= Decimal::maxDigits) {
        divisor = pow10_128[drop];
        quotient = coefficient() / static_cast<__int128>(divisor);
        remainder = remainder % divisor;
    }
    const bool awayFromZero = roundsAway(mode, isNegative(), magnitude(quotient), remainder, divisor);
    if (awayFromZero)
        quotient += isNegative() ? -1 : 1;
    if (quotient == 0)
        return Decimal();
    // The result's exponent is exactly -scale, so it may carry trailing zeros.
    return Decimal(quotient, -scale);
}

double Decimal::doubleValue() const {
    Unsigned128 m = magnitude(coefficient());
    static constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Both operands are exact doubles here, so one division or multiplication gives the correctly
    // rounded result.
    if (m < (Unsigned128(1) << 53) && m_exponent >= -22 && m_exponent <= 22) {
        double value = double(static_cast<std::uint64_t>(m));
        value = m_exponent < 0 ? value / exactPowers[-m_exponent] : value * exactPowers[m_exponent];
        return coefficient() < 0 ? -value : value;
    }
    // Otherwise the digits and exponent are written as text and from_chars does the rounding.
    std::string text = DecimalArithmetic::digits(m) + "e" + std::to_string(m_exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return coefficient() < 0 ? -value : value;
}

// Counts the value in units of 10^exponent: 12.34 at -2 gives 1234, at -4 gives 123400; 12.345 at
// -2 has no exact count and gives no value, as does any count outside 64 bits.
std::optional<std::int64_t> Decimal::units(int exponent) const {
    if (coefficient() == 0)
        return 0;
    __int128 whole = coefficient();
    if (m_exponent < exponent) {
        const int drop = exponent - m_exponent;
        if (drop > maxDigits || whole % static_cast<__int128>(pow10_128[drop]) != 0)
            return std::nullopt;
        whole /= static_cast<__int128>(pow10_128[drop]);
    } else if (m_exponent > exponent) {
        const int shift = m_exponent - exponent;
        if (shift > maxDigits ||
            __builtin_mul_overflow(whole, static_cast<__int128>(pow10_128[shift]), &whole))
            return std::nullopt;
    }
    if (whole > std::numeric_limits<std::int64_t>::max() || whole < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

// Goes through make, so the result is rounded and stripped of trailing zeros, and a value too
// large throws.
Decimal Decimal::fromUnits(__int128 units, int exponent) {
    return DecimalArithmetic::make(Wide(units), exponent);
}

// Truncates toward zero and saturates at the 64-bit limits: -7.9 gives -7.
std::int64_t Decimal::clampedInt64() const {
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    __int128 whole = 0;
    if (m_exponent >= 0) {
        // Over 20 digits before the point means at least 10^20, beyond 64 bits; 20 or fewer fit
        // the 128-bit product and are clamped below.
        if (m_exponent + digitCount(magnitude(coefficient())) > 20)
            return isNegative() ? lowest : highest;
        whole = coefficient() * static_cast<__int128>(pow10_128[m_exponent]);
    } else if (-m_exponent <= Decimal::maxDigits) {
        whole = coefficient() / static_cast<__int128>(pow10_128[-m_exponent]);
    }
    if (whole < lowest)
        return lowest;
    if (whole > highest)
        return highest;
    return static_cast<std::int64_t>(whole);
}

// Magnitudes stay below 10^38, so negating never overflows, and the exponent is unchanged.
Decimal Decimal::operator-() const {
    return Decimal(-coefficient(), m_exponent);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    return DecimalArithmetic::add(a, b);
}
Decimal operator-(const Decimal& a, const Decimal& b) {
    return DecimalArithmetic::add(a, -b);
}
Decimal operator*(const Decimal& a, const Decimal& b) {
    return DecimalArithmetic::multiply(a, b);
}
Decimal operator/(const Decimal& a, const Decimal& b) {
    return DecimalArithmetic::divide(a, b);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    return DecimalArithmetic::compare(a, b);
}

// Strips trailing zeros first so 1.50 and 1.5, which compare equal, hash the same; zero always
// hashes with exponent 0.
std::size_t Decimal::hash() const {
    __int128 c = coefficient();
    int exponent = m_exponent;
    while (c != 0 && c % 10 == 0) {
        c /= 10;
        ++exponent;
    }
    if (c == 0)
        exponent = 0;
    auto low = static_cast<std::uint64_t>(static_cast<Unsigned128>(c));
    auto high = static_cast<std::uint64_t>(static_cast<Unsigned128>(c) >> 64);
    return std::hash<std::uint64_t>()(low) ^ (std::hash<std::uint64_t>()(high) * 31) ^
           (std::hash<int>()(exponent) * 1000003);
}

} // namespace tallowmere
