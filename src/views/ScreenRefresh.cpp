/*
 * Ties one screen to the store's changed signal and to the screen's own Show events. Being a child
 * of the screen, it is deleted with it.
 */
#include "views/ScreenRefresh.h"

#include "store/ModelContext.h"

#include <QEvent>
#include <QWidget>

namespace tallowmere {

ScreenRefresh::ScreenRefresh(QWidget* screen, ModelContext& context,
                             std::function<bool(const ChangeSet&)> touchesShown,
                             std::function<void()> refresh)
    : QObject(screen), m_screen(screen), m_touchesShown(std::move(touchesShown)),
      m_refresh(std::move(refresh)) {
    connect(&context, &ModelContext::changed, this, &ScreenRefresh::storeChanged);
    screen->installEventFilter(this);
}

void ScreenRefresh::storeChanged(const ChangeSet& changes) {
    if (!m_touchesShown(changes)) {
        return;
    }
    if (m_screen->isVisible()) {
        m_refresh();
    } else {
        // Several changes while the screen is hidden still lead to a single refresh at the next
        // Show.
        m_stale = true;
    }
}

bool ScreenRefresh::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_screen && event->type() == QEvent::Show && m_stale) {
        m_stale = false;
        m_refresh();
    }
    // The event is only observed, never consumed.
    return QObject::eventFilter(watched, event);
}

} // namespace tallowmere
