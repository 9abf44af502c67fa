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
// moves and the release that come with the press are delivered at the offset the press was given, and a
// double click after it where the item pressed stands then; the moves the list makes itself (its
// auto-scroll's, where it last had the pointer) stand where the list makes them. A press on no item where one
// stands now is not delivered, nor anything that comes with it. An item is known by what its model answers at
// identityRole: a press on such an item that is gone is not delivered either. A model that answers nothing
// there has its item followed by its place in the model while that lasts: rows inserted, moved or sorted keep
// it, but a removed row and a model reset look alike, and the press then goes where it came.
//
// The door that hands on the typing calls notePress() before it does so and deliver() after. It notes a
// press as the window receives it, before any widget does: the focus a press takes hands on the typing of
// the field it leaves before the list sees the press. The copy of that press the list then receives is
// known as the same press by its time and its place within a pixel: Qt hands it on at whole pixels where
// the window got it between them (at 125 % or 150 %, or from a touch pad).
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
        QPointF globalPosition = {};
        quint64 timestamp = 0;
        bool byPenOrFinger = false;
    };
    // The press being delivered, until every button is up: how far its events are shifted to stand where
    // they went down, or nothing where they are not delivered.
    struct Gesture {
        QPointer<QWidget> viewport;
        std::optional<QPointF> offset = QPointF();
    };

    static QAbstractItemView* listOf(const QWidget* viewport);
    static Item itemAt(QAbstractItemView* view, QPointF at);
    static std::optional<Noted> noteUnder(QObject* window, QPointF at);
    Gesture startGesture(QWidget* viewport, const QMouseEvent* event);
    std::optional<QPointF> placeOnItem(const Item& item, QPointF at) const;
    bool deliverShifted(QWidget* viewport, QMouseEvent* event, std::optional<QPointF> shift);

    std::optional<Noted> m_noted;
    std::optional<Gesture> m_gesture;
    // The item of the last press, for the double click that follows it.
    std::optional<Noted> m_lastPressed;
    const QEvent* m_redelivered = nullptr;
};

} // namespace tallowmere
