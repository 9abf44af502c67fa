// Decimal::fromString and the arithmetic checked against exact big-integer arithmetic: the input is
// two texts separated by a line break; every result must be the exact value rounded to 38
// significant digits (ties away from zero) with no digit below 10^-128, or an error when that
// rounded value is 10^165 or more.
#include "core/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

using tallowmere::Decimal;
using tallowmere::DecimalError;
using BigInt = boost::multiprecision::cpp_int;

namespace {

// lowestDigit is the exponent of the smallest place a result may keep, and overflowDigit bounds
// the digits above it: a rounded value whose leading digit sits at 10^164 still fits, while one at
// 10^165 is an error.
constexpr int significantDigits = 38;
constexpr int lowestDigit = -128;
constexpr int overflowDigit = 165;

// value = coefficient × 10^exponent
struct Exact {
    // The coefficient carries the sign and may be zero; values are compared only after normalized
    // strips trailing zeros, so 1200×10^-3 and 12×10^-1 count as the same.
    BigInt coefficient;
    int exponent = 0;
};

[[noreturn]] void fail(const char* what, const std::string& a, const std::string& b) {
    std::fprintf(stderr, "Decimal fuzz: %s\n  a = %s\n  b = %s\n", what, a.c_str(), b.c_str());
    std::abort();
}

// n must not be negative, since it is cast to unsigned; every caller here passes a difference
// taken as larger minus smaller, or a positive guard.
BigInt pow10(int n) {
    return boost::multiprecision::pow(BigInt(10), unsigned(n));
}

// Counts the decimal digits of a non-negative value through its text, with zero taken as one digit
// so a zero probe or quotient still has a position.
int digitCount(const BigInt& magnitude) {
    return magnitude == 0 ? 1 : int(magnitude.str().size());
}

// Moves trailing zeros of the coefficient into the exponent, so each value has one form; zero
// always becomes 0×10^0 whatever exponent it came with.
Exact normalized(Exact value) {
    if (value.coefficient == 0) {
        return {0, 0};
    }
    while (value.coefficient % 10 == 0) {
        value.coefficient /= 10;
        ++value.exponent;
    }
    return value;
}

// The rounded value of ±numerator / denominator × 10^exponent, or nothing when it is too large.
std::optional<Exact> rounded(bool negative, const BigInt& numerator, const BigInt& denominator,
                             int exponent) {
    if (numerator == 0) {
        return Exact{};
    }
    // The position of the leading digit, from a quotient with plenty of digits.
    const int guard = 60 + digitCount(denominator);
    const BigInt probe = numerator * pow10(guard) / denominator;
    const int leading = digitCount(probe) - 1 + exponent - guard;
    // quantum is the place of the last kept digit, 37 places below the leading one and never below
    // -128; for 1/3 it is max(-1 - 37, -128) = -38.
    const int quantum = std::max(leading - (significantDigits - 1), lowestDigit);
    BigInt top = numerator;
    BigInt bottom = denominator;
    // Scaling top or bottom makes top/bottom equal the magnitude divided by 10^quantum, so the
    // integer quotient holds exactly the digits from quantum upward.
    if (exponent >= quantum) {
        top *= pow10(exponent - quantum);
    } else {
        bottom *= pow10(quantum - exponent);
    }
    BigInt quotient = top / bottom;
    // Rounding works on the magnitude and the sign is applied afterwards, so a remainder of half
    // or more rounds up in size: ties go away from zero on both sides.
    if ((top % bottom) * 2 >= bottom) {
        ++quotient;
    }
    // Checked after rounding, because a carry can add a digit: all nines at the top place round up
    // to a power of ten. Its digit count plus quantum above 165 means the value is at least
    // 10^165.
    if (quotient != 0 && digitCount(quotient) + quantum > overflowDigit) {
        return std::nullopt;
    }
    return normalized({negative ? BigInt(-quotient) : quotient, quantum});
}

// Splits the sign off so the magnitude goes through the division form with a denominator of 1.
std::optional<Exact> rounded(const Exact& value) {
    return rounded(value.coefficient < 0, abs(value.coefficient), 1, value.exponent);
}

// The grammar Decimal::fromString reads; its exact value, unrounded.
std::optional<Exact> parseExactly(const std::string& text) {
    // Accepts an optional sign, digits with at most one point anywhere among them, and an optional
    // exponent with its own sign; a second point stops the loop and then fails the whole-text
    // check.
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    std::string digits;
    int fractionDigits = 0;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else if (text[i] >= '0' && text[i] <= '9') {
            digits += text[i];
            fractionDigits += seenPoint ? 1 : 0;
        } else {
            break;
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i++] == '-';
        }
        const std::size_t first = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            // The exponent is refused as soon as it passes 10000, so it never grows past what int
            // and pow10 handle here; 10000 itself is kept.
            if (exponent > 10000) {
                return std::nullopt;
            }
        }
        // An "e" with no digits after it, as in "5e" or "5e+", refuses the text.
        if (i == first) {
            return std::nullopt;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // (A leading zero would make the big-integer reader take the digits as octal.)
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    const BigInt magnitude(firstNonZero == std::string::npos ? std::string("0")
                                                             : digits.substr(firstNonZero));
    // The digits are read as one integer, so the point shifts the exponent: "12.50e1" gives 1250
    // with two fraction digits, that is 1250×10^-1.
    return Exact{negative ? BigInt(-magnitude) : magnitude, int(exponent) - fractionDigits};
}

