#pragma once

#include "models/AIPromptInputs.h"

#include <QRegularExpression>
#include <QString>

#include <array>
#include <vector>

namespace tallowmere {

// What the owner allows to leave the machine; by default nothing private is shared.
struct AIPrivacyPreferences {
    bool shareCustomerName = false;
    bool shareContactDetails = false;
    bool shareStreetAddress = false;
    bool shareInternalNotes = false;
};

// One redaction: every match of the expression is replaced by the marker.
struct RedactionRule {
    QString name;
    QRegularExpression expression;
    QString marker;
};

// Removes private details from text meant for an outside AI tool: e-mail addresses, secret-like keys,
// long card-like digit runs, phone numbers, street addresses, the customer's identity and internal notes.
// A rule that cannot run on a text (a pattern that does not compile, or a match that fails) replaces
// the whole text by its marker, so nothing slips through unredacted.
struct AIPrivacyService {
    // The start of AI-vendor keys ("sk-…"); a prefix, a hyphen and 12 or more key characters are redacted.
    static constexpr std::array<const char*, 4> secretKeyPrefixes = {"sk", "xai", "pplx", "sess"};

    // The redacted copy of the owner's answers.
    static AIProjectInput sanitizedInput(const AIProjectInput& input,
                                         const AIPrivacyPreferences& preferences);

    // The general redaction: e-mail addresses, secret-like keys and long digit runs, in that order.
    // Name-like words get no treatment of their own; the flag is accepted for the shared customer context.
    static QString sanitize(const QString& text, bool includeNameLikeWords);
    // E-mail addresses, then phone numbers.
    static QString redactContacts(const QString& text);
    // Street addresses.
    static QString redactedAddresses(const QString& text);
    // What the idea answer goes through with the default preferences: the general redaction, then
    // e-mail addresses and phone numbers.
    static QString redactedAsIdea(const QString& text);
    // Every match of the pattern replaced by the marker; the whole text becomes the marker when the
    // pattern does not compile or a match cannot be completed.
    static QString replace(const QString& pattern, const QString& text, const QString& marker,
                           QRegularExpression::PatternOptions options);

    // The rules in the order of their markers: e-mail, secret, long number, phone, street address.
    static const std::vector<RedactionRule>& rules();
};

} // namespace tallowmere
