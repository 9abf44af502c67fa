#pragma once

#include "core/Decimal.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace tallowmere {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonStyle { pretty, compact };

// A JSON value that keeps every number as its exact text, so decimals of any length round-trip.
// Objects keep their keys sorted and the writer emits them in that order, except an object made with
// `objectInOrder`, for a format that pins the order of its keys: that one writes them as given.
class Json {
public:
    enum class Kind { null, boolean, number, string, array, object };
    using Array = std::vector<Json>;
    using Object = std::map<QString, Json>;

    static constexpr int maxDepth = 512;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : m_value(value) {}
    Json(int value) : m_value(Number{QString::number(value)}) {}
    Json(std::int64_t value) : m_value(Number{QString::number(value)}) {}
    Json(double value);
    Json(const Decimal& value) : m_value(Number{value.toString()}) {}
    Json(const QString& value) : m_value(value) {}
    Json(const char* value) : m_value(QString::fromUtf8(value)) {}
    Json(Array value) : m_value(std::move(value)) {}
    Json(Object value) : m_value(std::move(value)) {}

    // An object whose keys are written in the order given (a key given twice keeps its last value).
    static Json objectInOrder(std::vector<std::pair<QString, Json>> members);

    // Strict UTF-8 JSON; throws JsonError on anything else (trailing text, duplicate keys, depth).
    static Json parse(const QByteArray& text);
    QByteArray serialize(JsonStyle style = JsonStyle::pretty) const;

    Kind kind() const { return Kind(m_value.index()); }
    bool isNull() const { return kind() == Kind::null; }
    bool isBool() const { return kind() == Kind::boolean; }
    bool isNumber() const { return kind() == Kind::number; }
    bool isString() const { return kind() == Kind::string; }
    bool isArray() const { return kind() == Kind::array; }
    bool isObject() const { return kind() == Kind::object; }

    // Typed reads: nothing when the value is of another kind.
    std::optional<bool> toBool() const;
    std::optional<QString> toString() const;
    std::optional<Decimal> toDecimal() const;
    std::optional<std::int64_t> toInt64() const;
    std::optional<double> toDouble() const;
    QString numberText() const;     // the exact number text, empty for other kinds
    const Array& toArray() const;   // empty for other kinds
    const Object& toObject() const; // empty for other kinds

    bool contains(const QString& key) const;
    // The member, or null when absent or when this is not an object.
    const Json& operator[](const QString& key) const;
    // Makes this an object (when null) and sets the member; a new key of an object in given order
    // is written last.
    void set(const QString& key, Json value);
    // Makes this an array (when null) and appends.
    void append(Json value);

    // The order keys are written in plays no part.
    friend bool operator==(const Json& a, const Json& b) { return a.m_value == b.m_value; }

private:
    struct Number {
        QString text;
        friend bool operator==(const Number& a, const Number& b) {
            auto x = Decimal::fromString(a.text);
            auto y = Decimal::fromString(b.text);
            return x && y ? *x == *y : a.text == b.text;
        }
    };
    friend class JsonBuilder;

    std::variant<std::nullptr_t, bool, Number, QString, Array, Object> m_value;
    bool m_inGivenOrder = false;     // an object that writes its keys as given, not sorted
    std::vector<QString> m_keyOrder; // those keys, in writing order
};

} // namespace tallowmere
