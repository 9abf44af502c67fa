#pragma once

// Every reader of a typed number, generated texts to give them, and what an accepted text must hold:
// every digit typed and the sign typed. TypedNumbersTest runs them on a fixed seed,
// tests/fuzz/typed_number_fuzz.cpp on the fuzzer's bytes.

#include "models/AIProjectModels.h"
#include "viewmodels/designer/LeadingNumber.h"
#include "viewmodels/library/MaterialCostText.h"
#include "viewmodels/planning/PlanningNumbers.h"
#include "viewmodels/settings/AISettingsForm.h"
#include "views/DecimalField.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace tallowmere::testing {

using Reader = std::function<std::optional<Decimal>(const QString&, const QLocale&)>;
using NamedReader = std::pair<const char*, Reader>;

// Every field that reads the decimal at the start of its text: the designer's, the planning screens',
// the library's material cost and the AI settings' decimals.
inline const NamedReader leadingNumberReaders[] = {
    {"design number",
     [](const QString& text, const QLocale& locale) { return readLeadingNumber(text, locale); }},
    {"planning figure",
     [](const QString& text, const QLocale& locale) { return readPlanningNumber(text, locale); }},
    {"material cost",
     [](const QString& text, const QLocale& locale) { return readMaterialCost(text, locale); }},
    {"AI budget",
     [](const QString& text, const QLocale& locale) {
         return AISettingsForm::readNumber(AINumberField::monthlyBudget, text, locale).value;
     }},
    {"AI cost per request",
     [](const QString& text, const QLocale& locale) {
         return AISettingsForm::readNumber(AINumberField::estimatedAverageCostPerRequest, text, locale).value;
     }},
};

// Every field that reads a whole number: the planning screens' and the AI settings' limits.
inline const NamedReader wholeNumberReaders[] = {
    {"planning whole number",
     [](const QString& text, const QLocale& locale) {
         const std::optional<std::int64_t> whole = readWholeNumber(text, locale);
         return whole ? std::optional<Decimal>(*whole) : std::nullopt;
     }},
    {"AI request limit",
     [](const QString& text, const QLocale& locale) {
         return AISettingsForm::readNumber(AINumberField::monthlyRequestLimit, text, locale).value;
     }},
    {"AI token limit",
     [](const QString& text, const QLocale& locale) {
         return AISettingsForm::readNumber(AINumberField::monthlyTokenLimit, text, locale).value;
     }},
};

// The sheets' number and money fields, which read their whole text.
inline const NamedReader sheetReaders[] = {
    {"sheet number or money",
     [](const QString& text, const QLocale& locale) { return DecimalField::parse(text, locale); }},
};

inline const std::span<const NamedReader> everyNumberReader[] = {leadingNumberReaders, wholeNumberReaders,
                                                                 sheetReaders};

// Where each choice comes from: a number below `bound`.
using Choose = std::function<int(int bound)>;

// A text an owner might type into a number field of `locale`: an optional sign, then runs of digits
// (in ASCII, the locale's or another script's digits) between marks, blanks, signs, operators,
// fractions and unit words, in the order `choose` picks, one choice after another. No "e" is written, so
// no text holds an exponent.
inline QString generatedNumberText(const Choose& choose, const QLocale& locale) {
    const auto pick = [&](std::initializer_list<QString> texts) {
        return texts.begin()[choose(int(texts.size()))];
    };
    const auto digits = [&] {
        const char32_t zeros[] = {U'0', locale.zeroDigit().toUcs4().front(), U'\u0660', U'\uFF10', U'\u0966'};
        const char32_t zero = zeros[choose(8) < 6 ? choose(2) : 2 + choose(3)];
        QString run;
        for (int count = 1 + choose(4); count > 0; --count) {
            const char32_t digit = zero + char32_t(choose(10));
            run += QString::fromUcs4(&digit, 1);
        }
        return run;
    };
    QString text = pick({"", "", " "});
    text += pick({"", "", "", "-", "+", "\u2212", locale.negativeSign(), locale.positiveSign()});
    text += digits();
    for (int pieces = choose(4); pieces > 0; --pieces) {
        switch (choose(5)) {
        case 0:
        case 1:
            text += pick({locale.groupSeparator(), locale.decimalPoint(), ".", ",", " ", "\u00A0", "\u202F",
                          "'", "\u2019"});
            text += digits();
            break;
        case 2:
            text += pick({" ", ""});
            text += digits();
            break;
        case 3:
            text += pick({"-",        "+",        "\u2212",  "/", " / ",    "x",      " x ",   "\u00D7",
                          " \u00B1 ", "\u00BD",   " \u00BD", "%", "\u2044", "\u00B2", " * ",   "^",
                          "=",        " \u2013 ", "\u2014",  "<", "\u00F7", "\uFF0F", "\u2030"});
            break;
        default:
            text += pick({" ", ""});
            text += pick({"in", "kg", "cm", "ft", "Zoll", "\u0633\u0645", "x", "mm", "in.", "\u20AC", "\"",
                          "\u2033", "sq in", "in wide", "% margin", "\u00B0"});
            break;
        }
    }
    text += pick({"", "", "", " ", "-", "+"});
    return text;
}

