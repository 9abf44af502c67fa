#include "views/shared/StatusLine.h"

#include "views/shared/Typography.h"

#include <algorithm>

namespace tallowmere {

namespace {

// In characters: where a row leaves it the room, a status line takes no more than this before wrapping.
constexpr int longestPreferredLine = 80;

} // namespace

StatusLine::StatusLine(QWidget* parent) : WrappedLabel(TextStyle::callout, parent) {
    setObjectName(QStringLiteral("statusLine"));
    // Beside other controls it asks for a line of a readable length at most, and takes less.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    applySecondaryStyle(this);
    setVisible(false);
}

void StatusLine::showMessage(const QString& message) {
    disconnect(m_withdrawal);
    setText(message);
    setVisible(!message.isEmpty());
}

QSize StatusLine::sizeHint() const {
    const QMargins margins = contentsMargins();
    const int readable =
        fontMetrics().averageCharWidth() * longestPreferredLine + margins.left() + margins.right();
    const int width = std::min(WrappedLabel::sizeHint().width(), readable);
    return {width, heightForWidth(width)};
}

} // namespace tallowmere
