#pragma once

// Mouse buttons as a mouse sends them: through the window, as the system hands them on, with every press
// and release in its own turn of the event loop, 50 ms apart.

#include <QCoreApplication>
#include <QPoint>
#include <QPointingDevice>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tallowmere::testing {

// Sends one button going down or up at `at` in `widget`, 50 ms after the one before, and lets the event
// loop turn.
inline void sendButton(QWidget* widget, QPoint at, QEvent::Type type,
                       Qt::MouseButton button = Qt::LeftButton) {
    QWindow* window = widget->window()->windowHandle();
    const QPointF inWindow = widget->mapTo(widget->window(), at);
    QTest::lastMouseTimestamp += 50;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    qt_handleMouseEvent(window, inWindow, window->mapToGlobal(inWindow), held, button, type, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
    QTest::qWait(50);
}

// A click at `at` in `widget`: the button goes down, the event loop turns for 50 ms, the button comes up.
inline void clickAsAMouseDoes(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    sendButton(widget, at, QEvent::MouseButtonPress, button);
    sendButton(widget, at, QEvent::MouseButtonRelease, button);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; // the next click is a click of its own
}

// Two clicks at `at` within the double-click interval, each press and release 50 ms after the one before.
inline void doubleClickAsAMouseDoes(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    for (int click = 0; click < 2; ++click) {
        sendButton(widget, at, QEvent::MouseButtonPress, button);
        sendButton(widget, at, QEvent::MouseButtonRelease, button);
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// A finger going down at `at` in `widget` and up again 50 ms later, on a touch screen.
inline void tapAsAFingerDoes(QWidget* widget, QPoint at) {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    QWindow* window = widget->window()->windowHandle();
    const QPoint inWindow = widget->mapTo(widget->window(), at);
    QTest::touchEvent(window, screen).press(0, inWindow, window);
    QTest::qWait(50);
    QTest::touchEvent(window, screen).release(0, inWindow, window);
    QTest::qWait(50);
}

} // namespace tallowmere::testing
