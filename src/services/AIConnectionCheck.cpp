/*
 * Gives each kind of AI error its fixed message and checks a configuration locally for what a
 * backend test needs, in order: enabled, a backend URL in owner-backend mode, and single-owner
 * mode in single-owner keychain mode.
 */
#include "services/AIConnectionCheck.h"

namespace tallowmere {

namespace {

// Only the server kind uses `serverMessage`; every other kind ignores it and gets its own fixed
// sentence.
QString messageOf(AIServiceError::Kind kind, const QString& serverMessage) {
    using Kind = AIServiceError::Kind;
    switch (kind) {
    case Kind::server:
        return serverMessage;
    case Kind::disabled:
        return QStringLiteral("AI is disabled in Settings.");
    case Kind::missingBackendURL:
        return QStringLiteral("Add a backend service URL before sending AI requests.");
    case Kind::credentialsUnavailable:
        return QStringLiteral("AI credentials are unavailable.");
    case Kind::networkUnavailable:
        return QStringLiteral("The AI backend could not be reached.");
    case Kind::rateLimitReached:
        return QStringLiteral("The monthly request limit has been reached.");
    case Kind::monthlyBudgetReached:
        return QStringLiteral("The monthly AI budget has been reached.");
    case Kind::monthlyTokenLimitReached:
        return QStringLiteral("The monthly token limit has been reached.");
    case Kind::invalidResponse:
        return QStringLiteral("The AI response did not match the expected structure.");
    case Kind::timeout:
        return QStringLiteral("The AI request timed out.");
    }
    // Reached only for a value outside the enum, where the server text is used as it is.
    return serverMessage;
}

} // namespace

// The message is fixed here, so message() and errorDescription() give the same text for the
// error's whole life.
AIServiceError::AIServiceError(Kind kind, const QString& serverMessage)
    : UserFacingError(messageOf(kind, serverMessage)), m_kind(kind) {}

AIConfigurationCheckResult AIConnectionCheck::localConfigurationCheck(const AIConfiguration& configuration) {
    using Kind = AIServiceError::Kind;
    // Being disabled is checked first, so a disabled configuration reports only that, even when
    // its URL is missing too.
    if (!configuration.isEnabled) {
        return {AIServiceError(Kind::disabled), QString()};
    }
    const AIEndpointMode mode = configuration.endpointMode();
    // Only owner-backend mode needs a URL; other modes pass this step without one.
    if (mode == AIEndpointMode::ownerBackend && !configuration.hasBackendURL()) {
        return {AIServiceError(Kind::missingBackendURL), QString()};
    }
    // The keychain mode also needs single-owner mode switched on; otherwise credentials count as
    // unavailable.
    if (mode == AIEndpointMode::singleOwnerKeychain && !configuration.singleOwnerModeEnabled) {
        return {AIServiceError(Kind::credentialsUnavailable), QString()};
    }
    // The readiness text is set only when no check failed; a failed result carries an empty
    // readyText.
    return {std::nullopt, QStringLiteral("Local AI configuration is ready for a backend connection test.")};
}

} // namespace tallowmere
