/*
 * Supplies the AI settings form with its fixed choices and titles, maps a stored configuration to
 * picker indexes and field texts, and turns typed text into numbers. Number fields are split by
 * isWholeNumberField. Whole-number fields show plain digits and read into a 64-bit value. The
 * others go through the designer's leading-number reader and must fit a Decimal exactly. Each
 * reader returns either a value or a message for the field, never both.
 */
#include "viewmodels/settings/AISettingsForm.h"

#include "core/DateText.h"
#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "core/TypedNumber.h"
#include "models/AIProjectModels.h"
#include "viewmodels/designer/LeadingNumber.h"

namespace tallowmere {

namespace {

// The two failure steps keep their messages apart: a text with no leading number at all, and a
// number found that a Decimal cannot hold exactly.
AINumberInput readDecimal(const QString& typed, const QLocale& locale) {
    const std::optional<LeadingNumber> number = readLeadingNumberText(typed, locale);
    if (!number) {
        return {std::nullopt, QStringLiteral("Type a number.")};
    }
    const std::optional<Decimal> value = number->exactValue();
    if (!value) {
        return {std::nullopt, QStringLiteral("This number has too many digits to be stored.")};
    }
    return {value, QString()};
}

AINumberInput readWholeNumber(const QString& typed, const QLocale& locale) {
    // A text refused here gets the format message. One that passes but does not fit a qlonglong,
    // such as twenty digits, gets the size message instead.
    const std::optional<QString> digits = readWholeNumberText(typed, locale);
    if (!digits) {
        return {std::nullopt, QStringLiteral("Type a whole number.")};
    }
    bool fits = false;
    const qlonglong value = digits->toLongLong(&fits);
    if (!fits) {
        return {std::nullopt, QStringLiteral("This number is too large to be stored.")};
    }
    return {Decimal(value), QString()};
}

} // namespace

// A function-local static builds the list once on first use, so every caller indexes the same
// order.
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
    // indexOf compares the stored raw text exactly, so a text that names no mode, or differs only
    // in case, gives -1 and thus no index.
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

Decimal AISettingsForm::numberValue(const AIConfiguration& configuration, AINumberField field) {
    // The estimatedAverageCostPerRequest case breaks out to the return after the switch, which
    // also serves any value outside the listed cases, so every path returns.
    switch (field) {
    case AINumberField::monthlyBudget:
        return configuration.monthlyBudget;
    case AINumberField::monthlyRequestLimit:
        return configuration.monthlyRequestLimit;
    case AINumberField::monthlyTokenLimit:
        return configuration.monthlyTokenLimit;
    case AINumberField::estimatedAverageCostPerRequest:
        break;
    }
    return configuration.estimatedAverageCostPerRequest;
}

QString AISettingsForm::numberText(const AIConfiguration& configuration, AINumberField field,
                                   const QLocale& locale) {
    const Decimal value = numberValue(configuration, field);
    // Whole-number fields are shown without grouping, as 10000 rather than 10,000; the other
    // fields use leadingNumberText.
    if (isWholeNumberField(field))
        return localeNumberText(value, LocaleNumberFormat::Grouping::none, locale);
    return leadingNumberText(value, locale);
}

AINumberInput AISettingsForm::readNumber(AINumberField field, const QString& text, const QLocale& locale) {
    return isWholeNumberField(field) ? readWholeNumber(text, locale) : readDecimal(text, locale);
}

std::vector<SettingsInfoRow> AISettingsForm::usageRows(const AIConfiguration& configuration) {
    // Counts are shown as plain digits and the cost in the currency format, in the order the form
    // lists the rows.
    return {
        {QStringLiteral("Requests this month"), plainNumberText(configuration.currentMonthRequestCount)},
        {QStringLiteral("Tokens this month"), plainNumberText(configuration.tokenUsageCount())},
        {QStringLiteral("Estimated cost this month"), currencyString(configuration.estimatedMonthCost)},
    };
}

std::vector<SettingsInfoRow> AISettingsForm::connectionRows(const AIConfiguration& configuration,
                                                            const QTimeZone& zone) {
    std::vector<SettingsInfoRow> rows = {{QStringLiteral("Last status"), configuration.lastConnectionStatus}};
    // The "Last tested" row is added only once a test time is stored, so the list has one or two
    // rows.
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
