#pragma once

#include "viewmodels/reports/SuppliersScreenModel.h"
#include "views/ScreenEnvironment.h"

#include <QWidget>

class QListView;

namespace tallowmere {

class EmptyStateView;
class StatusBadge;
class SupplierListModel;

// The owner's supplier exposure: every material grouped under its supplier's name, one read-only card
// per supplier with its material count and stock value. It redraws when a material changes.
class SuppliersView : public QWidget {
    Q_OBJECT
public:
    explicit SuppliersView(ScreenEnvironment& environment, QWidget* parent = nullptr);

private:
    void refresh();

    ModelContext& m_context;
    SuppliersScreenModel m_model;
    StatusBadge* m_badge = nullptr;
    EmptyStateView* m_empty = nullptr;
    SupplierListModel* m_rows = nullptr;
    QListView* m_list = nullptr;
};

} // namespace tallowmere
