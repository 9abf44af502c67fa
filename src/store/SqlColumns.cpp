#include "store/SqlColumns.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace tallowmere {

namespace {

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

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QString textOf(const SQLite::Column& column) {
    return QString::fromUtf8(static_cast<const char*>(column.getBlob()), column.getBytes());
}

// Short ASCII texts (decimals, dates) are read without allocating.
template <class Read> auto readShortText(const SQLite::Column& column, Read&& read) {
    const auto* bytes = static_cast<const char*>(column.getBlob());
    const int size = column.getBytes();
    char16_t buffer[64];
    if (size <= 64 && std::all_of(bytes, bytes + size, [](char c) { return (unsigned char)c < 0x80; })) {
        std::copy(bytes, bytes + size, buffer);
        return read(QStringView(buffer, size));
    }
    return read(QStringView(textOf(column)));
}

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

} // namespace

QString quotedName(const QString& name) {
    return u'"' + name + u'"';
}

QString columnDefinition(const QString& name, FieldKind kind, bool optional) {
    QString definition = quotedName(name) + u' ' + QLatin1String(sqlType(kind));
    if (!optional) {
        definition += QStringLiteral(" NOT NULL DEFAULT ") + QLatin1String(defaultValue(kind));
    }
    return definition;
}

QString storedDateText(const QDateTime& moment) {
    if (!moment.isValid()) {
        return QStringLiteral("1970-01-01T00:00:00.000Z");
    }
    using namespace std::chrono;
    const qint64 msecs = moment.toMSecsSinceEpoch();
    const sys_time<milliseconds> time{milliseconds(msecs)};
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    const int year = int(date.year());
    if (year < 0 || year > 9999) {
        return moment.toUTC().toString(Qt::ISODateWithMs);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", year, unsigned(date.month()),
                  unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                  int(clock.seconds().count()), int(clock.subseconds().count()));
    return QString::fromLatin1(text);
}

QDateTime dateFromStoredText(QStringView text) {
    // The stored form is read directly; anything else goes through Qt's ISO reader.
    if (text.size() == 24 && text[4] == u'-' && text[7] == u'-' && text[10] == u'T' && text[13] == u':' &&
        text[16] == u':' && text[19] == u'.' && text[23] == u'Z') {
        bool ok = true;
        const int year = digits(text, 0, 4, ok);
        const int month = digits(text, 5, 2, ok);
        const int day = digits(text, 8, 2, ok);
        const int hour = digits(text, 11, 2, ok);
        const int minute = digits(text, 14, 2, ok);
        const int second = digits(text, 17, 2, ok);
        const int millisecond = digits(text, 20, 3, ok);
        using namespace std::chrono;
        const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                  std::chrono::day(unsigned(day))};
        if (ok && date.ok() && hour < 24 && minute < 60 && second < 60) {
            const auto time =
                sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
            return QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC);
        }
    }
    QDateTime parsed = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
    return parsed.isValid() ? parsed.toUTC() : QDateTime();
}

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
                statement.bind(index, utf8(v.isNull() ? QString() : v.toString(QUuid::WithoutBraces)));
            } else if constexpr (std::is_same_v<V, QByteArray>) {
                statement.bind(index, static_cast<const void*>(v.constData()), int(v.size()));
            }
        },
        value);
}

StoredValue readStoredValue(const SQLite::Column& column, FieldKind kind) {
    if (column.isNull()) {
        return std::monostate{};
    }
    switch (kind) {
    case FieldKind::integer:
        return qint64(column.getInt64());
    case FieldKind::boolean:
        return column.getInt64() != 0;
    case FieldKind::real:
        return column.getDouble();
    case FieldKind::decimal:
        return readShortText(column,
                             [](QStringView text) { return Decimal::fromString(text).value_or(Decimal()); });
    case FieldKind::date:
        return readShortText(column, [](QStringView text) { return dateFromStoredText(text); });
    case FieldKind::uuid:
        return QUuid::fromString(
            QLatin1String(static_cast<const char*>(column.getBlob()), qsizetype(column.getBytes())));
    case FieldKind::bytes:
        return QByteArray(static_cast<const char*>(column.getBlob()), column.getBytes());
    default:
        return textOf(column);
    }
}

std::size_t appendStoredIds(const SQLite::Column& column, std::vector<QUuid>& ids) {
    const auto* text = static_cast<const char*>(column.getBlob());
    const auto* end = text + column.getBytes();
    std::size_t count = 0;
    while (text < end) {
        const auto* comma = std::find(text, end, ',');
        if (comma > text) {
            ids.push_back(QUuid::fromString(QLatin1String(text, comma)));
            ++count;
        }
        text = comma == end ? end : comma + 1;
    }
    return count;
}

} // namespace tallowmere
