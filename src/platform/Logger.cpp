/*
 * Builds one Qt logging category from a subsystem and category name, and sends each LogLevel to
 * the matching qCInfo, qCWarning or qCCritical stream of that category.
 */
#include "platform/Logger.h"

namespace tallowmere {

// m_name is declared before m_category, so its bytes exist before the category is made to point at
// them; for "Store" and "Sync" the category is named "Store.Sync".
Logger::Logger(const QString& subsystem, const QString& category)
    : m_name((subsystem + u'.' + category).toUtf8()),
      m_category(std::make_unique<QLoggingCategory>(m_name.constData())) {}

void Logger::log(LogLevel level, const QString& message) const {
    switch (level) {
    case LogLevel::info:
        // noquote prints the message as it is, without the quotes and escapes QDebug would add to
        // a QString.
        qCInfo(*m_category).noquote() << message;
        break;
    case LogLevel::notice:
        qCWarning(*m_category).noquote() << message;
        break;
    case LogLevel::error:
        qCCritical(*m_category).noquote() << message;
        break;
    }
}

} // namespace tallowmere
