/*
 * Stores a list as one comma-joined text; reading drops empty and blank parts, so " a, ,b" reads
 * back as "a" and "b".
 */
#include "core/StoredList.h"

namespace tallowmere {

QString joinStoredList(const QStringList& items) {
    return items.join(u',');
}

QStringList splitStoredList(const QString& stored) {
    QStringList items;
    for (const QString& part : stored.split(u',')) {
        QString item = part.trimmed();
        if (!item.isEmpty())
            items.append(item);
    }
    return items;
}

} // namespace tallowmere
