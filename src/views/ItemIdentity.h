#pragma once

#include <QAbstractItemModel>
#include <QVariant>

namespace tallowmere {

// The role at which a list or table model names what an item shows (a record's id, a starter's name),
// whatever row it stands in. A press into a list acts on the item it went down on by this name, wherever
// handing on the typing moves that item before the press arrives; a model without it keeps a press on its
// item only while the model's rows are not reset.
inline constexpr int identityRole = Qt::UserRole;

// The item in `column` among the rows under `parent` whose identity is `identity`; invalid where none is.
inline QModelIndex itemWithIdentity(const QAbstractItemModel& model, const QVariant& identity, int column = 0,
                                    const QModelIndex& parent = {}) {
    for (int row = 0, rows = model.rowCount(parent); row < rows; ++row) {
        const QModelIndex item = model.index(row, column, parent);
        if (item.data(identityRole) == identity)
            return item;
    }
    return {};
}

} // namespace tallowmere
