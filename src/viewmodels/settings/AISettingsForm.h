#pragma once

#include "core/AppLocale.h"
#include "core/Decimal.h"
#include "services/AISettingsActions.h"
#include "viewmodels/settings/SettingsInfoRow.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace tallowmere {

class AIConfiguration;

// The model identifiers the owner can choose, in picker order; the default record takes the first.
struct AIModelCatalog {
    static const QStringList& supportedModelIDs();
};

// A number field of the AI form and its title, in form order.
struct AINumberFieldRow {
    QString title;
    AINumberField field;
};

// What a number field made of the text typed into it: the value to store, or what to say at the field
// when the text gives none (the stored value then stays as it was).
struct AINumberInput {
    std::optional<Decimal> value;
    QString problem;
};

// What the AI settings form shows of the record and how its number fields read typed text.
struct AISettingsForm {
    // The connection mode choices (the modes' raw values) and the stored mode's place among them;
    // none for a stored text that names no mode, which stays as it is until a mode is picked.
    static QStringList endpointModeChoices();
    static std::optional<int> endpointModeIndex(const AIConfiguration& configuration);
    // The same for the model, among AIModelCatalog::supportedModelIDs().
    static std::optional<int> selectedModelIndex(const AIConfiguration& configuration);

    // The backend address can be edited in the owner-backend mode (also for a mode text that names no
    // mode), the single-owner toggle in the Keychain mode; each keeps its value while disabled.
    static bool backendURLEditable(const AIConfiguration& configuration);
    static bool singleOwnerToggleEditable(const AIConfiguration& configuration);

    // "Monthly budget", "Monthly request limit", "Monthly token limit" and "Estimated average cost per
    // request".
    static const std::vector<AINumberFieldRow>& numberFields();
    // The stored value a number field shows.
    static Decimal numberValue(const AIConfiguration& configuration, AINumberField field);
    // A decimal as its short text with the locale's decimal separator (at most four fraction digits:
    // 25, 0.05), a limit as plain digits.
    static QString numberText(const AIConfiguration& configuration, AINumberField field,
                              const QLocale& locale = appLocale());

    // Reads a typed text, trimmed, for a field:
    // - a decimal: the number at the start of the text, as the designer's fields read it, with "." or
    //   the locale's decimal separator and its digits grouped as a common locale groups them ("12.50
    //   usd" gives 12.5, "1,000" and "1,00,000" give 1000 and 100000, "1,5" is refused in English,
    //   "1.234,5" gives 1234.5 in German); a number the decimal cannot hold exactly (too large, or more
    //   than 38 significant digits) is refused, never stored rounded;
    // - a whole number: an optional sign and digits, plain or grouped like that, nothing else, within
    //   the 64-bit range.
    static AINumberInput readNumber(AINumberField field, const QString& text, const QLocale& locale);

    // "Requests this month", "Tokens this month", "Estimated cost this month".
    static std::vector<SettingsInfoRow> usageRows(const AIConfiguration& configuration);
    // "Last status", then "Last tested" (abbreviated date and short time in `zone`) once a test ran.
    static std::vector<SettingsInfoRow> connectionRows(const AIConfiguration& configuration,
                                                       const QTimeZone& zone);

    static QString connectionNote();
    static QString privacyNote();
};

} // namespace tallowmere
