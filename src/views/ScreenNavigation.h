#pragma once

#include <QObject>

class QWidget;

namespace tallowmere {

// The requests a screen makes of the window that shows it. Screens never reach for each other: a
// screen emits a request and the window's root view answers it.
class ScreenNavigation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A screen asks: open the order editor for a new order.
    void newOrderRequested();
    // The window answers: `screen`, the orders screen it now shows, opens the editor for a new order.
    void newOrderEditorRequested(QWidget* screen);
};

} // namespace tallowmere
