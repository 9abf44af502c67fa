#pragma once

#include "viewmodels/ai/AIProjectBuilderModel.h"
#include "viewmodels/designer/DesignerScreenModel.h"
#include "views/AppSection.h"
#include "views/ScreenEnvironment.h"

#include <QWidget>

#include <optional>

class QListWidget;
class QScrollArea;

namespace tallowmere {

// The content of every main window: the sidebar of sections on the left and, on the right, the
// screen of the selected section (the dashboard when nothing is selected). Each change of
// section drops the shown screen and creates the new one afresh; the designer's working design and
// the AI project builder's work are kept here, so coming back shows them as they were left. It answers
// the navigation requests of the screens it shows. While the store is still loading its records, a
// section that reads them shows a loading text instead, and its screen once they are there. The
// sidebar scrolls when the window is too low for every section.
class RootView : public QWidget {
    Q_OBJECT
public:
    static constexpr int sidebarMinimumWidth = 210;
    static constexpr int sidebarDefaultWidth = 230;
    static constexpr int detailMinimumWidth = 840;
    static constexpr int detailMinimumHeight = 620;
    // Wide enough for the widest screen, the designer's three columns, to open without scrolling.
    static constexpr int detailDefaultWidth = 1100;

    // The least size of the detail area on a screen whose free area is `available`: the detail minimum,
    // or what a smaller screen leaves beside the sidebar and under the title and menu bars, so the
    // window never outgrows the screen; the pages scroll instead.
    static QSize detailLeastSize(const QSize& available);

    explicit RootView(SharedServices services, QWidget* parent = nullptr);
    ~RootView() override;

    std::optional<AppSection> selectedSection() const { return m_selectedSection; }
    void setSelectedSection(std::optional<AppSection> section);
    // The selected section's title, or "Tallowmere Workshop" when nothing is selected.
    QString title() const;

    // Keeps the window's least size within a screen whose free area is `available`.
    void fitScreenArea(const QSize& available);

    QListWidget* sidebar() const { return m_sidebar; }
    // The screen the detail area shows now.
    QWidget* selectedContent() const { return m_screen; }

signals:
    void titleChanged(const QString& title);

private:
    void takeSelectionFromSidebar();
    void showScreenFor(AppSection section);
    void replaceScreen(AppSection section);
    // The records have been loaded: the section that waited for them shows its screen.
    void replaceLoadingScreen();

    void openOrderEditor();

    ScreenNavigation* m_navigation;
    ScreenEnvironment m_environment;
    DesignerScreenModel m_designerWork;
    AIProjectBuilderModel m_builderWork;
    std::optional<AppSection> m_selectedSection = AppSection::dashboard;
    std::optional<AppSection> m_shownSection;
    QListWidget* m_sidebar;
    QWidget* m_detail;
    // Holds the screen, so a screen larger than the detail area scrolls instead of being cut off.
    QScrollArea* m_screenArea;
    QWidget* m_screen = nullptr;
};

} // namespace tallowmere
