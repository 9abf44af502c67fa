/*
 * Checks the local AI configuration check and the error type it reports. localConfigurationCheck
 * answers either ready, with one fixed message, or a failure whose kind and message the table
 * fixes. The order of its rules shows in which failure wins when several apply. AIServiceError
 * equality and its fixed descriptions are checked separately.
 */
#include "services/AIConnectionCheck.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

TEST(AIConnectionCheck, LocalCheckFollowsTheRulesInOrder) {
    using Kind = AIServiceError::Kind;
    const QString ready = QStringLiteral("Local AI configuration is ready for a backend connection test.");
    struct Case {
        bool enabled;
        const char* mode;
        const char* url;
        bool singleOwner;
        std::optional<Kind> failure;
        const char* message;
    };
    // Disabled wins even with a URL and single-owner mode set. A URL of blanks counts as missing,
    // while text that is no URL still passes this local check. The single-owner keychain mode
    // needs no URL but needs single-owner mode on. A mode name that only resembles it falls back
    // to needing a URL.
    const Case cases[] = {
        {false, "Owner-Controlled Backend", "https://example.test", true, Kind::disabled,
         "AI is disabled in Settings."},
        {true, "Owner-Controlled Backend", "   ", false, Kind::missingBackendURL,
         "Add a backend service URL before sending AI requests."},
        {true, "Owner-Controlled Backend", "not a url", false, std::nullopt, nullptr},
        {true, "Single-Owner Keychain", "", false, Kind::credentialsUnavailable,
         "AI credentials are unavailable."},
        {true, "Single-Owner Keychain", "", true, std::nullopt, nullptr},
        {true, "Keychain", "", true, Kind::missingBackendURL,
         "Add a backend service URL before sending AI requests."},
    };
    for (const Case& c : cases) {
        AIConfiguration configuration = AIConfiguration::defaults(QDateTime::currentDateTime());
        configuration.isEnabled = c.enabled;
        configuration.endpointModeRawValue = QString::fromUtf8(c.mode);
        configuration.backendServiceURL = QString::fromUtf8(c.url);
        configuration.singleOwnerModeEnabled = c.singleOwner;
        const AIConfiguration before = configuration;
        const AIConfigurationCheckResult result = AIConnectionCheck::localConfigurationCheck(configuration);
        // Labels any failure with the case's mode and URL.
        SCOPED_TRACE(std::string(c.mode) + " / " + c.url);
        // Ready exactly when the case expects no failure; failure is read only in that branch.
        EXPECT_EQ(result.isReady(), !c.failure);
        if (c.failure) {
            EXPECT_EQ(result.failure->kind(), *c.failure);
            EXPECT_EQ(result.message(), QString::fromUtf8(c.message));
        } else {
            EXPECT_EQ(result.message(), ready);
        }
        // The check must not rewrite the stored URL, for instance by trimming the one made of
        // blanks.
        EXPECT_EQ(configuration.backendServiceURL, before.backendServiceURL);
    }
}

TEST(AIConnectionCheck, ErrorsCompareByKindAndServerText) {
    using Kind = AIServiceError::Kind;
    // Server errors compare by their text, case-sensitively, and describe themselves with that
    // text unchanged.
    EXPECT_NE(AIServiceError::server(QStringLiteral("Quota")),
              AIServiceError::server(QStringLiteral("quota")));
    EXPECT_EQ(AIServiceError::server(QStringLiteral("Quota")).errorDescription(), QStringLiteral("Quota"));
    // Errors of other kinds compare by kind alone.
    EXPECT_EQ(AIServiceError(Kind::timeout), AIServiceError(Kind::timeout));
    EXPECT_NE(AIServiceError(Kind::timeout), AIServiceError(Kind::disabled));
    const std::pair<Kind, const char*> messages[] = {
        {Kind::networkUnavailable, "The AI backend could not be reached."},
        {Kind::rateLimitReached, "The monthly request limit has been reached."},
        {Kind::monthlyBudgetReached, "The monthly AI budget has been reached."},
        {Kind::monthlyTokenLimitReached, "The monthly token limit has been reached."},
        {Kind::invalidResponse, "The AI response did not match the expected structure."},
        {Kind::timeout, "The AI request timed out."},
    };
    for (const auto& [kind, message] : messages) {
        EXPECT_EQ(AIServiceError(kind).errorDescription(), QString::fromUtf8(message));
    }
}

} // namespace
