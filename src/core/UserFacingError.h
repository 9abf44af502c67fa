#pragma once

#include <QString>

#include <stdexcept>

namespace tallowmere {

// A failure the owner sees; its message is shown as it stands.
class UserFacingError : public std::runtime_error {
public:
    explicit UserFacingError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The owner cancelled a dialog the action needed; callers tell it apart from failures and stay quiet.
class UserCancelledError : public std::runtime_error {
public:
    UserCancelledError() : std::runtime_error("The owner cancelled.") {}
};

} // namespace tallowmere
