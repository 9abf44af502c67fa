#pragma once

#include "views/ScreenEnvironment.h"

#include <QMainWindow>

namespace tallowmere {

class RootView;

// One window of the application: the root view, titled after the selected section, with the
// File menu's New Window command.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ScreenEnvironment& environment, QWidget* parent = nullptr);
    RootView* rootView() const { return m_rootView; }

signals:
    void newWindowRequested();

private:
    RootView* m_rootView;
};

} // namespace tallowmere
