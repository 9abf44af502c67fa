/*
 * Checks the text redaction applied before project input goes to an AI service. The rules list
 * holds five expressions. The markers seen cover emails, card-style numbers, phone numbers, street
 * addresses and key-like tokens. sanitizedInput treats each field differently, as the privacy
 * preferences allow. replace falls back to the whole replacement when a rule cannot run. Large and
 * pathological inputs show the rules still finish, and a seeded random comparison holds the fast
 * address rule to a plain form.
 */
#include "services/AIPrivacyService.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Every rule on one text: the general redaction, then contacts, then street addresses.
QString everyRule(const QString& text) {
    return AIPrivacyService::redactedAddresses(
        AIPrivacyService::redactContacts(AIPrivacyService::sanitize(text, false)));
}

TEST(AIPrivacyService, EveryRuleCompiles) {
    // Exactly five rules. A pattern that fails to compile reports the rule's name and the parser's
    // error text.
    ASSERT_EQ(AIPrivacyService::rules().size(), 5u);
    for (const RedactionRule& rule : AIPrivacyService::rules()) {
        EXPECT_TRUE(rule.expression.isValid())
            << rule.name.toStdString() << ": " << rule.expression.errorString().toStdString();
    }
}

TEST(AIPrivacyService, EachRuleReplacesWhatItMatches) {
    // The table pins these edges. A twelve-digit order number stays. A phone match starts at its
    // first digit, so an opening parenthesis or a leading plus stays. An address takes a trailing
    // period and any run of blanks, but a plural street word is no suffix. A key-like token needs
    // a long enough tail, and its prefix may not sit inside a longer word.
    const std::pair<const char*, const char*> cases[] = {
        {"Mail ann.lee+shop@Example.co.uk today", "Mail [email redacted] today"},
        {"ANN@EXAMPLE.COM", "[email redacted]"},
        {"card 4111 1111 1111 1111 please", "card [number redacted] please"},
        {"card 4111-1111-1111-1111", "card [number redacted]"},
        {"order 123456789012", "order 123456789012"},
        {"call 503-555-0182 or (503) 555 0182", "call [phone redacted] or ([phone redacted]"},
        {"call +1 503.555.0182", "call +[phone redacted]"},
        {"Deliver to 42 Oak Street, gate code", "Deliver to [address redacted], gate code"},
        {"key sits at 18 Elm Ave.", "key sits at [address redacted]"},
        {"12   St. corner", "[address redacted] corner"},
        {"42 streets away", "42 streets away"},
        {"key sk-abcDEF123456_xyz in the note", "key [secret redacted] in the note"},
        {"XAI-ABCDEFGHIJKLMNOP", "[secret redacted]"},
        {"pplx-0123456789ab and sess-aaaaaaaaaaaa", "[secret redacted] and [secret redacted]"},
        {"sk-short", "sk-short"},
        {"task-abcdefghijklmnop", "task-abcdefghijklmnop"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(everyRule(text(input)), text(expected)) << input;
    }
}

// With default preferences the fields differ. The idea gets the contact rules and customer context
// becomes a fixed sentence. Notes are dropped, dimensions lose only the card number and keep the
// phone, and the occasion passes unchanged.
TEST(AIPrivacyService, SanitizedInputWithDefaultPreferencesSharesNothingPrivate) {
    AIProjectInput input;
    input.idea = QStringLiteral("Mail ann@example.com or call 503-555-0182");
    input.customerContext = QStringLiteral("Ann Lee, 42 Oak Street");
    input.notes = QStringLiteral("she is a VIP");
    input.dimensions = QStringLiteral("4111 1111 1111 1111 and 503-555-0182");
    input.occasion = QStringLiteral("party at 42 Oak Street, call 503-555-0182");
    const AIProjectInput result = AIPrivacyService::sanitizedInput(input, {});
    EXPECT_EQ(result.idea, QStringLiteral("Mail [email redacted] or call [phone redacted]"));
    EXPECT_EQ(result.customerContext, QStringLiteral("Customer identifying details redacted."));
    EXPECT_EQ(result.notes, QString());
    EXPECT_EQ(result.dimensions, QStringLiteral("[number redacted] and 503-555-0182"));
    EXPECT_EQ(result.occasion, input.occasion);
}

TEST(AIPrivacyService, PreferencesKeepWhatTheOwnerShares) {
    AIProjectInput input;
    input.customerContext = QStringLiteral("Deliver to 42 Oak Street, call 503-555-0182");
    input.notes = QStringLiteral("rush; key sits at 18 Elm Ave.");
    AIPrivacyPreferences preferences;
    preferences.shareCustomerName = true;
    preferences.shareContactDetails = true;
    preferences.shareInternalNotes = true;
    const AIProjectInput result = AIPrivacyService::sanitizedInput(input, preferences);
    // Sharing contact details keeps the phone, but the address is still redacted because street
    // addresses have their own preference. Shared notes get the same address rule.
    EXPECT_EQ(result.customerContext, QStringLiteral("Deliver to [address redacted], call 503-555-0182"));
    EXPECT_EQ(result.notes, QStringLiteral("rush; key sits at [address redacted]"));

    // The two preferences act apart: the address is shared and the contacts are not.
    preferences.shareStreetAddress = true;
    preferences.shareContactDetails = false;
    const AIProjectInput shared = AIPrivacyService::sanitizedInput(input, preferences);
    EXPECT_EQ(shared.customerContext, QStringLiteral("Deliver to 42 Oak Street, call [phone redacted]"));
}

TEST(AIPrivacyService, ARuleThatCannotRunReplacesTheWholeText) {
    const QString secret = QStringLiteral("private text");
    // A pattern that does not compile cannot redact anything, so the whole text gives way to the
    // replacement.
    EXPECT_EQ(AIPrivacyService::replace(QStringLiteral("(unclosed"), secret, QStringLiteral("[x]"), {}),
              QStringLiteral("[x]"));
    // The match limit stops the search part way; nothing of the text may pass.
    EXPECT_EQ(AIPrivacyService::replace(QStringLiteral(R"((*LIMIT_MATCH=100)(\s+)+x)"),
                                        QString(30, u' ') + QStringLiteral("yx"), QStringLiteral("[x]"), {}),
              QStringLiteral("[x]"));
    // A rule that runs replaces only its match and keeps the rest.
    EXPECT_EQ(
        AIPrivacyService::replace(QStringLiteral("b"), QStringLiteral("abc"), QStringLiteral("[x]"), {}),
        QStringLiteral("a[x]c"));
}

TEST(AIPrivacyService, AMegabyteIsStillRedacted) {
    const QString paragraph = QStringLiteral("Order 12 for ann@example.com, card 4111 1111 1111 1111, call "
                                             "503-555-0182, deliver to 42 Oak Street, "
                                             "key sk-abcdefghijklmnop.\n");
    // Enough repeats to pass 1024 * 1024 UTF-16 units; the added one makes up for the rounded-down
    // division.
    const QString big = paragraph.repeated(1024 * 1024 / paragraph.size() + 1);
    const QString redacted = everyRule(big);
    EXPECT_FALSE(redacted.contains(u'@'));
    EXPECT_FALSE(redacted.contains(QStringLiteral("4111")));
    EXPECT_FALSE(redacted.contains(QStringLiteral("0182")));
    EXPECT_FALSE(redacted.contains(QStringLiteral("Oak")));
    EXPECT_FALSE(redacted.contains(QStringLiteral("sk-")));
    // One marker per address, so none is lost and none is added where paragraphs join.
    EXPECT_EQ(redacted.count(QStringLiteral("[address redacted]")), big.count(QStringLiteral("Oak Street")));

    // Long runs of blanks and digits that make a plain backtracking search take minutes.
    const QString blanks = QStringLiteral("1") + QString(200000, u' ') + QStringLiteral("x\n2 Main St");
    // Only the final address is replaced. The last 20 characters are the x, the newline and the
    // 18-character marker, so the run of blanks before them stays text.
    EXPECT_EQ(everyRule(blanks).right(20), QStringLiteral("x\n[address redacted]"));
}

// The street-address rule is written for speed; it must match exactly what the plain form matches.
TEST(AIPrivacyService, StreetAddressRuleMatchesThePlainForm) {
    // The reference form; its replace results serve as the expected values.
    const QRegularExpression plain(
        QStringLiteral(R"(\b\d{1,6}\s+[A-Za-z0-9 .'-]+\s+)"
                       R"((Street|St|Avenue|Ave|Road|Rd|Lane|Ln|Drive|Dr|Court|Ct|Boulevard|Blvd)\b\.?)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QString marker = QStringLiteral("[address redacted]");
    // Pieces include several blanks, a non-breaking space, an accented letter, an underscore and
    // near-miss suffixes, where word boundaries and \s could differ between the two forms.
    const char* const pieces[] = {"1",      "12",  "1234567", " ",   "  ",   "\t",  "\n",    "St",
                                  "Street", "st.", "Ave",     "Oak", "a",    ".",   "-",     "'",
                                  ",",      "é",   "_",       "Ct",  "Blvd", "Str", "\u00a0"};
    // A fixed seed gives the same 20000 samples each run, so a failure can be replayed.
    QRandomGenerator random(42);
    for (int round = 0; round < 20000; ++round) {
        QString sample;
        // One to eleven pieces, since the upper bound is excluded.
        const int length = random.bounded(1, 12);
        for (int i = 0; i < length; ++i) {
            sample += text(pieces[random.bounded(int(std::size(pieces)))]);
        }
        QString expected = sample;
        expected.replace(plain, marker);
        // Stops at the first mismatch and prints the sample that caused it.
        ASSERT_EQ(AIPrivacyService::redactedAddresses(sample), expected) << sample.toStdString();
    }
}

} // namespace
