/*
 * Converts between a view's row selection and the ids its rows carry at identityRole in their
 * first cell, one function each way.
 */
#include "views/TableSelection.h"

#include "views/ItemIdentity.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace tallowmere {

void selectRowsWithIDs(QAbstractItemView* view, const QSet<QUuid>& ids) {
    const QAbstractItemModel* model = view->model();
    const int lastColumn = model->columnCount() - 1;
    QItemSelection selection;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Each matching row becomes one range from column 0 to lastColumn, so the whole row is
        // selected; an id the model lacks selects nothing.
        if (ids.contains(model->index(row, 0).data(identityRole).toUuid()))
            selection.select(model->index(row, 0), model->index(row, lastColumn));
    }
    // ClearAndSelect drops the earlier selection, so an empty ids set leaves the view with nothing
    // selected.
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

QSet<QUuid> idsOfSelectedRows(const QAbstractItemView* view) {
    QSet<QUuid> ids;
    // selectedRows() with its default column 0 lists only rows whose every column is selected, so
    // a row selected in part adds no id.
    for (const QModelIndex& row : view->selectionModel()->selectedRows())
        ids.insert(row.data(identityRole).toUuid());
    return ids;
}

} // namespace tallowmere
