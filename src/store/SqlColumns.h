#pragma once

#include "models/StoredFields.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QString>
#include <QUuid>

#include <vector>

namespace tallowmere {

// How stored values become SQLite columns: decimals, dates and UUIDs as text, booleans as integers,
// bytes as blobs, relationships as the related ids.

// The column definition of a field, with a default for non-optional columns so that a column can be
// added to a table that has rows.
QString columnDefinition(const QString& name, FieldKind kind, bool optional);

// A name quoted for SQL; names only ever come from record declarations.
QString quotedName(const QString& name);

void bindStoredValue(SQLite::Statement& statement, int index, const StoredValue& value);
StoredValue readStoredValue(const SQLite::Column& column, FieldKind kind);
// Appends the ids of a stored relationship (comma-separated UUIDs) and returns how many there were.
std::size_t appendStoredIds(const SQLite::Column& column, std::vector<QUuid>& ids);

// Dates as stored: ISO 8601 in UTC with milliseconds ("2025-03-05T14:03:07.123Z").
QString storedDateText(const QDateTime& moment);
QDateTime dateFromStoredText(QStringView text);

} // namespace tallowmere
