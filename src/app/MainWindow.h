#pragma once

#include "views/ScreenEnvironment.h"

#include <QMainWindow>

namespace tallowmere {

class RootView;
class SaveFailureBanner;

// One window of the application: the root view, titled after the selected section, under a
// banner that appears when changes cannot be saved; the File menu offers New Window. The last window
// to close saves what is still unsaved first and stays open when the owner asks for that.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(SharedServices services, QWidget* parent = nullptr);
    RootView* rootView() const { return m_rootView; }
    SaveFailureBanner* saveFailureBanner() const { return m_saveFailureBanner; }

signals:
    void newWindowRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool isLastOpenWindow() const;

    ModelContext& m_context;
    RootView* m_rootView;
    SaveFailureBanner* m_saveFailureBanner;
};

} // namespace tallowmere
