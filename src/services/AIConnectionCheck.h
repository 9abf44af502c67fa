#pragma once

#include "core/UserFacingError.h"
#include "models/AIProjectModels.h"

#include <QString>

#include <optional>

namespace tallowmere {

// The error of the AI features; each kind has a fixed message, a server error carries its own text.
class AIServiceError : public UserFacingError {
public:
    enum class Kind {
        server,
        disabled,
        missingBackendURL,
        credentialsUnavailable,
        networkUnavailable,
        rateLimitReached,
        monthlyBudgetReached,
        monthlyTokenLimitReached,
        invalidResponse,
        timeout,
    };

    explicit AIServiceError(Kind kind) : AIServiceError(kind, QString()) {}
    static AIServiceError server(const QString& message) { return AIServiceError(Kind::server, message); }

    Kind kind() const { return m_kind; }
    QString errorDescription() const { return message(); }

    friend bool operator==(const AIServiceError& a, const AIServiceError& b) {
        return a.m_kind == b.m_kind && (a.m_kind != Kind::server || a.message() == b.message());
    }

private:
    AIServiceError(Kind kind, const QString& serverMessage);
    Kind m_kind;
};

// Either the readiness text or the error that keeps the configuration from being ready.
struct AIConfigurationCheckResult {
    std::optional<AIServiceError> failure;
    QString readyText;

    bool isReady() const { return !failure.has_value(); }
    // What the owner is shown: the readiness text or the error's message.
    QString message() const { return failure ? failure->errorDescription() : readyText; }
};

// Tests locally whether a configuration is complete enough for a backend test. Sends nothing anywhere.
struct AIConnectionCheck {
    static AIConfigurationCheckResult localConfigurationCheck(const AIConfiguration& configuration);
};

} // namespace tallowmere
