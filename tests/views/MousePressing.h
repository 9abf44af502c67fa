#pragma once

// Mouse buttons as a mouse sends them: through the window, as the system hands them on, with every event in
// its own turn of the event loop, 50 ms apart, and every event of one gesture at one point of the window,
// wherever what was under it has moved meanwhile.

#include <QCoreApplication>
#include <QPointF>
#include <QPointingDevice>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tallowmere::testing {

// A point of a window in its own logical pixels, at any fraction of one, as the system hands the window a
// pointer at 125 % or 150 %, or a touch pad's fine positions.
struct WindowPoint {
    QWindow* window;
    QPointF at;
};

// Where `at`, a point of `widget`, stands in the widget's window now.
inline WindowPoint inWindow(QWidget* widget, QPointF at) {
    return {widget->window()->windowHandle(), widget->mapTo(widget->window(), at)};
}

// Sends a button going down or up, or the pointer moving with the button held, at `point`, 50 ms after the
// event before, and lets the event loop turn.
inline void sendMouse(WindowPoint point, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
    QTest::lastMouseTimestamp += 50;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    qt_handleMouseEvent(point.window, point.at, point.window->mapToGlobal(point.at), held, changed, type,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
    QTest::qWait(50);
}

// A click at `point`: the button goes down, the event loop turns for 50 ms, the button comes up there.
inline void clickAsAMouseDoes(WindowPoint point, Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(point, QEvent::MouseButtonPress, button);
    sendMouse(point, QEvent::MouseButtonRelease, button);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; // the next click is a click of its own
}

// A click at `at` in `widget`, where that point stands in the window as the button goes down.
inline void clickAsAMouseDoes(QWidget* widget, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    clickAsAMouseDoes(inWindow(widget, at), button);
}

// Two clicks at `point` within the double-click interval, each press and release 50 ms after the one before.
inline void doubleClickAsAMouseDoes(WindowPoint point, Qt::MouseButton button = Qt::LeftButton) {
    for (int click = 0; click < 2; ++click) {
        sendMouse(point, QEvent::MouseButtonPress, button);
        sendMouse(point, QEvent::MouseButtonRelease, button);
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// A finger going down at `at` in `widget` and up again there 50 ms later, on a touch screen.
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