// The digits of `text` or of a number written as ASCII digits, without the zeros before the first
// digit that is not a zero and after the last one; none when it holds a character that stands for a
// number but is no digit ("½").
inline std::optional<QString> significantDigits(const QString& text) {
    QString digits;
    for (const char32_t c : text.toUcs4()) {
        if (!QChar::isNumber(c))
            continue;
        const int value = QChar::digitValue(c);
        if (value < 0)
            return std::nullopt;
        digits += QChar(u'0' + value);
    }
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits;
}

// What a text read as a number holds after its first digit that would read a number in part: a sign, a
// dash, an operator or a slash (also in a compatibility form such as "＋"), or a digit after anything that
// is neither a digit, a blank nor a mark between digits ("12 in 0", whose zero the value cannot show).
// Empty when it holds none.
inline QString passedOverAfterTheNumber(const QString& typed) {
    bool afterDigit = false;
    bool afterUnit = false;
    for (const char32_t c : typed.normalized(QString::NormalizationForm_KC).toUcs4()) {
        if (QChar::isNumber(c)) {
            if (afterUnit)
                return QStringLiteral("a digit after a unit was passed over");
            afterDigit = true;
        } else if (afterDigit) {
            const QChar::Category category = QChar::category(c);
            if (category == QChar::Symbol_Math || category == QChar::Punctuation_Dash || c == U'/' ||
                c == U'*' || c == U'^')
                return QStringLiteral("a sign, dash, operator or slash after the number was passed over");
            afterUnit =
                afterUnit || !(QChar::isSpace(c) || QStringView(u",.'\u2019\u066B\u066C").contains(QChar(c)));
        }
    }
    return {};
}

// What is wrong with a reader taking `value` from `typed` in `locale`: empty when the value holds every
// digit typed, in order, and the sign typed (a minus sign, or parentheses around the text), and nothing
// after the number would read a number in part.
inline QString misreading(const QString& typed, const Decimal& value, const QLocale& locale) {
    const std::optional<QString> typedDigits = significantDigits(typed);
    if (!typedDigits)
        return QStringLiteral("a number character that is no digit was read as part of the number");
    if (const QString passedOver = passedOverAfterTheNumber(typed); !passedOver.isEmpty())
        return passedOver;
    if (significantDigits(value.toString()) != typedDigits)
        return QStringLiteral("the digits typed are %1, those read %2").arg(*typedDigits, value.toString());
    const auto count = [&typed](QStringList signs) {
        for (QString& sign : signs)
            sign.removeIf([](QChar c) { return c == u'\u200E' || c == u'\u200F' || c == u'\u061C'; });
        signs.removeAll(QString());
        signs.removeDuplicates();
        qsizetype found = 0;
        for (const QString& sign : signs)
            found += typed.count(sign);
        return found;
    };
    const QString trimmed = typed.trimmed();
    const bool inParentheses = trimmed.startsWith(u'(') && trimmed.endsWith(u')');
    const qsizetype minuses = count({QStringLiteral("-"), QStringLiteral("\u2212"), locale.negativeSign()}) +
                              (inParentheses ? 1 : 0);
    const qsizetype pluses = count({QStringLiteral("+"), locale.positiveSign()});
    if (minuses + pluses > 1)
        return QStringLiteral("%1 signs were typed").arg(minuses + pluses);
    if (value != Decimal(0) && (value < Decimal(0)) != (minuses == 1))
        return QStringLiteral("the sign typed was lost");
    return {};
}

// The first reader, by name, that reads `typed` otherwise than it was typed or as another number than an
// earlier reader, with what is wrong; empty when every reader reads it whole or refuses it.
inline QString firstMisreading(const QString& typed, const QLocale& locale) {
    std::optional<Decimal> earlier;
    for (const std::span<const NamedReader> readers : everyNumberReader) {
        for (const auto& [name, read] : readers) {
            const std::optional<Decimal> value = read(typed, locale);
            if (!value)
                continue;
            QString problem = misreading(typed, *value, locale);
            if (problem.isEmpty() && earlier && *earlier != *value)
                problem = QStringLiteral("another reader read %1").arg(earlier->toString());
            if (!problem.isEmpty())
                return QStringLiteral("%1 read %2: %3")
                    .arg(QString::fromUtf8(name), value->toString(), problem);
            earlier = value;
        }
    }
    return {};
}

} // namespace tallowmere::testing
