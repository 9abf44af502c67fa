#include "views/WheelGuard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>

namespace tallowmere {

namespace {

// The fields whose value a wheel turn changes. Date fields are spin boxes.
QWidget* guardedField(QObject* object) {
    if (auto* picker = qobject_cast<QComboBox*>(object))
        return picker;
    return qobject_cast<QAbstractSpinBox*>(object);
}

} // namespace

WheelGuard::WheelGuard(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

WheelGuard::~WheelGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
    QWidget* field = guardedField(watched);
    if (!field)
        return false;
    if (event->type() == QEvent::Polish && field->focusPolicy() == Qt::WheelFocus) {
        // The wheel would otherwise give the field focus just before it arrives.
        field->setFocusPolicy(Qt::StrongFocus);
    } else if (event->type() == QEvent::Wheel && !field->hasFocus()) {
        // Ignored and held back from the field: the application hands it on to the field's parents,
        // the scroll area among them.
        event->ignore();
        return true;
    }
    return false;
}

} // namespace tallowmere
