/*
 * Turns the schema's stored values into SQLite columns and back. Column definitions and quoted
 * names build table definitions. bindStoredValue writes a StoredValue into a SQLiteCpp statement,
 * and PreparedStatement wraps that statement for repeated runs. RowCursor steps a raw sqlite3
 * statement and rebuilds a StoredValue for each column. It reads ids and dates in their stored
 * form by hand, sends any other form to Qt's readers, and lets rows share repeated short texts.
 * Dates are kept as fixed-width UTC ISO text, so the form written is the form the fast reader
 * expects.
 */
#include "store/SqlColumns.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <sqlite3.h>

#include <algorithm>
#include <array>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tallowmere {

namespace {

// Decimals, dates, UUIDs, plain text and any other kind fall to TEXT; booleans share INTEGER with
// integers.
const char* sqlType(FieldKind kind) {
    switch (kind) {
    case FieldKind::integer:
    case FieldKind::boolean:
        return "INTEGER";
    case FieldKind::real:
        return "REAL";
    case FieldKind::bytes:
        return "BLOB";
    default:
        return "TEXT";
    }
}

// The literal written after DEFAULT in a non-optional column must be valid for the column's type:
// text kinds get quoted strings, bytes an empty blob, and dates the same epoch text that
// storedDateText gives an invalid date.
const char* defaultValue(FieldKind kind) {
    switch (kind) {
    case FieldKind::integer:
    case FieldKind::boolean:
    case FieldKind::real:
        return "0";
    case FieldKind::decimal:
        return "'0'";
    case FieldKind::date:
        return "'1970-01-01T00:00:00.000Z'";
    case FieldKind::bytes:
        return "x''";
    default:
        return "''";
    }
}

// The size is passed explicitly, so embedded zero characters are kept rather than ending the
// string.
std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// Reads `count` decimal digits starting at `from`, e.g. "0305" gives 305. On any non-digit it sets
// ok to false and returns 0. ok is only ever cleared, never set, so one flag collects the result
// of several calls. The caller keeps the range within text.
int digits(QStringView text, qsizetype from, qsizetype count, bool& ok) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            ok = false;
            return 0;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The value of each hex digit, -1 for any other character; a table, as random digits and letters
// make comparisons mispredict.
constexpr auto hexValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int c = 0; c < 10; ++c) {
        values[std::size_t('0' + c)] = std::int8_t(c);
    }
    // Both cases of each letter map to the same value, so ids stored in either case read alike.
    for (int c = 0; c < 6; ++c) {
        values[std::size_t('a' + c)] = std::int8_t(10 + c);
        values[std::size_t('A' + c)] = std::int8_t(10 + c);
    }
    return values;
}();

