#pragma once

#include "viewmodels/inventory/InventoryScreenModel.h"
#include "views/inventory/InventoryAdjustmentView.h"

#include <QWidget>

class QItemSelection;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class QVBoxLayout;

namespace tallowmere {

class InventoryMaterial;
class InventoryTableModel;
class ModelContext;
class StatusLine;
struct ScreenEnvironment;

// The stock room: four summary figures, a searchable table of every material, the reorder
// watchlist, the material editor, stock adjustments and delete after a confirmation, with the
// outcome of the last delete or adjustment in a status line.
class InventoryView : public QWidget {
    Q_OBJECT
public:
    explicit InventoryView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    // The one material the header actions act on: the first selected row in table order, else the
    // first selected material that the search hides; none without a selection.
    InventoryMaterial* selectedMaterial() const;

    // Removes the material through the context (the autosave writes it) and says so in the status line.
    void deleteMaterial(InventoryMaterial* material);

private:
    void refresh();
    void refreshTable();
    void refreshFigures();
    void refreshWatchlist();
    void applySelectionToTable();
    void takeSelectionFromTable(const QItemSelection& selected, const QItemSelection& deselected);
    void updateActions();
    void openEditor(InventoryMaterial* material);
    void openAdjustment(InventoryAdjustmentMode mode);
    void confirmDelete(InventoryMaterial* material);
    void setStatusMessage(const QString& message);

    ScreenEnvironment& m_environment;
    ModelContext& m_context;
    InventoryScreenModel m_screen;
    bool m_applyingSelection = false;

    QLineEdit* m_search;
    QPushButton* m_edit;
    QToolButton* m_adjust;
    QPushButton* m_delete;
    QWidget* m_figures;
    QStackedWidget* m_tablePane;
    QTableView* m_table;
    InventoryTableModel* m_model;
    QWidget* m_watchlist;
    QVBoxLayout* m_watchlistRows;
    StatusLine* m_status;
};

} // namespace tallowmere
