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
#include <cmath>
#include <utility>

namespace tallowmere {

namespace {

// Where and when a press went down, in its receiver and on the screen, and whether a pen or a finger made
// it.
struct PressPoint {
    QPointF position;
    QPointF globalPosition;
    quint64 timestamp = 0;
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
        return PressPoint{finger.position(), finger.globalPosition(), touch->timestamp(), true};
    }
    case QEvent::TabletPress: {
        const auto* pen = static_cast<const QTabletEvent*>(event);
        return PressPoint{pen->position(), pen->globalPosition(), pen->timestamp(), true};
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const QPointingDevice* device = mouse->pointingDevice();
        return PressPoint{mouse->position(), mouse->globalPosition(), mouse->timestamp(), false,
                          device && device->type() != QInputDevice::DeviceType::Mouse};
    }
    default:
        return std::nullopt;
    }
}

// True when `press` is the press noted at `globalPosition` and `timestamp`, however Qt rounded its place on
// the way: a widget gets at whole pixels the press its window got between them (at 125 % or 150 %, or from
// a touch pad's fine positions).
bool isSamePress(QPointF globalPosition, quint64 timestamp, const PressPoint& press) {
    const QPointF apart = press.globalPosition - globalPosition;
    return press.timestamp == timestamp && std::abs(apart.x()) < 1 && std::abs(apart.y()) < 1;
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

// The list's viewport under a point of a window, and the item under it there, the point taken to the whole
// pixel the window hands it on at.
std::optional<PressedItem::Noted> PressedItem::noteUnder(QObject* window, QPointF at) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto top = std::find_if(windows.begin(), windows.end(),
                                  [window](const QWidget* w) { return w->windowHandle() == window; });
    if (top == windows.end())
        return std::nullopt;
    const QPoint pixel = at.toPoint();
    QWidget* under = (*top)->childAt(pixel);
    QAbstractItemView* view = listOf(under);
    if (!view)
        return std::nullopt;
    return Noted{itemAt(view, under->mapFrom(*top, pixel)), under};
}

void PressedItem::notePress(QObject* receiver, const QEvent* event) {
    const std::optional<PressPoint> press = pressPoint(event);
    if (!press)
        return;
    const bool noted = m_noted && isSamePress(m_noted->globalPosition, m_noted->timestamp, *press);
    if (qobject_cast<QWindow*>(receiver)) {
        // The double click that follows a press goes with that press; a press made of a pen's or a
        // finger's keeps what they went down on.
        if (event->type() == QEvent::MouseButtonDblClick ||
            (press->synthesized && noted && m_noted->byPenOrFinger))
            return;
        m_noted = noteUnder(receiver, press->position);
        if (m_noted) {
            m_noted->globalPosition = press->globalPosition;
            m_noted->timestamp = press->timestamp;
            m_noted->byPenOrFinger = press->byPenOrFinger;
        }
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
    if (noted && m_noted->viewport == viewport)
        return;
    m_noted = Noted{itemAt(view, press->position), viewport, press->globalPosition, press->timestamp};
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
    // A move the list makes itself (its auto-scroll's, where it last had the pointer) stands where it is
    // made.
    if (type == QEvent::MouseMove && !event->spontaneous())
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
    return deliverShifted(viewport, event, gesture.shiftAt(event->position()));
}

PressedItem::Gesture PressedItem::startGesture(QWidget* viewport, const QMouseEvent* event) {
    const Noted noted = m_noted && m_noted->viewport == viewport
                            ? *std::exchange(m_noted, std::nullopt)
                            : Noted{itemAt(listOf(viewport), event->position()), viewport};
    m_lastPressed = noted;
    if (!noted.item.onItem()) {
        // Nothing was drawn under it: an item that stands there now is not what was pressed.
        if (listOf(viewport)->indexAt(event->position().toPoint()).isValid())
            return {viewport, event->position(), std::nullopt};
        return {viewport, event->position()};
    }
    const std::optional<Placing> placing = placeOnItem(noted.item);
    if (!placing)
        return {viewport, event->position(), std::nullopt};
    // Which item it was cannot be told: the press stands where it came.
    if (placing->now.isEmpty())
        return {viewport, event->position()};
    return {viewport, event->position(), placing->place(event->position()) - event->position(), *placing};
}

// Where the item stands now and the part of it the list shows, the list scrolled to it where it shows
// none. Nothing when the item is gone or cannot be shown; no place now when which item it was cannot be
// told.
std::optional<PressedItem::Placing> PressedItem::placeOnItem(const Item& item) const {
    QAbstractItemView* view = item.view;
    if (!view || !item.model || view->model() != item.model)
        return std::nullopt;
    QModelIndex now = item.index;
    if (item.identity.isValid() && (!now.isValid() || now.data(identityRole) != item.identity)) {
        now = itemWithIdentity(*item.model, item.identity, item.column, view->rootIndex());
        if (!now.isValid())
            return std::nullopt;
    } else if (!now.isValid()) {
        return Placing{};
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
    return Placing{item.rect, rect, shown};
}

QPointF PressedItem::Placing::place(QPointF at) const {
    const QPointF moved = at + QPointF(now.topLeft() - drawn.topLeft());
    return QPointF(std::clamp(moved.x(), qreal(shown.left()), qreal(shown.right())),
                   std::clamp(moved.y(), qreal(shown.top()), qreal(shown.bottom())));
}

std::optional<QPointF> PressedItem::Gesture::shiftAt(QPointF at) const {
    if (offset && item.changed() && isBeforeDrag(at) && item.drawn.contains(at.toPoint()))
        return item.place(at) - at;
    return offset;
}

bool PressedItem::Gesture::isBeforeDrag(QPointF at) const {
    return (at.toPoint() - pressedAt.toPoint()).manhattanLength() <= QApplication::startDragDistance();
}

// Lets the event through where it came when `shift` is zero, delivers it shifted by `shift` otherwise;
// nothing is delivered without `shift`.
bool PressedItem::deliverShifted(QWidget* viewport, QMouseEvent* event, std::optional<QPointF> shift) {
    if (shift && shift->isNull())
        return false;
    event->accept();
    if (!shift)
        return true;
    QMouseEvent moved(event->type(), event->position() + *shift, event->scenePosition() + *shift,
                      event->globalPosition() + *shift, event->button(), event->buttons(), event->modifiers(),
                      event->pointingDevice());
    moved.setTimestamp(event->timestamp());
    const QEvent* outer = std::exchange(m_redelivered, &moved);
    QCoreApplication::sendEvent(viewport, &moved);
    m_redelivered = outer;
    return true;
}

} // namespace tallowmere
