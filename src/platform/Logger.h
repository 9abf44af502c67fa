#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <memory>

namespace tallowmere {

enum class LogLevel { info, notice, error };

// A logging category named "<subsystem>.<category>".
// info goes out as QtInfoMsg, notice as QtWarningMsg and error as QtCriticalMsg,
// so the three levels stay apart in any message handler.
class Logger {
public:
    Logger(const QString& subsystem, const QString& category);
    Logger(Logger&&) noexcept = default;
    Logger& operator=(Logger&&) noexcept = default;

    void log(LogLevel level, const QString& message) const;
    const QLoggingCategory& category() const { return *m_category; }

private:
    QByteArray m_name; // QLoggingCategory keeps a pointer to this text
    std::unique_ptr<QLoggingCategory> m_category;
};

} // namespace tallowmere
