#include "store/TableBase.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace tallowmere {

QSet<QString> existingColumns(SQLite::Database& database, const QString& table) {
    SQLite::Statement query(database, "SELECT lower(name) FROM pragma_table_info(?)");
    query.bind(1, table.toStdString());
    QSet<QString> columns;
    while (query.executeStep()) {
        columns.insert(QString::fromUtf8(query.getColumn(0).getText()));
    }
    return columns;
}

bool hasColumn(const QSet<QString>& columns, const QString& name) {
    return columns.contains(name.toLower());
}

} // namespace tallowmere
