#include "views/TypingPause.h"

#include "views/PressedItem.h"
#include "views/cards/LongTextEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace tallowmere {

namespace {

std::vector<TypingPause*>& livePauses() {
    static std::vector<TypingPause*> pauses;
    return pauses;
}

// The one door every action passes through: hands on every screen's typing before the widget or the
// action it is for acts. It does so as a mouse button, a pen or a finger goes down, anywhere, before the
// widget under it (or the focus the press takes) sees the press, and keeps a press into a list on the item
// drawn under it however the typing handed on changes the list, where the list's model names its items at
// identityRole (PressedItem says what a model without it keeps). It does so as a shortcut fires, and as a
// button says it is pressed or an action says it is triggered, which a button says before it says it is
// clicked or toggled, whether the mouse, the keyboard, an assistive technology's press action or the
// program presses it.
// A button is watched from the first time it is polished (when it is first shown at the latest, not when
// it is made), an action from when it is added to a widget; the door's connection then comes before what
// is connected to the action later, so a screen adds an action to a widget before connecting it. A button
// never polished, or an action never added to a widget, hands on nothing.
class ActionsWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            if (m_pressedItem.isRedelivered(event))
                return false;
            m_pressedItem.notePress(watched, event);
            if (receiverGoneAfterTyping(watched))
                return true;
            return event->type() != QEvent::TabletPress && event->type() != QEvent::TouchBegin &&
                   m_pressedItem.deliver(watched, static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return !m_pressedItem.isRedelivered(event) &&
                   m_pressedItem.deliver(watched, static_cast<QMouseEvent*>(event));
        case QEvent::Shortcut:
            return receiverGoneAfterTyping(watched);
        case QEvent::Polish:
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                connect(button, &QAbstractButton::pressed, this, &ActionsWatch::handOnTyping,
                        Qt::UniqueConnection);
            return false;
        case QEvent::ActionAdded:
            connect(static_cast<QActionEvent*>(event)->action(), &QAction::triggered, this,
                    &ActionsWatch::handOnTyping, Qt::UniqueConnection);
            return false;
        default:
            return false;
        }
    }

private:
    void handOnTyping() { TypingPause::writeAllNow(); }
    // Hands on the typing; true when a screen answered it by taking the widget away, which then gets no
    // event.
    static bool receiverGoneAfterTyping(QObject* receiver) {
        const QPointer<QObject> kept(receiver);
        TypingPause::writeAllNow();
        return kept.isNull();
    }

    PressedItem m_pressedItem;
};

} // namespace

void TypingPause::watchActions() {
    static QPointer<ActionsWatch> watch;
    if (!watch) {
        watch = new ActionsWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
}

TypingPause::TypingPause() {
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, &TypingPause::writeNow);
    m_longestWait.setSingleShot(true);
    m_longestWait.setInterval(longestWaitMilliseconds);
    connect(&m_longestWait, &QTimer::timeout, this, &TypingPause::writeNow);
    livePauses().push_back(this);
    watchActions();
}

TypingPause::~TypingPause() {
    std::erase(livePauses(), this);
}

void TypingPause::watch(LongTextEdit* field, std::function<void(const QString&)> write) {
    add({field, [field] { return field->text(); }, [field](const QString& text) { field->setText(text); },
         std::move(write)});
    connect(field, &LongTextEdit::textChanged, this, [this, field] {
        if (!m_showing) {
            typedInto(field);
        }
    });
}

void TypingPause::watch(QLineEdit* field, std::function<void(const QString&)> write) {
    add({field, [field] { return field->text(); }, [field](const QString& text) { field->setText(text); },
         std::move(write)});
    connect(field, &QLineEdit::textEdited, this, [this, field] { typedInto(field); });
}

void TypingPause::add(Field field) {
    QWidget* widget = field.widget;
    m_fields.push_back(std::move(field));
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this, widget] {
        std::erase_if(m_fields, [widget](const Field& f) { return f.widget == widget; });
    });
}

TypingPause::Field* TypingPause::find(const QWidget* widget) {
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [widget](const Field& f) { return f.widget == widget; });
    return found == m_fields.end() ? nullptr : &*found;
}

void TypingPause::typedInto(QWidget* widget) {
    Field* field = find(widget);
    if (!field) {
        return;
    }
    if (!field->typed) {
        field->typed = true;
        field->holders.clear();
        for (QObject* holder = widget; holder; holder = holder->parent()) {
            field->holders.push_back({holder, holder->metaObject()});
        }
    }
    m_pause.start();
    if (!m_longestWait.isActive()) {
        m_longestWait.start();
    }
}

bool TypingPause::holdersWhole() const {
    return std::all_of(m_fields.begin(), m_fields.end(), [](const Field& field) {
        return !field.typed ||
               std::all_of(field.holders.begin(), field.holders.end(), [](const Holder& holder) {
                   return holder.widget && holder.widget->metaObject() == holder.type;
               });
    });
}

void TypingPause::show(QWidget* widget, const QString& text) {
    Field* field = find(widget);
    if (!field || field->typed || field->known == text) {
        return;
    }
    field->known = text;
    m_showing = true;
    field->setText(text);
    m_showing = false;
}

void TypingPause::writeNow() {
    m_pause.stop();
    m_longestWait.stop();
    // A write may make the screen answer at once, and show its fields again.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        Field& field = m_fields[i];
        if (!field.typed) {
            continue;
        }
        field.typed = false;
        field.known = field.text();
        const QString text = field.known;
        const std::function<void(const QString&)> write = field.write;
        write(text);
    }
}

void TypingPause::writeAllNow() {
    const std::vector<TypingPause*> pauses = livePauses();
    for (TypingPause* pause : pauses) {
        if (std::find(livePauses().begin(), livePauses().end(), pause) != livePauses().end() &&
            pause->holdersWhole()) {
            pause->writeNow();
        }
    }
}

bool TypingPause::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) && holdersWhole()) {
        writeNow();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tallowmere
