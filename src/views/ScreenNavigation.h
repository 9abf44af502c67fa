#pragma once

#include <QObject>

namespace tallowmere {

// The requests a screen makes of the window that shows it. Screens never reach for each other: a
// screen emits a request and the window's root view answers it.
class ScreenNavigation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Open the order editor for a new order.
    void newOrderRequested();
};

} // namespace tallowmere
