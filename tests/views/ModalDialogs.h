#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <memory>

namespace tallowmere {

// Answers the next modal message box while the code under test waits in it: keeps its text and
// presses `button`. Create it before the action that shows the box.
class NextMessageBox {
public:
    explicit NextMessageBox(QMessageBox::StandardButton button = QMessageBox::Ok)
        : m_state(std::make_unique<State>()) {
        State* state = m_state.get(); // the timer goes with the state, so the pointer stays valid
        m_state->timer.setInterval(10);
        QObject::connect(&m_state->timer, &QTimer::timeout, [state, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            state->timer.stop();
            state->shown = true;
            state->text = box->text();
            state->title = box->windowTitle();
            if (QAbstractButton* answer = box->button(button))
                answer->click();
            else
                box->reject();
        });
        m_state->timer.start();
    }

    bool shown() const { return m_state->shown; }
    QString text() const { return m_state->text; }
    QString title() const { return m_state->title; }

private:
    struct State {
        QTimer timer;
        bool shown = false;
        QString text;
        QString title;
    };
    std::unique_ptr<State> m_state;
};

} // namespace tallowmere
