#pragma once

// Keys as a keyboard sends them: every press and release its own event, in its own turn of the event
// loop, and the Shift key going down on its own before a character typed with it and up after it.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace tallowmere::testing {

inline void sendKey(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text = {}) {
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(widget, &event);
    QCoreApplication::processEvents();
}

// A key that types nothing by itself (Shift, Caps Lock, a dead key), pressed and released.
inline void pressAndRelease(QWidget* widget, Qt::Key key) {
    sendKey(widget, QEvent::KeyPress, key, Qt::NoModifier);
    sendKey(widget, QEvent::KeyRelease, key, Qt::NoModifier);
}

// Types `text` into `widget` key by key, as on a US keyboard: capitals and the marks over the digits
// with Shift held down.
inline void typeAsAKeyboardDoes(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const bool shifted = c.isUpper() || QStringView(u"~!@#$%^&*()_+{}|:\"<>?").contains(c);
        const Qt::KeyboardModifiers held = shifted ? Qt::ShiftModifier : Qt::NoModifier;
        if (shifted)
            sendKey(widget, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        sendKey(widget, QEvent::KeyPress, c.toUpper().unicode(), held, c);
        sendKey(widget, QEvent::KeyRelease, c.toUpper().unicode(), held, c);
        if (shifted)
            sendKey(widget, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    }
}

} // namespace tallowmere::testing
