#pragma once

#include "models/StoredFields.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <memory>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace tallowmere {

// How stored values become SQLite columns: decimals, dates and UUIDs as text, booleans as integers,
// bytes as blobs, relationships as the related ids.

// The column definition of a field, with a default for non-optional columns so that a column can be
// added to a table that has rows.
QString columnDefinition(const QString& name, FieldKind kind, bool optional);

// A name quoted for SQL; names only ever come from record declarations.
QString quotedName(const QString& name);

void bindStoredValue(SQLite::Statement& statement, int index, const StoredValue& value);

// Runs one statement that returns no rows. Throws SQLite::Exception.
void executeSql(SQLite::Database& database, const QString& sql);
// The largest rowid of a table; 0 when it is empty.
qint64 largestRowId(SQLite::Database& database, const QString& table);

// A statement prepared once and run many times with new values.
class PreparedStatement {
public:
    PreparedStatement(SQLite::Database& database, const QString& sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // Makes the statement ready to run again. Resetting a statement whose last run failed (in a save
    // that was rolled back) reports that old error again; it says nothing about the next run, so it is
    // not reported here.
    void reset();
    void bind(int index, const StoredValue& value);
    // Throws SQLite::Exception.
    void run();

private:
    std::unique_ptr<SQLite::Statement> m_statement;
};

// The rows of a SELECT, read through SQLite's C interface: loading the whole store reads every
// column of every row, so it skips the wrapper's per-column objects.
class RowCursor {
public:
    RowCursor(SQLite::Database& database, const QString& sql);
    ~RowCursor();
    RowCursor(const RowCursor&) = delete;
    RowCursor& operator=(const RowCursor&) = delete;

    // Steps to the next row; false after the last. Throws SQLite::Exception.
    bool next();
    bool isNull(int column) const;
    StoredValue value(int column, FieldKind kind) const;
    // Appends the ids of a stored relationship (comma-separated UUIDs); returns how many there were.
    std::size_t appendIds(int column, std::vector<QUuid>& ids) const;

private:
    QString sharedText(int column, const char* bytes, int size) const;

    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
    // Short texts seen in each column (stored choices, product names, a text repeated on the lines of
    // one order): rows share one copy of each.
    struct ColumnTexts {
        QHash<QByteArray, QString> seen;
        QByteArray lastKey;
        QString last;
        int lookups = 0;
        int hits = 0;
    };
    mutable std::vector<ColumnTexts> m_columnTexts;
};

// Dates as stored: ISO 8601 in UTC with milliseconds ("2025-03-05T14:03:07.123Z").
QString storedDateText(const QDateTime& moment);
QDateTime dateFromStoredText(QStringView text);

} // namespace tallowmere
