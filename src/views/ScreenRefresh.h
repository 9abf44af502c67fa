#pragma once

#include "store/ChangeSet.h"

#include <QObject>

#include <functional>

class QWidget;

namespace tallowmere {

class ModelContext;

// The one refresh rule of every screen: when a change touches a record type the screen shows, a
// visible screen refreshes at once; a hidden one only notes that it is stale and refreshes when it
// is shown again.
//   ScreenRefresh::watch<Customer, CustomerOrder>(this, context, [this] { refresh(); });
class ScreenRefresh : public QObject {
    Q_OBJECT
public:
    template <class... Shown>
    static ScreenRefresh* watch(QWidget* screen, ModelContext& context, std::function<void()> refresh) {
        return new ScreenRefresh(
            screen, context, [](const ChangeSet& changes) { return (changes.touches<Shown>() || ...); },
            std::move(refresh));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenRefresh(QWidget* screen, ModelContext& context, std::function<bool(const ChangeSet&)> touchesShown,
                  std::function<void()> refresh);
    void storeChanged(const ChangeSet& changes);

    QWidget* m_screen;
    std::function<bool(const ChangeSet&)> m_touchesShown;
    std::function<void()> m_refresh;
    bool m_stale = false;
};

} // namespace tallowmere
