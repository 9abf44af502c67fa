#pragma once

#include "core/Decimal.h"
#include "core/Enumeration.h"
#include "core/Json.h"
#include "core/TextCompare.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

// Plain value types that live inside stored JSON documents describe their members once:
//
//     struct TemplateColorValue {
//         QString name;
//         QString hex = QStringLiteral("#000000");
//         static const auto& jsonFields() {
//             static const auto fields = std::tuple(jsonField("name", &TemplateColorValue::name),
//                                                   jsonField("hex", &TemplateColorValue::hex));
//             return fields;
//         }
//     };
//
// and that one list drives writing (`toJson`), strict reading (`fromJson`) and equality (`==`).
// Reading requires every key with a value of the member's own form; keys not in the list are ignored.
// Member types: QString, bool, std::int64_t, Decimal, QUuid (as upper-case text without braces),
// stored enumerations (as their raw text), other described types, and std::vector of any of these.
// Texts compare under canonical equivalence and decimals by value.
// Keys are written sorted, unless the type's format pins their order: then it declares
//     static constexpr bool jsonKeysInFieldOrder = true;
// and its keys are written in the order of its list.

namespace tallowmere {

// A JSON value that does not have the form its type requires. `path` names where
// ("materials[2].quantity"), `problem` what is wrong there.
class JsonDecodingError : public std::runtime_error {
public:
    JsonDecodingError(QString path, QString problem)
        : std::runtime_error(
              (path.isEmpty() ? problem : path + QStringLiteral(": ") + problem).toStdString()),
          m_path(std::move(path)), m_problem(std::move(problem)) {}

    const QString& path() const { return m_path; }
    const QString& problem() const { return m_problem; }
    QString message() const { return QString::fromStdString(what()); }

    // The same problem seen from the value that holds this one under `step` (a key or "[index]").
    JsonDecodingError within(const QString& step) const {
        if (m_path.isEmpty())
            return {step, m_problem};
        return {step + (m_path.startsWith(u'[') ? m_path : QStringLiteral(".") + m_path), m_problem};
    }

private:
    QString m_path;
    QString m_problem;
};

template <class T, class V> struct JsonField {
    QString key;
    V T::*member;
};

template <class T, class V> JsonField<T, V> jsonField(const char* key, V T::*member) {
    return {QString::fromLatin1(key), member};
}

template <class T>
concept JsonDescribed = requires {
    std::tuple_size<std::remove_cvref_t<decltype(T::jsonFields())>>::value;
};

namespace detail {

QString jsonKindName(const Json& value);
[[noreturn]] void throwWrongKind(const Json& value, const char* expected);

template <class V> struct JsonCodec;

template <> struct JsonCodec<QString> {
    static Json write(const QString& value) { return Json(value); }
    static QString read(const Json& json) {
        if (!json.isString())
            throwWrongKind(json, "a string");
        return *json.toString();
    }
    static bool same(const QString& a, const QString& b) { return canonicallyEqual(a, b); }
};

template <> struct JsonCodec<bool> {
    static Json write(bool value) { return Json(value); }
    static bool read(const Json& json) {
        if (!json.isBool())
            throwWrongKind(json, "true or false");
        return *json.toBool();
    }
    static bool same(bool a, bool b) { return a == b; }
};

template <> struct JsonCodec<std::int64_t> {
    static Json write(std::int64_t value) { return Json(value); }
    static std::int64_t read(const Json& json);
    static bool same(std::int64_t a, std::int64_t b) { return a == b; }
};

template <> struct JsonCodec<Decimal> {
    static Json write(const Decimal& value) { return Json(value); }
    static Decimal read(const Json& json);
    static bool same(const Decimal& a, const Decimal& b) { return a == b; }
};

template <> struct JsonCodec<QUuid> {
    static Json write(const QUuid& value) { return Json(value.toString(QUuid::WithoutBraces).toUpper()); }
    static QUuid read(const Json& json);
    static bool same(const QUuid& a, const QUuid& b) { return a == b; }
};

template <class E>
requires std::is_enum_v<E>
struct JsonCodec<E> {
    static Json write(E value) { return Json(rawValue(value)); }
    static E read(const Json& json) {
        if (!json.isString())
            throwWrongKind(json, "a string");
        if (std::optional<E> value = parseRawValue<E>(*json.toString()))
            return *value;
        throw JsonDecodingError(QString(),
                                QStringLiteral("\"%1\" names no case").arg(json.toString()->left(60)));
    }
    static bool same(E a, E b) { return a == b; }
};

template <class V> struct JsonCodec<std::vector<V>> {
    static Json write(const std::vector<V>& values) {
        Json::Array array;
        array.reserve(values.size());
        for (const V& value : values)
            array.push_back(JsonCodec<V>::write(value));
        return Json(std::move(array));
    }
    static std::vector<V> read(const Json& json) {
        if (!json.isArray())
            throwWrongKind(json, "an array");
        const Json::Array& array = json.toArray();
        std::vector<V> values;
        values.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            try {
                values.push_back(JsonCodec<V>::read(array[i]));
            } catch (const JsonDecodingError& error) {
                throw error.within(QStringLiteral("[%1]").arg(i));
            }
        }
        return values;
    }
    static bool same(const std::vector<V>& a, const std::vector<V>& b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!JsonCodec<V>::same(a[i], b[i]))
                return false;
        return true;
    }
};

