#include "views/shared/StatusLine.h"

#include "views/shared/Typography.h"

namespace tallowmere {

StatusLine::StatusLine(QWidget* parent) : WrappedLabel(TextStyle::callout, parent) {
    setObjectName(QStringLiteral("statusLine"));
    applySecondaryStyle(this);
    setVisible(false);
}

void StatusLine::showMessage(const QString& message) {
    disconnect(m_withdrawal);
    setText(message);
    setVisible(!message.isEmpty());
}

} // namespace tallowmere
