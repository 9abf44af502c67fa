#pragma once

#include <QSet>
#include <QUuid>

class QAbstractItemView;

namespace tallowmere {

// Selects every whole row of the view whose first cell carries an id (at identityRole) that is in `ids`,
// and nothing else.
void selectRowsWithIDs(QAbstractItemView* view, const QSet<QUuid>& ids);

// The ids (at identityRole of their first cells) of the rows the view has selected, its listed rows only.
QSet<QUuid> idsOfSelectedRows(const QAbstractItemView* view);

} // namespace tallowmere
