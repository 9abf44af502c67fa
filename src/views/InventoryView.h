#pragma once

#include "views/InventoryAdjustmentView.h"

#include <QSet>
#include <QUuid>
#include <QWidget>

#include <vector>

class QItemSelection;
class QLabel;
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
struct ScreenEnvironment;

// The stock room: four summary figures, a searchable table of every material, the reorder
// watchlist, the material editor, stock adjustments and delete after a confirmation, with the
// outcome of the last delete or adjustment in a status line.
class InventoryView : public QWidget {
    Q_OBJECT
public:
    // Rows of the watchlist; further low-stock materials count in the figure only.
    static constexpr std::size_t watchlistLength = 6;

    explicit InventoryView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    // Every material, searched as the table lists them.
    std::vector<InventoryMaterial*> filteredMaterials() const;
    // The one material the header actions act on: the first selected row in table order, else the
    // first selected material that the search hides; none without a selection.
    InventoryMaterial* selectedMaterial() const;
    // Every material at or below its reorder point, by name.
    std::vector<InventoryMaterial*> lowStockMaterials() const;

    // Removes the material through the context (the autosave writes it) and says so in the status line.
    void deleteMaterial(InventoryMaterial* material);

private:
    std::vector<InventoryMaterial*> materials() const;
    void refresh();
    void refreshFigures(const std::vector<InventoryMaterial*>& all);
    void refreshWatchlist();
    void applySelectionToTable();
    void takeSelectionFromTable(const QItemSelection& selected, const QItemSelection& deselected);
    void updateActions();
    void openEditor(InventoryMaterial* material);
    void openAdjustment(InventoryAdjustmentMode mode);
    void confirmDelete(InventoryMaterial* material);
    void setStatusMessage(const QString& message);

    ModelContext& m_context;
    QSet<QUuid> m_selectedMaterialIDs;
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
    QLabel* m_status;
};

} // namespace tallowmere
