#include "views/TypingPause.h"

#include "views/cards/LongTextEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace tallowmere {

namespace {

std::vector<TypingPause*>& livePauses() {
    static std::vector<TypingPause*> pauses;
    return pauses;
}

// The one door every action passes through: hands on every screen's typing before the widget or the
// action it is for acts, however the owner works it. It does so as a mouse button goes down and as a
// shortcut fires, and as any button is pressed or any action is triggered by other means: the
// keyboard, an assistive technology's press action, a click from the program. A button says it is
// pressed before it says it is clicked or toggled; an action is watched from the moment it is added to
// a widget, before what its screen connects to it then (a screen adds its actions before connecting
// them).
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
        case QEvent::Shortcut: {
            const QPointer<QObject> receiver(watched);
            TypingPause::writeAllNow();
            // A screen that answered the writing by taking the widget away gets no event.
            return receiver.isNull();
        }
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
