/*
 * Holds the out-of-line parts of the field codecs: kind names for messages, the wrong-kind error,
 * and strict reads of whole numbers, decimals and UUIDs. Each throws JsonDecodingError with an
 * empty path; the callers in the header add keys and indexes through within as the error rises.
 */
#include "core/JsonFields.h"

namespace tallowmere::detail {

// These names complete messages such as "expected a string, found an array".
QString jsonKindName(const Json& value) {
    switch (value.kind()) {
    case Json::Kind::null:
        return QStringLiteral("null");
    case Json::Kind::boolean:
        return QStringLiteral("true or false");
    case Json::Kind::number:
        return QStringLiteral("a number");
    case Json::Kind::string:
        return QStringLiteral("a string");
    case Json::Kind::array:
        return QStringLiteral("an array");
    case Json::Kind::object:
        return QStringLiteral("an object");
    }
    return {};
}

void throwWrongKind(const Json& value, const char* expected) {
    throw JsonDecodingError(
        QString(), QStringLiteral("expected %1, found %2").arg(QLatin1String(expected), jsonKindName(value)));
}

std::int64_t JsonCodec<std::int64_t>::read(const Json& json) {
    if (!json.isNumber())
        throwWrongKind(json, "a whole number");
    // toInt64 accepts whole-valued decimals, so "2.0" and "1e3" read as 2 and 1000, while "2.5"
    // and "1e19" are rejected.
    if (std::optional<std::int64_t> value = json.toInt64())
        return *value;
    throw JsonDecodingError(
        QString(),
        QStringLiteral("%1 is not a whole number in the 64-bit range").arg(json.numberText().left(40)));
}

Decimal JsonCodec<Decimal>::read(const Json& json) {
    if (!json.isNumber())
        throwWrongKind(json, "a number");
    // Nothing comes back for text outside Decimal's range, such as "1e999".
    if (std::optional<Decimal> value = json.toDecimal())
        return *value;
    throw JsonDecodingError(QString(),
                            QStringLiteral("%1 is out of the decimal range").arg(json.numberText().left(40)));
}

QUuid JsonCodec<QUuid>::read(const Json& json) {
    if (!json.isString())
        throwWrongKind(json, "a string");
    const QString text = *json.toString();
    const QUuid value = QUuid::fromString(text);
    // The all-zero identifier is a valid one; every other text that reads as it is not.
    if (value.isNull() &&
        text.compare(QStringLiteral("00000000-0000-0000-0000-000000000000"), Qt::CaseInsensitive) != 0)
        throw JsonDecodingError(QString(), QStringLiteral("\"%1\" is not a UUID").arg(text.left(60)));
    // The reading is case-insensitive, so lower-case text decodes to the same value as the
    // upper-case text the writer emits.
    return value;
}

} // namespace tallowmere::detail