// Ids as stored ("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx") are read directly; anything else goes
// through QUuid's reader.
QUuid uuidFromStoredText(const char* text, int size) {
    // Only the 36-character form with dashes at 8, 13, 18 and 23 is read here. Braced ids, other
    // lengths and misplaced dashes go to QUuid::fromString, which gives a null id for text it
    // cannot read.
    constexpr int storedSize = 36;
    if (size != storedSize || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        return QUuid::fromString(QLatin1String(text, size));
    }
    // The start of each of the 16 hex pairs, skipping the four dashes; e.g. the fifth byte starts
    // at 9, just after the dash at 8.
    constexpr int pairStarts[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
    std::uint8_t bytes[16];
    bool valid = true;
    for (int i = 0; i < 16; ++i) {
        const int high = hexValues[static_cast<unsigned char>(text[pairStarts[i]])];
        const int low = hexValues[static_cast<unsigned char>(text[pairStarts[i] + 1])];
        // Every pair is decoded even after a bad digit, and the result is checked once after the
        // loop. A bad digit's -1 only yields bytes that are then discarded.
        valid = valid && high >= 0 && low >= 0;
        bytes[i] = std::uint8_t(high << 4 | low);
    }
    if (!valid) {
        return QUuid::fromString(QLatin1String(text, size));
    }
    // The bytes are in text order, which is the big-endian RFC 4122 layout fromRfc4122 reads.
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

} // namespace

// Quotes inside the name are not doubled, so a name must not contain one.
QString quotedName(const QString& name) {
    return u'"' + name + u'"';
}

// Example: a non-optional decimal "price" gives "price" TEXT NOT NULL DEFAULT '0'. An optional one
// stops after the type and may hold NULL.
QString columnDefinition(const QString& name, FieldKind kind, bool optional) {
    QString definition = quotedName(name) + u' ' + QLatin1String(sqlType(kind));
    if (!optional) {
        definition += QStringLiteral(" NOT NULL DEFAULT ") + QLatin1String(defaultValue(kind));
    }
    return definition;
}

QString storedDateText(const QDateTime& moment) {
    // An invalid date is written as the epoch, so NOT NULL date columns always get text that
    // dateFromStoredText can read.
    if (!moment.isValid()) {
        return QStringLiteral("1970-01-01T00:00:00.000Z");
    }
    using namespace std::chrono;
    const qint64 msecs = moment.toMSecsSinceEpoch();
    const sys_time<milliseconds> time{milliseconds(msecs)};
    // floor, not truncation, keeps times before 1970 on the right day: -1 ms gives 1969-12-31 with
    // 23:59:59.999 left for the clock.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    const int year = int(date.year());
    // Years without exactly four digits would break the fixed-width form, so Qt's ISO writer
    // handles them. Their text then goes through Qt's parser when read back.
    if (year < 0 || year > 9999) {
        return moment.toUTC().toString(Qt::ISODateWithMs);
    }
    char text[32];
    // For years 0 to 9999 this yields exactly 24 characters, e.g. 2025-03-05T14:03:07.123Z; the
    // 32-byte buffer leaves room for the terminator.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", year, unsigned(date.month()),
                  unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                  int(clock.seconds().count()), int(clock.subseconds().count()));
    return QString::fromLatin1(text);
}

QDateTime dateFromStoredText(QStringView text) {
    // The stored form is read directly; anything else goes through Qt's ISO reader.
    if (text.size() == 24 && text[4] == u'-' && text[7] == u'-' && text[10] == u'T' && text[13] == u':' &&
        text[16] == u':' && text[19] == u'.' && text[23] == u'Z') {
        // The condition above checks only the separators; digits() checks every character between
        // them.
        bool ok = true;
        const int year = digits(text, 0, 4, ok);
        const int month = digits(text, 5, 2, ok);
        const int day = digits(text, 8, 2, ok);
        const int hour = digits(text, 11, 2, ok);
        const int minute = digits(text, 14, 2, ok);
        const int second = digits(text, 17, 2, ok);
        const int millisecond = digits(text, 20, 3, ok);
        using namespace std::chrono;
        // The date is built even when ok is false but is used only when ok holds. date.ok()
        // rejects impossible days such as February 30 or month 13.
        const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                  std::chrono::day(unsigned(day))};
        // An hour of 24 or a leap second of 60 fails here and goes to Qt's reader. Milliseconds
        // need no check, since three digits cannot exceed 999.
        if (ok && date.ok() && hour < 24 && minute < 60 && second < 60) {
            const auto time =
                sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
            return QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC);
        }
    }
    // Any other form, including one that failed the checks above, is parsed by Qt and converted to
    // UTC. Unreadable text becomes an invalid QDateTime.
    QDateTime parsed = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
    return parsed.isValid() ? parsed.toUTC() : QDateTime();
}

