#pragma once

#include <QLabel>
#include <QString>

namespace tallowmere {

// The outcome of a screen's last action: one plain secondary line under the content, hidden while it
// is empty, replaced by the next outcome.
class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);
    void showMessage(const QString& message);
};

} // namespace tallowmere
