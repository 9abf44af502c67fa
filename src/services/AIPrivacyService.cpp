/*
 * Hides personal and secret details in text meant for the AI service by replacing each regex match
 * with a bracketed marker. The five rules are compiled once into a static list in RuleIndex order,
 * and applyRule swaps matches of one rule for its marker. sanitize always takes out emails, secret
 * keys and long numbers; sanitizedInput then removes or keeps notes, customer details, contacts
 * and street addresses according to the owner's privacy preferences.
 */
#include "services/AIPrivacyService.h"

#include <QStringList>

namespace tallowmere {

namespace {

// Added to every pattern, so \b, \d and \s follow Unicode character properties, not only ASCII
// ones.
constexpr auto unicode = QRegularExpression::UseUnicodePropertiesOption;
constexpr auto caseInsensitive = QRegularExpression::CaseInsensitiveOption;

// Each value is the position of its rule in the list rules() builds, so the two must stay in the
// same order.
enum RuleIndex { email, secret, longNumber, phone, streetAddress };

// The key prefixes are joined as alternatives, then a hyphen and at least 12 letters, digits,
// underscores or hyphens must follow, bounded on both sides by word boundaries.
QString secretPattern() {
    QStringList prefixes;
    for (const char* prefix : AIPrivacyService::secretKeyPrefixes) {
        prefixes.append(QString::fromLatin1(prefix));
    }
    return QStringLiteral(R"(\b(?:%1)-[A-Za-z0-9_-]{12,}\b)").arg(prefixes.join(u'|'));
}

// A house number, a street name and a street-type word. Written with possessive and atomic parts so that
// long runs of blanks cannot make the search go quadratic; it matches exactly what the plain form
//   \b\d{1,6}\s+[A-Za-z0-9 .'-]+\s+(Street|…|Blvd)\b\.?
// matches (the second branch covers a street word directly after the number's white space).
const char* const streetAddressPattern =
    R"(\b\d{1,6}+(?:\s++[A-Za-z0-9 .'-]*[A-Za-z0-9.'-]\s++|(?>\s\s*?[ ]\s++)))"
    R"((Street|St|Avenue|Ave|Road|Rd|Lane|Ln|Drive|Dr|Court|Ct|Boulevard|Blvd)\b\.?)";

QString applyRule(const QRegularExpression& expression, const QString& text, const QString& marker) {
    // A pattern that did not compile gives the marker alone, so the text is dropped rather than
    // passed on unchecked.
    if (!expression.isValid()) {
        return marker;
    }
    if (text.isEmpty()) {
        return text;
    }
    QString result;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = expression.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += marker;
        copied = match.capturedEnd();
    }
    // A match iterator that went invalid during the search also gives the marker alone instead of
    // a partly redacted text.
    if (!matches.isValid()) {
        return marker;
    }
    // When nothing matched, copied is still 0 and the original string is returned as it was.
    if (copied == 0) {
        return text;
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString applyRule(RuleIndex index, const QString& text) {
    // rules() is indexed by RuleIndex, which relies on the two having the same order.
    const RedactionRule& rule = AIPrivacyService::rules()[index];
    return applyRule(rule.expression, text, rule.marker);
}

} // namespace

const std::vector<RedactionRule>& AIPrivacyService::rules() {
    // Built once, on the first call; later calls return the same compiled list.
    static const std::vector<RedactionRule> all = [] {
        auto rule = [](const char* name, const QString& pattern, const char* marker,
                       QRegularExpression::PatternOptions options) {
            QRegularExpression expression(pattern, options | unicode);
            // Compiles the pattern now, not on its first match.
            expression.optimize();
            return RedactionRule{QString::fromLatin1(name), expression, QString::fromLatin1(marker)};
        };
        return std::vector<RedactionRule>{
            rule("email", QStringLiteral(R"([A-Z0-9._%+-]+@[A-Z0-9.-]+\.[A-Z]{2,})"), "[email redacted]",
                 caseInsensitive),
            rule("secret", secretPattern(), "[secret redacted]", caseInsensitive),
            rule("long number", QStringLiteral(R"(\b(?:\d[ -]*?){13,19}\b)"), "[number redacted]", {}),
            rule("phone", QStringLiteral(R"(\b(?:\+?1[\s.-]?)?(?:\(?\d{3}\)?[\s.-]?)\d{3}[\s.-]?\d{4}\b)"),
                 "[phone redacted]", {}),
            rule("street address", QString::fromLatin1(streetAddressPattern), "[address redacted]",
                 caseInsensitive),
        };
    }();
    return all;
}

QString AIPrivacyService::replace(const QString& pattern, const QString& text, const QString& marker,
                                  QRegularExpression::PatternOptions options) {
    // Compiles `pattern` on every call; a pattern that does not compile gives the marker alone.
    return applyRule(QRegularExpression(pattern, options | unicode), text, marker);
}

QString AIPrivacyService::sanitize(const QString& text, bool) {
    // Emails go first, so their marker replaces the whole address before the secret and number
    // rules look at what remains.
    return applyRule(longNumber, applyRule(secret, applyRule(email, text)));
}

QString AIPrivacyService::redactContacts(const QString& text) {
    return applyRule(phone, applyRule(email, text));
}

QString AIPrivacyService::redactedAddresses(const QString& text) {
    return applyRule(streetAddress, text);
}

QString AIPrivacyService::redactedAsIdea(const QString& text) {
    // Runs the sanitize rules, then phone numbers and emails as well.
    return redactContacts(sanitize(text, false));
}

AIProjectInput AIPrivacyService::sanitizedInput(const AIProjectInput& input,
                                                const AIPrivacyPreferences& preferences) {
    AIProjectInput result = input;
    // Each of these eleven fields always passes through sanitize, whatever the preferences say.
    for (QString* field : {&result.idea, &result.productType, &result.occasion, &result.audience,
                           &result.exactWording, &result.dimensions, &result.materials, &result.colors,
                           &result.style, &result.budget, &result.deadline}) {
        *field = sanitize(*field, false);
    }
    // Notes are dropped entirely unless sharing internal notes is allowed.
    result.notes = preferences.shareInternalNotes ? sanitize(result.notes, false) : QString();
    // Without permission to share the customer's name, the customer context is replaced by a fixed
    // sentence, leaving the later steps nothing from it to redact.
    result.customerContext = preferences.shareCustomerName
                                 ? sanitize(result.customerContext, true)
                                 : QStringLiteral("Customer identifying details redacted.");
    // Contacts are removed from these four fields only; the others have had only the sanitize
    // rules applied.
    if (!preferences.shareContactDetails) {
        for (QString* field : {&result.idea, &result.customerContext, &result.exactWording, &result.notes}) {
            *field = redactContacts(*field);
        }
    }
    // Addresses are looked for only in the customer context and the notes.
    if (!preferences.shareStreetAddress) {
        result.customerContext = redactedAddresses(result.customerContext);
        result.notes = redactedAddresses(result.notes);
    }
    return result;
}

} // namespace tallowmere
