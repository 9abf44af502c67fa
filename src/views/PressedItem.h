#pragma once

#include <QPersistentModelIndex>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QVariant>

#include <optional>

class QAbstractItemModel;
class QAbstractItemView;
class QEvent;
class QMouseEvent;
class QObject;
class QWidget;

namespace tallowmere {

// Keeps a press into a list or a table on the item drawn under the pointer as the button went down,
// whatever handing on the typing then does to the list before the press arrives (a row that grows or
// shrinks, moves, sorts elsewhere or leaves a search). The press is delivered where that item stands now:
// at the same place within it, clamped into it, the list scrolled to it where it left the list's view. The
// moves and the release that go with the press are delivered at the offset the press was given, and a
// double click after it where the item pressed stands then.
// An item is known by what its model answers at identityRole, else by its place in the model while that
// lasts (a model reset loses it, and the press then goes where it came). A press on an item that is gone,
// or on no item where one stands now, is not delivered, nor anything that goes with it.
//
// The door that hands on the typing calls notePress() before it does so and deliver() after. It notes a
// press as the window receives it, before any widget does: the focus a press takes hands on the typing of
// the field it leaves before the list sees the press.
class PressedItem {
public:
    // Notes what is under a press: a mouse button, a pen or a finger going down (a press synthesized from
    // the pen or finger keeps what they went down on), as the window receives it or as a list's viewport
    // does.
    void notePress(QObject* receiver, const QEvent* event);
    // Delivers a mouse event that a list's viewport receives where its press put it. True when the event
    // was taken: delivered at another place, or not at all.
    bool deliver(QObject* receiver, QMouseEvent* event);
    // True for an event deliver() is handing on itself.
    bool isRedelivered(const QEvent* event) const { return event == m_redelivered; }

private:
    // An item as it was drawn when a press went down on it.
    struct Item {
        QPointer<QAbstractItemView> view;
        QPointer<QAbstractItemModel> model;
        QVariant identity = {};
        QPersistentModelIndex index = {};
        int column = 0;
        QRect rect = {}; // in the viewport; empty for no item
        bool onItem() const { return !rect.isEmpty(); }
    };
    // A press noted before it reached the viewport.
    struct Noted {
        Item item;
        QPointer<QWidget> viewport;
        QPointF globalPosition;
        bool byPenOrFinger = false;
    };
    // The press being delivered, until every button is up.
    struct Gesture {
        QPointer<QWidget> viewport;
        QPointF offset = {};
        bool dropped = false;
    };

    static QAbstractItemView* listOf(const QWidget* viewport);
    static Item itemAt(QAbstractItemView* view, QPointF at);
    static std::optional<Noted> noteUnder(QObject* window, QPointF at, QPointF globalPosition);
    Gesture startGesture(QWidget* viewport, const QMouseEvent* event);
    std::optional<QPointF> placeOnItem(const Item& item, QPointF at) const;
    bool deliverAt(QWidget* viewport, QMouseEvent* event, std::optional<QPointF> at);

    std::optional<Noted> m_noted;
    std::optional<Gesture> m_gesture;
    // The item of the last press, for the double click that follows it.
    std::optional<Noted> m_lastPressed;
    const QEvent* m_redelivered = nullptr;
};

} // namespace tallowmere
