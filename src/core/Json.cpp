/*
 * Turns JSON text into Json values and back, keeping every number as its text rather than as a
 * double. Parsing feeds nlohmann's strict SAX parser into JsonBuilder. The builder keeps a stack
 * of open containers beside a stack of pending keys, and attaches each finished value to the
 * container under it. Serializing walks the value recursively: object members come out sorted by
 * the map, or in recorded order for objects built with objectInOrder, with two-space indentation
 * when pretty. The typed reads give nothing for other kinds, while set and append first turn a
 * null into an object or an array.
 */
#include "core/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace tallowmere {

Json::Json(double value) {
    // std::to_chars would write "inf" or "nan", which are not JSON numbers, so these are rejected
    // before formatting.
    if (!std::isfinite(value))
        throw JsonError("JSON has no form for a number that is not finite.");
    char buffer[64];
    // With no format given, to_chars writes the shortest text that reads back as the same double,
    // so 0.1 becomes "0.1" and not a 17-digit expansion.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_value = Number{QString::fromLatin1(buffer, result.ptr - buffer)};
}

// Builds a value from the SAX events of nlohmann's strict parser.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Filled by add when the outermost value completes, because the stack is empty at that moment.
    Json result;

    bool null() override { return add(Json()); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(std::int64_t(value))); }
    // Formatting the unsigned value directly keeps every digit of a value above the int64 range,
    // such as 18446744073709551615, which a cast to int64 would wrap.
    bool number_unsigned(number_unsigned_t value) override {
        Json number;
        number.m_value = Json::Number{QString::number(value)};
        return add(std::move(number));
    }
    bool number_float(number_float_t, const string_t& text) override {
        // The parser hands over the number with the C library's decimal point, a comma in many
        // locales; JSON's own is ".".
        std::string exact = text;
        // Any other character in a JSON number can only be the decimal point, so whatever stands
        // there becomes ".": "2,50" becomes "2.50", and trailing zeros are kept.
        for (char& c : exact)
            if ((c < '0' || c > '9') && c != '-' && c != '+' && c != 'e' && c != 'E')
                c = '.';
        Json number;
        number.m_value = Json::Number{QString::fromStdString(exact)};
        return add(std::move(number));
    }
    bool string(string_t& value) override { return add(Json(QString::fromStdString(value))); }
    bool binary(binary_t&) override { return fail("JSON has no binary values."); }
    bool start_object(std::size_t) override { return open(Json(Json::Object{})); }
    bool key(string_t& value) override {
        QString key = QString::fromStdString(value);
        // m_stack.back() is the object being filled, so a duplicate is checked only among its own
        // members; the same key in a nested object is allowed.
        if (std::get<Json::Object>(m_stack.back().m_value).count(key))
            return fail("Duplicate key \"" + value + "\" in JSON object.");
        // The key waits in the innermost slot until add attaches the next value under it.
        m_keys.back() = key;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json(Json::Array{})); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return fail(error.what());
    }

    std::string error;

private:
    // Only the first message is kept, so a later parse_error cannot replace the reason the builder
    // stopped.
    bool fail(const std::string& message) {
        if (error.empty())
            error = message;
        return false;
    }
    bool open(Json container) {
        // Each open container counts as one level, so with maxDepth 512 the 513th nested container
        // fails; m_keys grows with m_stack so the two stay the same length.
        if (int(m_stack.size()) >= Json::maxDepth)
            return fail("JSON is nested too deeply.");
        m_stack.push_back(std::move(container));
        m_keys.emplace_back();
        return true;
    }
    bool close() {
        // The finished container is added to the new top of the stack, or becomes result when it
        // was the outermost one.
        Json done = std::move(m_stack.back());
        m_stack.pop_back();
        m_keys.pop_back();
        return add(std::move(done));
    }
    bool add(Json value) {
        if (m_stack.empty()) {
            result = std::move(value);
            return true;
        }
        Json& parent = m_stack.back();
        if (parent.isArray())
            std::get<Json::Array>(parent.m_value).push_back(std::move(value));
        else
            std::get<Json::Object>(parent.m_value).emplace(m_keys.back(), std::move(value));
        return true;
    }

    std::vector<Json> m_stack;
    std::vector<QString> m_keys;
};

Json Json::parse(const QByteArray& text) {
    JsonBuilder builder;
    bool ok = false;
    try {
        // The final true makes the parse strict, so any text after the value fails instead of
        // being ignored.
        ok = nlohmann::json::sax_parse(text.constBegin(), text.constEnd(), &builder,
                                       nlohmann::json::input_format_t::json, true);
    } catch (const nlohmann::json::exception& error) {
        // An exception from the parser carries the message, since the builder may have recorded
        // none.
        builder.error = error.what();
    }
    if (!ok)
        throw JsonError(builder.error.empty() ? "The text is not valid JSON." : builder.error);
    return std::move(builder.result);
}

