#include "viewmodels/settings/AISettingsForm.h"

#include "core/DateText.h"
#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/AIProjectModels.h"
#include "viewmodels/designer/LeadingNumber.h"

#include <algorithm>

namespace tallowmere {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The number at the start of a trimmed text, split into its parts; the decimal mark may be "." or
// the locale's separator.
struct LeadingNumberParts {
    qsizetype markAt = -1; // where the decimal mark stands, -1 without one
    qsizetype markSize = 0;
    bool negative = false;
    QString whole;
    QString fraction;

    bool found() const { return !whole.isEmpty() || !fraction.isEmpty(); }

    // The number as the decimal writes it: no leading or trailing zeros, never "-0".
    QString plainText() const {
        QString digits = whole;
        while (digits.startsWith(u'0')) {
            digits.remove(0, 1);
        }
        QString tail = fraction;
        while (tail.endsWith(u'0')) {
            tail.chop(1);
        }
        if (digits.isEmpty() && tail.isEmpty()) {
            return QStringLiteral("0");
        }
        QString text =
            (digits.isEmpty() ? QStringLiteral("0") : digits) + (tail.isEmpty() ? QString() : u'.' + tail);
        return negative ? u'-' + text : text;
    }
};

LeadingNumberParts leadingNumberParts(const QString& text, const QString& decimalSeparator) {
    LeadingNumberParts parts;
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        parts.negative = text[at] == u'-';
        ++at;
    }
    while (at < text.size() && isAsciiDigit(text[at])) {
        parts.whole += text[at++];
    }
    const QStringView rest = QStringView(text).mid(at);
    const qsizetype markSize = rest.startsWith(u'.')               ? 1
                               : rest.startsWith(decimalSeparator) ? decimalSeparator.size()
                                                                   : 0;
    if (markSize > 0) {
        qsizetype digit = at + markSize;
        while (digit < text.size() && isAsciiDigit(text[digit])) {
            parts.fraction += text[digit++];
        }
        parts.markAt = at;
        parts.markSize = markSize;
    }
    return parts;
}

AINumberInput readDecimal(const QString& typed, const QLocale& locale) {
    const QString text = typed.trimmed();
    const LeadingNumberParts parts = leadingNumberParts(text, locale.decimalPoint());
    if (!parts.found()) {
        return {std::nullopt, QStringLiteral("Type a number.")};
    }
    QString withPoint = text;
    if (parts.markAt >= 0) {
        withPoint.replace(parts.markAt, parts.markSize, QStringLiteral("."));
    }
    const std::optional<Decimal> value = readLeadingNumber(withPoint);
    if (!value || value->toString() != parts.plainText()) {
        return {std::nullopt, QStringLiteral("This number has too many digits to be stored.")};
    }
    return {value, QString()};
}

AINumberInput readWholeNumber(const QString& typed) {
    const QString text = typed.trimmed();
    const qsizetype digitsFrom = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    const QStringView digits = QStringView(text).mid(digitsFrom);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isAsciiDigit)) {
        return {std::nullopt, QStringLiteral("Type a whole number.")};
    }
    bool fits = false;
    const qlonglong value = text.toLongLong(&fits);
    if (!fits) {
        return {std::nullopt, QStringLiteral("This number is too large to be stored.")};
    }
    return {Decimal(value), QString()};
}

} // namespace

const QStringList& AIModelCatalog::supportedModelIDs() {
    static const QStringList ids = {QStringLiteral("gpt-5.6"), QStringLiteral("gpt-5.6-sol"),
                                    QStringLiteral("gpt-5.6-terra"), QStringLiteral("gpt-5.6-luna")};
    return ids;
}

QStringList AISettingsForm::endpointModeChoices() {
    QStringList choices;
    for (AIEndpointMode mode : allCases<AIEndpointMode>()) {
        choices << rawValue(mode);
    }
    return choices;
}

std::optional<int> AISettingsForm::endpointModeIndex(const AIConfiguration& configuration) {
    const qsizetype index = endpointModeChoices().indexOf(configuration.endpointModeRawValue);
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

std::optional<int> AISettingsForm::selectedModelIndex(const AIConfiguration& configuration) {
    const qsizetype index = AIModelCatalog::supportedModelIDs().indexOf(configuration.selectedModel);
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

bool AISettingsForm::backendURLEditable(const AIConfiguration& configuration) {
    return configuration.endpointMode() == AIEndpointMode::ownerBackend;
}

bool AISettingsForm::singleOwnerToggleEditable(const AIConfiguration& configuration) {
    return configuration.endpointMode() == AIEndpointMode::singleOwnerKeychain;
}

const std::vector<AINumberFieldRow>& AISettingsForm::numberFields() {
    static const std::vector<AINumberFieldRow> rows = {
        {QStringLiteral("Monthly budget"), AINumberField::monthlyBudget},
        {QStringLiteral("Monthly request limit"), AINumberField::monthlyRequestLimit},
        {QStringLiteral("Monthly token limit"), AINumberField::monthlyTokenLimit},
        {QStringLiteral("Estimated average cost per request"), AINumberField::estimatedAverageCostPerRequest},
    };
    return rows;
}

QString AISettingsForm::numberText(const AIConfiguration& configuration, AINumberField field,
                                   const QLocale& locale) {
    switch (field) {
    case AINumberField::monthlyBudget:
        return leadingNumberText(configuration.monthlyBudget, locale);
    case AINumberField::monthlyRequestLimit:
        return QString::number(configuration.monthlyRequestLimit);
    case AINumberField::monthlyTokenLimit:
        return QString::number(configuration.monthlyTokenLimit);
    case AINumberField::estimatedAverageCostPerRequest:
        break;
    }
    return leadingNumberText(configuration.estimatedAverageCostPerRequest, locale);
}

AINumberInput AISettingsForm::readNumber(AINumberField field, const QString& text, const QLocale& locale) {
    return isWholeNumberField(field) ? readWholeNumber(text) : readDecimal(text, locale);
}

std::vector<SettingsInfoRow> AISettingsForm::usageRows(const AIConfiguration& configuration) {
    return {
        {QStringLiteral("Requests this month"), QString::number(configuration.currentMonthRequestCount)},
        {QStringLiteral("Tokens this month"), QString::number(configuration.tokenUsageCount())},
        {QStringLiteral("Estimated cost this month"), currencyString(configuration.estimatedMonthCost)},
    };
}

std::vector<SettingsInfoRow> AISettingsForm::connectionRows(const AIConfiguration& configuration,
                                                            const QTimeZone& zone) {
    std::vector<SettingsInfoRow> rows = {{QStringLiteral("Last status"), configuration.lastConnectionStatus}};
    if (configuration.lastConnectionTestAt) {
        rows.push_back(
            {QStringLiteral("Last tested"), abbreviatedDateTime(*configuration.lastConnectionTestAt, zone)});
    }
    return rows;
}

QString AISettingsForm::connectionNote() {
    return QStringLiteral(
        "Production AI requests should go through an owner-controlled backend. Single-owner "
        "Keychain mode is reserved for private builds and does not store keys in "
        "UserDefaults or source files.");
}

QString AISettingsForm::privacyNote() {
    return QStringLiteral(
        "AI is manual-send only. Customer contact details, addresses, internal notes, payment "
        "data, API keys, and other secrets are filtered from prompts by default. The app "
        "continues to work when AI is disabled or offline.");
}

} // namespace tallowmere
