#pragma once

#include "viewmodels/templates/TemplatesScreenModel.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QItemSelection;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace tallowmere {

class DesignTemplate;
class ModelContext;
class SaveDialog;
class StatusLine;
class TemplateLayersPanel;
class TemplatesTableModel;
struct ScreenEnvironment;

// The owner's library of saved designs: a searchable table with an archive filter, the layers of the
// selected template under it, and the editor sheet, favourite, archive, SVG export and delete.
class TemplatesView : public QWidget {
    Q_OBJECT
public:
    explicit TemplatesView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    // The template the actions act on: the first selected row in table order.
    DesignTemplate* selectedTemplate() const { return m_screen.selectedTemplate(); }

    void openEditor(DesignTemplate* designTemplate);
    void toggleFavorite();
    void toggleArchive();
    void exportSVG();
    void confirmDelete();

private:
    QWidget* headerControls();
    void refresh();
    void refreshTable();
    void applySelectionToTable();
    void takeSelectionFromTable(const QItemSelection& selected, const QItemSelection& deselected);
    void updateActions();
    void deleteTemplate(DesignTemplate* designTemplate);
    void setStatusMessage(const QString& message);

    ScreenEnvironment& m_environment;
    ModelContext& m_context;
    SaveDialog& m_saveDialog;
    TemplatesScreenModel m_screen;
    bool m_applyingSelection = false;

    QLineEdit* m_search;
    QCheckBox* m_archived;
    QPushButton* m_edit;
    QPushButton* m_favorite;
    QToolButton* m_actions;
    QAction* m_archiveAction;
    QStackedWidget* m_panes;
    QTableView* m_table;
    TemplatesTableModel* m_model;
    TemplateLayersPanel* m_detail;
    StatusLine* m_status;
};

} // namespace tallowmere