// Reads Decimal's own text with the same grammar, so any text toString writes outside that grammar
// ends the run.
Exact exactOf(const Decimal& value, const std::string& a, const std::string& b) {
    const std::optional<Exact> exact = parseExactly(value.toString().toStdString());
    if (!exact) {
        fail("toString wrote a text that is not a number", a, b);
    }
    return normalized(*exact);
}

bool same(const Exact& x, const Exact& y) {
    const Exact a = normalized(x);
    const Exact b = normalized(y);
    return a.coefficient == b.coefficient && a.exponent == b.exponent;
}

// Any DecimalError counts as no result; a result must then be present exactly when one is
// expected, and equal to it after normalizing.
template <class Operation>
void check(const char* name, Operation operation, const std::optional<Exact>& expected, const std::string& a,
           const std::string& b) {
    std::optional<Decimal> result;
    try {
        result = operation();
    } catch (const DecimalError&) {
    }
    if (result.has_value() != expected.has_value()) {
        fail(expected ? "an error where a result was due" : "a result where an error was due", a, b);
    }
    if (result && !same(exactOf(*result, a, b), *expected)) {
        std::fprintf(stderr, "%s gave %s\n", name, result->toString().toStdString().c_str());
        fail("a result that is not the exact value rounded", a, b);
    }
}

// Both coefficients are scaled to the smaller exponent, so plain integer comparison orders the
// values.
int compareExact(const Exact& x, const Exact& y) {
    const int exponent = std::min(x.exponent, y.exponent);
    const BigInt a = x.coefficient * pow10(x.exponent - exponent);
    const BigInt b = y.coefficient * pow10(y.exponent - exponent);
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string a = input.substr(0, split);
    // With no line break the whole input is the first text and the second is 1, so sums, products
    // and quotients still run.
    const std::string b = split == std::string::npos ? std::string("1") : input.substr(split + 1);
    if (a.size() > 400 || b.size() > 400) {
        return 0;
    }

    std::optional<Decimal> x;
    std::optional<Decimal> y;
    // Each text must parse exactly when its exact value rounds into range, give that rounded
    // value, and read back from its own toString.
    for (const auto& [text, parsed] : {std::pair{&a, &x}, std::pair{&b, &y}}) {
        *parsed = Decimal::fromString(QString::fromLatin1(*text));
        const std::optional<Exact> exact = parseExactly(*text);
        const std::optional<Exact> expected = exact ? rounded(*exact) : std::nullopt;
        if (parsed->has_value() != expected.has_value()) {
            fail(expected ? "fromString refused a number in range" : "fromString took what is not a number",
                 a, b);
        }
        if (*parsed && !same(exactOf(**parsed, a, b), *expected)) {
            fail("fromString did not round the exact value", a, b);
        }
        if (*parsed && Decimal::fromString((*parsed)->toString()) != *parsed) {
            fail("toString does not read back as the same value", a, b);
        }
    }
    if (!x || !y) {
        return 0;
    }

    // The expected results start from the values Decimal holds after rounding the texts, not from
    // the texts, so each operation is checked on its own rounding.
    const Exact ex = exactOf(*x, a, b);
    const Exact ey = exactOf(*y, a, b);
    // Aligning both coefficients to the smaller exponent lets the sum and difference be computed
    // as plain integers before a single rounding.
    const int exponent = std::min(ex.exponent, ey.exponent);
    const BigInt alignedX = ex.coefficient * pow10(ex.exponent - exponent);
    const BigInt alignedY = ey.coefficient * pow10(ey.exponent - exponent);
    check(
        "sum", [&] { return *x + *y; }, rounded(Exact{alignedX + alignedY, exponent}), a, b);
    check(
        "difference", [&] { return *x - *y; }, rounded(Exact{alignedX - alignedY, exponent}), a, b);
    check(
        "product", [&] { return *x * *y; },
        rounded(Exact{ex.coefficient * ey.coefficient, ex.exponent + ey.exponent}), a, b);
    // The quotient's sign comes from the operands and its magnitudes go in as numerator and
    // denominator, so the reference divides exactly; a zero divisor must give a DecimalError.
    if (!y->isZero()) {
        const bool negative = (ex.coefficient < 0) != (ey.coefficient < 0);
        check(
            "quotient", [&] { return *x / *y; },
            rounded(negative, abs(ex.coefficient), abs(ey.coefficient), ex.exponent - ey.exponent), a, b);
    } else {
        check(
            "quotient by zero", [&] { return *x / *y; }, std::nullopt, a, b);
    }
    // Both less-than and equality must agree with the exact comparison of the held values.
    const int order = compareExact(ex, ey);
    if ((*x < *y) != (order < 0) || (*x == *y) != (order == 0)) {
        fail("the ordering differs from the exact one", a, b);
    }
    return 0;
}