// The alternative the variant holds picks the bind: an empty variant binds NULL, decimals, dates
// and ids bind their stored UTF-8 text, booleans bind 0 or 1, and bytes bind a blob.
void bindStoredValue(SQLite::Statement& statement, int index, const StoredValue& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                statement.bind(index);
            } else if constexpr (std::is_same_v<V, QString>) {
                statement.bind(index, utf8(v));
            } else if constexpr (std::is_same_v<V, qint64>) {
                statement.bind(index, int64_t(v));
            } else if constexpr (std::is_same_v<V, bool>) {
                statement.bind(index, int32_t(v ? 1 : 0));
            } else if constexpr (std::is_same_v<V, double>) {
                statement.bind(index, v);
            } else if constexpr (std::is_same_v<V, Decimal>) {
                statement.bind(index, utf8(v.toString()));
            } else if constexpr (std::is_same_v<V, QDateTime>) {
                statement.bind(index, utf8(storedDateText(v)));
            } else if constexpr (std::is_same_v<V, QUuid>) {
                // A null id is bound as an empty string, not NULL, which matches the '' default of
                // non-optional text columns.
                statement.bind(index, utf8(v.isNull() ? QString() : v.toString(QUuid::WithoutBraces)));
            } else if constexpr (std::is_same_v<V, QByteArray>) {
                statement.bind(index, static_cast<const void*>(v.constData()), int(v.size()));
            }
        },
        value);
}

void executeSql(SQLite::Database& database, const QString& sql) {
    database.exec(sql.toStdString());
}

qint64 largestRowId(SQLite::Database& database, const QString& table) {
    return qint64(
        database.execAndGet(QStringLiteral("SELECT max(rowid) FROM %1").arg(quotedName(table)).toStdString())
            .getInt64());
}

// The SQL is compiled once here, and an error in it throws from the SQLiteCpp constructor.
PreparedStatement::PreparedStatement(SQLite::Database& database, const QString& sql)
    : m_statement(std::make_unique<SQLite::Statement>(database, sql.toStdString())) {}

PreparedStatement::~PreparedStatement() = default;

void PreparedStatement::reset() {
    m_statement->tryReset();
}

// SQLite parameter indices start at 1. A bound value survives reset() until it is bound again, so
// each run must rebind every parameter that changes.
void PreparedStatement::bind(int index, const StoredValue& value) {
    bindStoredValue(*m_statement, index, value);
}

// After this, reset() and fresh binds are needed before the next run.
void PreparedStatement::run() {
    m_statement->exec();
}

// The cursor prepares through the raw handle, so it owns the sqlite3_stmt. On failure
// sqlite3_prepare_v2 leaves the statement null and the constructor throws, so nothing is left to
// finalize.
RowCursor::RowCursor(SQLite::Database& database, const QString& sql) : m_database(database.getHandle()) {
    const QByteArray utf8 = sql.toUtf8();
    const int result =
        sqlite3_prepare_v2(m_database, utf8.constData(), int(utf8.size()), &m_statement, nullptr);
    if (result != SQLITE_OK) {
        throw SQLite::Exception(m_database, result);
    }
}

RowCursor::~RowCursor() {
    sqlite3_finalize(m_statement);
}

// Any result other than a row or the end, such as SQLITE_BUSY or a corruption error, throws with
// the connection's message.
bool RowCursor::next() {
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        throw SQLite::Exception(m_database, result);
    }
    return false;
}

bool RowCursor::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

