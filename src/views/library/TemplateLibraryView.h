#pragma once

#include "platform/PlainTextExportDocument.h"
#include "viewmodels/library/TemplateLibraryState.h"

#include <QUuid>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

namespace tallowmere {

class LibraryAdminPanels;
class StatusBadge;
class StatusLine;
class TemplateDetailView;
class TemplateGridView;
class TemplateMasterListModel;
struct ScreenEnvironment;

// The Template Library section: the filters and administration panels, the masters as a grid of
// cards or a list, and the shown master's detail pane, with one status line for every action. The
// library is seeded when the screen first shows without masters.
class TemplateLibraryView : public QWidget {
    Q_OBJECT
public:
    explicit TemplateLibraryView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    const TemplateLibraryState& state() const { return m_state; }
    TemplateDetailView* detailView() const { return m_detail; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* header();
    QWidget* sidebar();
    QWidget* filterPanel();
    QWidget* masterList();
    QWidget* detailPanel();

    void reloadRecords();
    void showMasters();
    void showDetail(bool recordsChanged);
    void takeSelectionFromList();
    void openMaster(const QUuid& masterID);
    void toggleFavorite(const QUuid& masterID);
    void createDetail();
    void exportText(const PlainTextExportDocument& document, TextContentType type, const QString& fileName);
    void report(const QString& message);

    ScreenEnvironment& m_environment;
    TemplateLibraryState m_state;
    std::vector<DuplicateReviewFlag*> m_flags;
    bool m_shownOnce = false;
    bool m_syncingSelection = false;
    QUuid m_detailMasterID;
    QUuid m_detailTemplateID;

    StatusBadge* m_masterBadge;
    StatusBadge* m_detailedBadge;
    QPushButton* m_seed;
    QLineEdit* m_search;
    LibraryAdminPanels* m_panels;
    QLabel* m_shownCount;
    QStackedWidget* m_listPages;
    TemplateMasterListModel* m_model;
    TemplateGridView* m_grid;
    QListView* m_list;
    QStackedWidget* m_detailPages;
    TemplateDetailView* m_detail;
    StatusLine* m_status;
};

} // namespace tallowmere
