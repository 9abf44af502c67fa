#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

namespace tallowmere {

class LongTextEdit;

// Hands what the owner types into a screen's text fields on to the record once the typing pauses,
// instead of at every key: reading a long field's whole text and writing its record take longer than
// a keystroke may. Nothing typed is lost: typing that goes on without a pause is handed on at least
// every longestWaitMilliseconds, and a field's text is handed on as soon as the focus leaves the field
// or it is hidden, whenever writeNow() is called (a screen calls it before it shows another record)
// and, for every screen at once, by writeAllNow() (before the store is saved when the window closes).
// Every press of a mouse button, a pen or a finger and every shortcut, anywhere in the application,
// hands on what was typed before the widget under it or the shortcut acts, and a press into a list still
// acts on the item drawn under it, however handing on the typing changes the list, where the list's model
// names its items at identityRole (PressedItem says what a model without it keeps). So does every button
// pressed and every action triggered, by the mouse, the keyboard, an assistive technology or the program,
// once the door watches it: a button from the first time it is polished (when it is first shown at the
// latest, not when it is made), an action from when it is added to a widget, and then before what is
// connected to it later. A screen adds an action to a widget before connecting it. So whatever the owner
// does next acts on the records as typed, with no call of the screen's own.
//
// Keep it as a member of the widget that holds the fields, so that it is gone before they are.
// While a screen around the fields is being destroyed, the focus and hide events that its going causes
// hand nothing on: the screen that would take the text is half gone.
//   m_typing.watch(notes, [this](const QString& text) { write(Field::notes, text); });
//   m_typing.show(notes, record.notes);
class TypingPause : public QObject {
    Q_OBJECT
public:
    // How long the typing rests before it is handed on.
    static constexpr int pauseMilliseconds = 400;
    // How long typing that never rests waits at most before it is handed on.
    static constexpr int longestWaitMilliseconds = 1500;

    TypingPause();
    ~TypingPause() override;

    // Hands the field's whole text to `write` once typing into it pauses. Texts set by the program
    // through show() are not typing.
    void watch(LongTextEdit* field, std::function<void(const QString&)> write);
    void watch(QLineEdit* field, std::function<void(const QString&)> write);

    // Shows the record's `text` in a watched field. Nothing changes while the field holds typing not
    // yet handed on, nor when `text` is what the field last showed or handed on: a screen answering a
    // change of its record neither reads nor sets a long text again.
    void show(QWidget* field, const QString& text);

    // Hands on the text of each field typed into since, in the order they were watched.
    void writeNow();
    // writeNow() for every screen but one that is being destroyed.
    static void writeAllNow();
    // Opens the door that hands on the typing before every action: for every press and shortcut from now
    // on, and for the buttons polished and the actions added to a widget from now on. The first
    // TypingPause opens it; a window opens it before it makes any widget.
    static void watchActions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A widget around a field, with the class it had when the typing began: a widget that no longer
    // reads as that class is being destroyed.
    struct Holder {
        QPointer<QObject> widget;
        const QMetaObject* type;
    };
    struct Field {
        QWidget* widget;
        std::function<QString()> text;
        std::function<void(const QString&)> setText;
        std::function<void(const QString&)> write;
        // What the field last showed or handed on.
        QString known = {};
        bool typed = false;
        std::vector<Holder> holders = {};
    };

    void add(Field field);
    void typedInto(QWidget* widget);
    Field* find(const QWidget* widget);
    // No widget around a field typed into is being destroyed.
    bool holdersWhole() const;

    std::vector<Field> m_fields;
    QTimer m_pause;
    QTimer m_longestWait;
    bool m_showing = false;
};

} // namespace tallowmere
