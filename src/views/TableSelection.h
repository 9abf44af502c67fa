#pragma once

#include <QSet>
#include <QUuid>

class QAbstractItemView;

namespace tallowmere {

// Selects every whole row of the view whose first cell carries an id (at `idRole`) that is in `ids`,
// and nothing else.
void selectRowsWithIDs(QAbstractItemView* view, const QSet<QUuid>& ids, int idRole);

} // namespace tallowmere
