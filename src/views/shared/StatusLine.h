#pragma once

#include "views/shared/WrappedLabel.h"

#include <QMetaObject>
#include <QString>

namespace tallowmere {

// The outcome of a screen's last action: one plain secondary line under the content or beside the
// controls it reports on, hidden while it is empty, replaced by the next outcome. It wraps within the
// width it is given, between words where it can and within a long word (a path) where it must, so it
// never widens the page; beside other controls it asks for a line of 80 characters at most.
class StatusLine : public WrappedLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);
    void showMessage(const QString& message);

    // Shows an outcome about what `source` holds, such as a paste a field refused: it holds only while
    // that stays as it was, so the line empties when `source` sends `changed`, unless another outcome
    // has taken its place by then.
    template <typename Source, typename Signal>
    void showWhileUnchanged(const QString& message, const Source* source, Signal changed) {
        showMessage(message);
        m_withdrawal = connect(source, changed, this, [this] { showMessage(QString()); });
    }

    QSize sizeHint() const override;

private:
    QMetaObject::Connection m_withdrawal;
};

} // namespace tallowmere
