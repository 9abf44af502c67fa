#include "views/PressedItem.h"

#include "views/ItemIdentity.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace tallowmere {

namespace {

// Where a press went down, in its receiver and on the screen, and whether a pen or a finger made it.
struct PressPoint {
    QPointF position;
    QPointF globalPosition;
    bool byPenOrFinger = false;
    // A mouse press the system made of a pen's or a finger's.
    bool synthesized = false;
};

std::optional<PressPoint> pressPoint(const QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const auto* touch = static_cast<const QTouchEvent*>(event);
        if (touch->points().isEmpty())
            return std::nullopt;
        const QEventPoint& finger = touch->points().first();
        return PressPoint{finger.position(), finger.globalPosition(), true};
    }
    case QEvent::TabletPress: {
        const auto* pen = static_cast<const QTabletEvent*>(event);
        return PressPoint{pen->position(), pen->globalPosition(), true};
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const QPointingDevice* device = mouse->pointingDevice();
        return PressPoint{mouse->position(), mouse->globalPosition(), false,
                          device && device->type() != QInputDevice::DeviceType::Mouse};
    }
    default:
        return std::nullopt;
    }
}

} // namespace

QAbstractItemView* PressedItem::listOf(const QWidget* viewport) {
    auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    return view && view->viewport() == viewport && !qobject_cast<QHeaderView*>(view) ? view : nullptr;
}

PressedItem::Item PressedItem::itemAt(QAbstractItemView* view, QPointF at) {
    const QModelIndex index = view->indexAt(at.toPoint());
    if (!index.isValid())
        return {view, view->model()};
    return {view, view->model(), index.data(identityRole), index, index.column(), view->visualRect(index)};
}

// The list's viewport under a point of a window, and the item under it there.
std::optional<PressedItem::Noted> PressedItem::noteUnder(QObject* window, QPointF at,
                                                         QPointF globalPosition) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto top = std::find_if(windows.begin(), windows.end(),
                                  [window](const QWidget* w) { return w->windowHandle() == window; });
    if (top == windows.end())
        return std::nullopt;
    QWidget* under = (*top)->childAt(at.toPoint());
    QAbstractItemView* view = listOf(under);
    if (!view)
        return std::nullopt;
    return Noted{itemAt(view, under->mapFrom(*top, at)), under, globalPosition};
}

void PressedItem::notePress(QObject* receiver, const QEvent* event) {
    const std::optional<PressPoint> press = pressPoint(event);
    if (!press)
        return;
    if (qobject_cast<QWindow*>(receiver)) {
        // The double click that follows a press goes with that press; a press made of a pen's or a
        // finger's keeps what they went down on.
        if (event->type() == QEvent::MouseButtonDblClick ||
            (press->synthesized && m_noted && m_noted->byPenOrFinger &&
             m_noted->globalPosition == press->globalPosition))
            return;
        m_noted = noteUnder(receiver, press->position, press->globalPosition);
        if (m_noted)
            m_noted->byPenOrFinger = press->byPenOrFinger;
        return;
    }
    auto* viewport = qobject_cast<QWidget*>(receiver);
    QAbstractItemView* view = listOf(viewport);
    if (!view || press->byPenOrFinger)
        return;
    if (event->type() == QEvent::MouseButtonDblClick && m_lastPressed &&
        m_lastPressed->viewport == viewport) {
        m_noted = m_lastPressed;
        return;
    }
    // Noted already as the window received it, before the focus it took handed on any typing.
    if (m_noted && m_noted->viewport == viewport && m_noted->globalPosition == press->globalPosition)
        return;
    m_noted = Noted{itemAt(view, press->position), viewport, press->globalPosition};
}

bool PressedItem::deliver(QObject* receiver, QMouseEvent* event) {
    auto* viewport = qobject_cast<QWidget*>(receiver);
    const QEvent::Type type = event->type();
    if (!listOf(viewport)) {
        if (type == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton &&
            qobject_cast<QWindow*>(receiver))
            m_noted.reset();
        return false;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        m_gesture = startGesture(viewport, event);
    else if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    if (!m_gesture || m_gesture->viewport != viewport)
        return false;
    // A move with every button up follows a release the list never got (a drag took it).
    if (type == QEvent::MouseMove && event->buttons() == Qt::NoButton) {
        m_gesture.reset();
        return false;
    }
    const Gesture gesture = *m_gesture;
    // Ended first: what the release sets off may open a window that takes presses of its own.
    if (type == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
        m_gesture.reset();
    return deliverAt(viewport, event,
                     gesture.dropped ? std::nullopt : std::optional(event->position() + gesture.offset));
}

PressedItem::Gesture PressedItem::startGesture(QWidget* viewport, const QMouseEvent* event) {
    const Noted noted =
        m_noted && m_noted->viewport == viewport
            ? *std::exchange(m_noted, std::nullopt)
            : Noted{itemAt(listOf(viewport), event->position()), viewport, event->globalPosition()};
    m_lastPressed = noted;
    Gesture gesture{viewport};
    if (!noted.item.onItem()) {
        // Nothing was drawn under it: an item that stands there now is not what was pressed.
        gesture.dropped = listOf(viewport)->indexAt(event->position().toPoint()).isValid();
        return gesture;
    }
    const std::optional<QPointF> placed = placeOnItem(noted.item, event->position());
    if (!placed)
        gesture.dropped = true;
    else
        gesture.offset = *placed - event->position();
    return gesture;
}

// Where `at`, a point as the item was drawn, lies on the item now: as far into it as it was, clamped
// into the part of it the list shows, the list scrolled to it where it shows none. Nothing when the item
// is gone or cannot be shown; `at` itself when which item it was cannot be told.
std::optional<QPointF> PressedItem::placeOnItem(const Item& item, QPointF at) const {
    QAbstractItemView* view = item.view;
    if (!view || !item.model || view->model() != item.model)
        return std::nullopt;
    QModelIndex now = item.index;
    if (item.identity.isValid() && (!now.isValid() || now.data(identityRole) != item.identity)) {
        now = itemWithIdentity(*item.model, item.identity, item.column, view->rootIndex());
        if (!now.isValid())
            return std::nullopt;
    } else if (!now.isValid()) {
        return at;
    }
    QRect rect = view->visualRect(now);
    QRect shown = rect & view->viewport()->rect();
    if (shown.isEmpty()) {
        view->scrollTo(now);
        rect = view->visualRect(now);
        shown = rect & view->viewport()->rect();
    }
    if (shown.isEmpty())
        return std::nullopt;
    const QPointF moved = at + QPointF(rect.topLeft() - item.rect.topLeft());
    return QPointF(std::clamp(moved.x(), qreal(shown.left()), qreal(shown.right())),
                   std::clamp(moved.y(), qreal(shown.top()), qreal(shown.bottom())));
}

// Lets the event through where it is to go where it came, and delivers it at `at` otherwise; nothing is
// delivered without `at`.
bool PressedItem::deliverAt(QWidget* viewport, QMouseEvent* event, std::optional<QPointF> at) {
    if (at && *at == event->position())
        return false;
    event->accept();
    if (!at)
        return true;
    const QPointF shift = *at - event->position();
    QMouseEvent moved(event->type(), *at, event->scenePosition() + shift, event->globalPosition() + shift,
                      event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    moved.setTimestamp(event->timestamp());
    const QEvent* outer = std::exchange(m_redelivered, &moved);
    QCoreApplication::sendEvent(viewport, &moved);
    m_redelivered = outer;
    return true;
}

} // namespace tallowmere
