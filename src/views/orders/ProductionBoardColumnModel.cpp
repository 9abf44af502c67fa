/*
 * Makes each valid card row draggable and packs the dragged rows into plain text: one order's drag
 * text per line, in row order, with invalid indexes and repeated rows skipped.
 */
#include "views/orders/ProductionBoardColumnModel.h"

#include "models/Order.h"
#include "viewmodels/orders/ProductionBoard.h"

#include <QMimeData>

#include <algorithm>

namespace tallowmere {

Qt::ItemFlags ProductionBoardColumnModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = OrderCardListModel::flags(index);
    return index.isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}

QStringList ProductionBoardColumnModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

QMimeData* ProductionBoardColumnModel::mimeData(const QModelIndexList& indexes) const {
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && !rows.contains(index.row())) {
            rows.append(index.row());
        }
    }
    // Sorting gives top-to-bottom row order, whatever order the selection lists the indexes in.
    std::sort(rows.begin(), rows.end());
    QStringList ids;
    for (int row : rows) {
        ids.append(ProductionBoard::dragText(*recordAt(row)));
    }
    auto* mime = new QMimeData;
    mime->setText(ids.join(u'\n'));
    return mime;
}

} // namespace tallowmere
