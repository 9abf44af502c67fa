#pragma once

#include "core/Calendar.h"
#include "views/RecordListModel.h"
#include "views/proofs/ProofsPanelPieces.h"

namespace tallowmere {

class ProofRecord;

// The rows of an order's proof history: one per revision, in the order given (latest first).
class ProofHistoryListModel : public RecordListModel<ProofRecord> {
    Q_OBJECT
public:
    enum Role { generatedRole = Qt::UserRole + 1, statusRole, statusColorRole };

    explicit ProofHistoryListModel(QObject* parent = nullptr);

    // Display: "Rev 2 - Proof title"; the roles give when it was generated and its status badge.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    Calendar m_calendar;
};

// Draws a revision on a rounded panel: its title over when it was generated, the status badge at the
// trailing side. The gap to the row above is part of a row.
class ProofHistoryRowDelegate : public PanelRowDelegate {
    Q_OBJECT
public:
    explicit ProofHistoryRowDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    bool paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const override;
    void paintRow(QPainter* painter, const Row& row) const override;
    struct RowGeometry;
    RowGeometry rowGeometry(const QRect& rowRect, const QModelIndex& index) const;

    int m_panelHeight;
};

} // namespace tallowmere
