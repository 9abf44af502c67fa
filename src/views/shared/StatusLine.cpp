#include "views/shared/StatusLine.h"

#include "views/shared/Typography.h"

namespace tallowmere {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("statusLine"));
    setTextFormat(Qt::PlainText);
    setFont(textStyleFont(TextStyle::callout));
    setWordWrap(true);
    applySecondaryStyle(this);
    setVisible(false);
}

void StatusLine::showMessage(const QString& message) {
    setText(message);
    setVisible(!message.isEmpty());
}

} // namespace tallowmere
