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

// Keeps a press into a list or a table on the item drawn under the pointer as the button went down, whatever
// handing on the typing then does to the list before the press arrives (a row that grows or shrinks, moves,
// sorts elsewhere or leaves a search). The press is delivered where that item stands now: at the same place
// within it, clamped into it, the list scrolled to it where it left the list's view. Where the item changed
// (it stands elsewhere or in another size than it was drawn), the moves and the release that come with the
// press stay on it while the pointer stays within the item as it was drawn and has not gone the start-drag
// distance from where it went down: placed as the press was, as far into it as they are, clamped into it
// where it stood as the press was delivered. Otherwise they are delivered at the offset the press was given,
// which is zero where the item stands where and as it was drawn and the press came on it: they go where they
// came. So a drag starts as far from the press, in every direction, as the list starts one on its own.
// A double click after the press is delivered where the item pressed stands then; the moves the list makes
// itself (its auto-scroll's, where it last had the pointer) stand where the list makes them. A press on no
// item where one stands now is not delivered, nor anything that comes with it. An item is known by what its
// model answers at identityRole: a press on such an item that is gone is not delivered either. A model that
// answers nothing there has its item followed by its place in the model while that lasts: rows inserted,
// moved or sorted keep it, but a removed row and a model reset look alike, and the press then goes where it
// came.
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
    // An item pressed as it was drawn, where it stands now and the part of it the list shows, in the
    // viewport; `now` is empty where which item it was cannot be told.
    struct Placing {
        QRect drawn = {};
        QRect now = {};
        QRect shown = {};
        // Where `at`, a point as the item was drawn, lies on the item now: as far into it as it was, clamped
        // into the part of it the list shows.
        QPointF place(QPointF at) const;
        // True when the item stands elsewhere or in another size than it was drawn.
        bool changed() const { return now != drawn; }
    };
    // The press being delivered, until every button is up: where it came in the viewport, how far its events
    // are shifted to stand where they went down, or nothing where they are not delivered, and the item it
    // was placed on.
    struct Gesture {
        QPointer<QWidget> viewport;
        QPointF pressedAt = {};
        std::optional<QPointF> offset = QPointF();
        Placing item = {};
        // How far an event at `at` is shifted: onto the item pressed as it is now where that item changed,
        // the pointer has not yet gone the start-drag distance from the press and `at` lies within the item
        // as drawn (`at` taken to a whole pixel as the list takes it); by the press's offset elsewhere.
        // Placing clamps, so an event placed is no further from the press as delivered than it came from the
        // press, and the press's offset keeps that distance as it came: a drag starts at the move that takes
        // the pointer beyond the start-drag distance, as the list starts one for events it gets unshifted.
        std::optional<QPointF> shiftAt(QPointF at) const;
        // True while `at` is no further from the press than the start-drag distance, measured as the list
        // measures it.
        bool isBeforeDrag(QPointF at) const;
    };

    static QAbstractItemView* listOf(const QWidget* viewport);
    static Item itemAt(QAbstractItemView* view, QPointF at);
    static std::optional<Noted> noteUnder(QObject* window, QPointF at);
    Gesture startGesture(QWidget* viewport, const QMouseEvent* event);
    std::optional<Placing> placeOnItem(const Item& item) const;
    bool deliverShifted(QWidget* viewport, QMouseEvent* event, std::optional<QPointF> shift);

    std::optional<Noted> m_noted;
    std::optional<Gesture> m_gesture;
    // The item of the last press, for the double click that follows it.
    std::optional<Noted> m_lastPressed;
    const QEvent* m_redelivered = nullptr;
};

} // namespace tallowmere
