#pragma once

#include "viewmodels/proofs/ProofsProductionScreenModel.h"
#include "views/proofs/ProofsPanelPieces.h"

#include <QAbstractListModel>

#include <vector>

namespace tallowmere {

// The rows of an order's quality checklist: one per check, in the checklist's order, each with the
// symbol that marks it.
class QualityChecklistListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { detailRole = Qt::UserRole + 1, symbolRole, symbolColorRole };

    using QAbstractListModel::QAbstractListModel;

    void showChecklist(const CustomerOrder& order);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the check's title; the roles give its detail and the name and colour of its symbol.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Check {
        ProductionChecklistItem item;
        ChecklistMark mark;
    };
    std::vector<Check> m_checks;
};

// Draws a check: its symbol beside the title over the detail, one line each; a text cut off shows
// whole in its tooltip.
class QualityChecklistRowDelegate : public PanelRowDelegate {
    Q_OBJECT
public:
    explicit QualityChecklistRowDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    void paintRow(QPainter* painter, const Row& row) const override;
    struct RowGeometry;
    RowGeometry rowGeometry(const QRect& rowRect) const;
    int firstLineHeight() const { return std::max(m_symbolSide, m_lineHeight); }

    int m_symbolSide;
    int m_lineHeight;
};

} // namespace tallowmere