namespace {

void writeString(QByteArray& out, const QString& text) {
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void newline(QByteArray& out, JsonStyle style, int depth) {
    // Compact output gets no whitespace at all; pretty output at depth 2 gets a newline and four
    // spaces.
    if (style == JsonStyle::pretty) {
        out += '\n';
        out += QByteArray(depth * 2, ' ');
    }
}

} // namespace

// For example, {"a":[1]} written pretty is "{", a newline, two spaces and "\"a\" : [", then "1"
// indented four spaces, "]" indented two, and "}". Empty containers come out as "[]" and "{}".
QByteArray Json::serialize(JsonStyle style) const {
    QByteArray out;
    struct Writer {
        JsonStyle style;
        QByteArray& out;
        void write(const Json& value, int depth) {
            switch (value.kind()) {
            case Kind::null:
                out += "null";
                break;
            case Kind::boolean:
                out += *value.toBool() ? "true" : "false";
                break;
            case Kind::number:
                // The stored text is written unchanged, so a parsed "2.50" comes back out as
                // "2.50".
                out += value.numberText().toLatin1();
                break;
            case Kind::string:
                writeString(out, *value.toString());
                break;
            case Kind::array: {
                const Array& items = value.toArray();
                out += '[';
                for (std::size_t i = 0; i < items.size(); ++i) {
                    if (i > 0)
                        out += ',';
                    newline(out, style, depth + 1);
                    write(items[i], depth + 1);
                }
                if (!items.empty())
                    newline(out, style, depth);
                out += ']';
                break;
            }
            case Kind::object: {
                const Object& members = value.toObject();
                out += '{';
                bool first = true;
                auto writeMember = [&](const QString& key, const Json& member) {
                    if (!first)
                        out += ',';
                    first = false;
                    newline(out, style, depth + 1);
                    writeString(out, key);
                    out += style == JsonStyle::pretty ? " : " : ":";
                    write(member, depth + 1);
                };
                if (!value.m_inGivenOrder) {
                    // std::map orders QString keys by UTF-16 code unit, so upper-case ASCII
                    // letters sort before lower-case ones.
                    for (const auto& [key, member] : members)
                        writeMember(key, member);
                } else {
                    for (const QString& key : value.m_keyOrder)
                        writeMember(key, members.at(key));
                }
                if (!members.empty())
                    newline(out, style, depth);
                out += '}';
                break;
            }
            }
        }
    };
    Writer{style, out}.write(*this, 0);
    return out;
}

Json Json::objectInOrder(std::vector<std::pair<QString, Json>> members) {
    // Given ("b",1), ("a",2), ("b",3), the object writes {"b":3,"a":2}: a repeated key keeps its
    // first position and its last value.
    Json object{Object{}};
    object.m_inGivenOrder = true;
    for (auto& [key, member] : members)
        object.set(key, std::move(member));
    return object;
}

std::optional<bool> Json::toBool() const {
    if (auto value = std::get_if<bool>(&m_value))
        return *value;
    return std::nullopt;
}

std::optional<QString> Json::toString() const {
    if (auto value = std::get_if<QString>(&m_value))
        return *value;
    return std::nullopt;
}

std::optional<Decimal> Json::toDecimal() const {
    if (auto number = std::get_if<Number>(&m_value))
        return Decimal::fromString(number->text);
    return std::nullopt;
}

std::optional<std::int64_t> Json::toInt64() const {
    auto number = std::get_if<Number>(&m_value);
    if (!number)
        return std::nullopt;
    bool ok = false;
    // Plain integer text takes this fast path; anything else goes through Decimal below.
    qlonglong value = number->text.toLongLong(&ok);
    if (ok)
        return value;
    std::optional<Decimal> decimal = toDecimal();
    // The value must be whole and must survive clamping. "1e3" and "5.0" give 1000 and 5. "1.5"
    // fails because rounding changes it, and "9223372036854775808" fails because the clamp to
    // 9223372036854775807 changes it.
    if (decimal && decimal->rounded(0, RoundingMode::down) == *decimal &&
        Decimal(decimal->clampedInt64()) == *decimal)
        return decimal->clampedInt64();
    return std::nullopt;
}

std::optional<double> Json::toDouble() const {
    // Text beyond Decimal's exponent range, such as "1e200", falls through to from_chars. A value
    // past the double range makes from_chars report an error, which gives nothing.
    if (std::optional<Decimal> decimal = toDecimal())
        return decimal->doubleValue();
    if (auto number = std::get_if<Number>(&m_value)) {
        QByteArray text = number->text.toLatin1();
        double value = 0;
        auto result = std::from_chars(text.constData(), text.constData() + text.size(), value);
        if (result.ec == std::errc())
            return value;
    }
    return std::nullopt;
}

QString Json::numberText() const {
    if (auto number = std::get_if<Number>(&m_value))
        return number->text;
    return {};
}

const Json::Array& Json::toArray() const {
    // A static empty container lets a reference be returned for every kind.
    static const Array empty;
    auto value = std::get_if<Array>(&m_value);
    return value ? *value : empty;
}

const Json::Object& Json::toObject() const {
    static const Object empty;
    auto value = std::get_if<Object>(&m_value);
    return value ? *value : empty;
}

bool Json::contains(const QString& key) const {
    return toObject().count(key) > 0;
}

const Json& Json::operator[](const QString& key) const {
    // Returning a static null for a missing key lets lookups chain, as in json["a"]["b"], without
    // checks.
    static const Json null;
    const Object& members = toObject();
    auto found = members.find(key);
    return found == members.end() ? null : found->second;
}

void Json::set(const QString& key, Json value) {
    if (isNull())
        m_value = Object{};
    if (!isObject())
        throw JsonError("Not a JSON object.");
    // insert_or_assign replaces an existing value, and only a genuinely new key is appended to the
    // writing order.
    const bool added = std::get<Object>(m_value).insert_or_assign(key, std::move(value)).second;
    if (added && m_inGivenOrder)
        m_keyOrder.push_back(key);
}

void Json::append(Json value) {
    if (isNull())
        m_value = Array{};
    if (!isArray())
        throw JsonError("Not a JSON array.");
    std::get<Array>(m_value).push_back(std::move(value));
}

} // namespace tallowmere