// Lets repeated short texts in a column share one QString, so each row does not allocate its own
// copy. Empty texts and texts over 64 bytes are converted directly. Each column keeps its own
// table of at most 4096 texts plus the last text returned, which catches runs of equal values on
// consecutive rows.
QString RowCursor::sharedText(int column, const char* bytes, int size) const {
    constexpr int longestShared = 64;
    constexpr qsizetype mostShared = 4096;
    if (size == 0 || size > longestShared) {
        return QString::fromUtf8(bytes, size);
    }
    // Column tables are made on first use and live as long as the cursor; they are mutable because
    // reading a value is const.
    if (m_columnTexts.size() <= std::size_t(column)) {
        m_columnTexts.resize(std::size_t(column) + 1);
    }
    ColumnTexts& texts = m_columnTexts[std::size_t(column)];
    // A column whose texts rarely repeat (names, numbers) is not searched once its table is full.
    if (texts.seen.size() >= mostShared && texts.hits * 2 < texts.lookups) {
        return QString::fromUtf8(bytes, size);
    }
    ++texts.lookups;
    // fromRawData wraps SQLite's bytes without copying. The key is only compared and looked up;
    // the copy at the miss below is what gets stored, since SQLite's bytes change at the next
    // step.
    const QByteArray key = QByteArray::fromRawData(bytes, size);
    if (key == texts.lastKey) {
        ++texts.hits;
        return texts.last;
    }
    const auto found = texts.seen.constFind(key);
    if (found != texts.seen.cend()) {
        ++texts.hits;
        // lastKey and last take the table's own copies, which share their data, rather than
        // copying SQLite's bytes again.
        texts.lastKey = found.key();
        texts.last = *found;
        return texts.last;
    }
    texts.lastKey = QByteArray(bytes, size);
    texts.last = QString::fromUtf8(bytes, size);
    // Once the table is full, new texts are still returned and kept as last, but are not added.
    if (texts.seen.size() < mostShared) {
        texts.seen.insert(texts.lastKey, texts.last);
    }
    return texts.last;
}

StoredValue RowCursor::value(int column, FieldKind kind) const {
    const int type = sqlite3_column_type(m_statement, column);
    // A NULL gives an empty variant whatever the kind. Otherwise the declared kind, not SQLite's
    // stored type, picks the conversion, and SQLite's own rules convert any mismatch.
    if (type == SQLITE_NULL) {
        return std::monostate{};
    }
    switch (kind) {
    case FieldKind::integer:
        return qint64(sqlite3_column_int64(m_statement, column));
    case FieldKind::boolean:
        return sqlite3_column_int64(m_statement, column) != 0;
    case FieldKind::real:
        return sqlite3_column_double(m_statement, column);
    case FieldKind::bytes:
        // An empty blob comes back as a null pointer with size 0, which makes an empty QByteArray.
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    default:
        break;
    }
    // The text is fetched before its size, as SQLite requires, so the size counts the bytes of
    // that text.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    if (kind == FieldKind::uuid) {
        return uuidFromStoredText(bytes, size);
    }
    // Every other text kind goes through the column's shared texts.
    if (kind != FieldKind::decimal && kind != FieldKind::date) {
        return sharedText(column, bytes, size);
    }
    // Decimals and dates are short ASCII texts; they are read without allocating.
    char16_t buffer[64];
    // Only ASCII can be widened byte by byte into UTF-16. Any other byte, or a text over 64 bytes,
    // is decoded into longText instead. The buffer stays alive through the parse below, which is
    // view's only use.
    const bool shortAscii = size <= 64 && std::all_of(bytes, bytes + size, [](char c) {
                                return static_cast<unsigned char>(c) < 0x80;
                            });
    QString longText;
    QStringView view;
    if (shortAscii) {
        std::copy(bytes, bytes + size, buffer);
        view = QStringView(buffer, size);
    } else {
        longText = QString::fromUtf8(bytes, size);
        view = longText;
    }
    if (kind == FieldKind::decimal) {
        // A decimal that does not parse reads as a default Decimal rather than failing the load.
        return Decimal::fromString(view).value_or(Decimal());
    }
    return dateFromStoredText(view);
}

// Splits on commas and skips empty pieces, so "a,,b," yields two ids, and an empty or NULL column
// yields none. Each piece goes through uuidFromStoredText, so a malformed piece still appends a
// null id and is counted.
std::size_t RowCursor::appendIds(int column, std::vector<QUuid>& ids) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const auto* end = text + sqlite3_column_bytes(m_statement, column);
    std::size_t count = 0;
    while (text < end) {
        const auto* comma = std::find(text, end, ',');
        if (comma > text) {
            ids.push_back(uuidFromStoredText(text, int(comma - text)));
            ++count;
        }
        text = comma == end ? end : comma + 1;
    }
    return count;
}

} // namespace tallowmere
