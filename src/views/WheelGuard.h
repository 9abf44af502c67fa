#pragma once

#include <QObject>

namespace tallowmere {

// Pickers, spin boxes and date fields take the mouse wheel only while they have focus: a wheel turned
// over one the owner has not clicked into scrolls the page around it instead of changing its value,
// and never gives it focus. While it lives it watches every widget of the application, so one guard
// covers every screen and sheet.
class WheelGuard : public QObject {
    Q_OBJECT
public:
    explicit WheelGuard(QObject* parent = nullptr);
    ~WheelGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tallowmere