template <JsonDescribed T> struct JsonCodec<T> {
    static Json write(const T& value) {
        std::vector<std::pair<QString, Json>> members;
        std::apply(
            [&](const auto&... field) { (members.emplace_back(field.key, writeMember(value, field)), ...); },
            T::jsonFields());
        if constexpr (requires { requires T::jsonKeysInFieldOrder; })
            return Json::objectInOrder(std::move(members));
        Json::Object object;
        for (auto& [key, member] : members)
            object.emplace(std::move(key), std::move(member));
        return Json(std::move(object));
    }
    static T read(const Json& json) {
        if (!json.isObject())
            throwWrongKind(json, "an object");
        const Json::Object& object = json.toObject();
        T value = blank();
        std::apply([&](const auto&... field) { (readMember(object, value, field), ...); }, T::jsonFields());
        return value;
    }
    static bool same(const T& a, const T& b) {
        return std::apply([&](const auto&... field) { return (sameMember(a, b, field) && ...); },
                          T::jsonFields());
    }

private:
    // Reading overwrites every member, so an entry that makes up an id when built is built with an empty one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
    static T blank() {
        if constexpr (requires { T{.id = QString()}; })
            return T{.id = QString()};
        else
            return T{};
    }
#pragma GCC diagnostic pop
    template <class V> static Json writeMember(const T& value, const JsonField<T, V>& field) {
        return JsonCodec<V>::write(value.*field.member);
    }
    template <class V>
    static void readMember(const Json::Object& object, T& value, const JsonField<T, V>& field) {
        auto found = object.find(field.key);
        if (found == object.end())
            throw JsonDecodingError(field.key, QStringLiteral("missing"));
        try {
            value.*field.member = JsonCodec<V>::read(found->second);
        } catch (const JsonDecodingError& error) {
            throw error.within(field.key);
        }
    }
    template <class V> static bool sameMember(const T& a, const T& b, const JsonField<T, V>& field) {
        return JsonCodec<V>::same(a.*field.member, b.*field.member);
    }
};

} // namespace detail

template <JsonDescribed T> Json toJson(const T& value) {
    return detail::JsonCodec<T>::write(value);
}

// Throws JsonDecodingError; nothing is half-read.
template <JsonDescribed T> T fromJson(const Json& json) {
    return detail::JsonCodec<T>::read(json);
}

template <JsonDescribed T> QByteArray encodeJson(const T& value, JsonStyle style = JsonStyle::compact) {
    return toJson(value).serialize(style);
}

// JSON text to a value; text that is not JSON, or JSON without the value's form, throws JsonDecodingError.
template <JsonDescribed T> T decodeJson(const QByteArray& text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const JsonError& error) {
        throw JsonDecodingError(QString(),
                                QStringLiteral("not valid JSON (%1)").arg(QString::fromUtf8(error.what())));
    }
    return fromJson<T>(json);
}

template <JsonDescribed T> bool operator==(const T& a, const T& b) {
    return detail::JsonCodec<T>::same(a, b);
}

} // namespace tallowmere
