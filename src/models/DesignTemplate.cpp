/*
 * Keeps a design template's canvas elements as a compact JSON array in `designData` and maps its
 * category, unit and tags between typed values and stored text. elementJson and elementFromJson
 * mirror each other over one shared set of key constants, and decodeDesignElements returns an
 * empty list on any error, so corrupt data and a template with no elements read the same. The
 * getters fall back to the custom category and to inches for unknown text; setTags trims entries
 * and drops empty ones, and setDesignElements also stamps `updatedAt`.
 */
#include "models/DesignTemplate.h"

#include "core/Json.h"

#include <QRegularExpression>

#include <optional>

namespace tallowmere {

namespace {

// Writer and reader share these constants, so an element's keys cannot differ between encoding and
// decoding.
const QString idKey = QStringLiteral("id");
const QString kindKey = QStringLiteral("kind");
const QString nameKey = QStringLiteral("name");
const QString xKey = QStringLiteral("x");
const QString yKey = QStringLiteral("y");
const QString widthKey = QStringLiteral("width");
const QString heightKey = QStringLiteral("height");
const QString rotationKey = QStringLiteral("rotationDegrees");
const QString lockedKey = QStringLiteral("isLocked");
const QString hiddenKey = QStringLiteral("isHidden");
const QString textKey = QStringLiteral("text");
const QString fontKey = QStringLiteral("fontName");
const QString fillKey = QStringLiteral("fillColorHex");

Json elementJson(const DesignElementDTO& element) {
    Json json;
    // Upper-case and without braces, which is exactly the form canonicalUuid accepts when reading
    // back.
    json.set(idKey, element.id.toString(QUuid::WithoutBraces).toUpper());
    // The kind goes out as its raw display text and is parsed back with parseRawValue.
    json.set(kindKey, rawValue(element.kind));
    json.set(nameKey, element.name);
    json.set(xKey, element.x);
    json.set(yKey, element.y);
    json.set(widthKey, element.width);
    json.set(heightKey, element.height);
    json.set(rotationKey, element.rotationDegrees);
    json.set(lockedKey, element.isLocked);
    json.set(hiddenKey, element.isHidden);
    json.set(textKey, element.text);
    json.set(fontKey, element.fontName);
    json.set(fillKey, element.fillColorHex);
    return json;
}

// The 36-character form only: 8-4-4-4-12 hexadecimal digits of either case, no braces.
std::optional<QUuid> canonicalUuid(const QString& text) {
    // Compiled once and anchored at both ends, so braces, extra characters or a short group all
    // fail; a matching text always parses.
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return QUuid::fromString(text);
}

// Every one of the thirteen keys must be present with the exact kind: text, number read as
// Decimal, or boolean. An element whose kind text matches no DesignElementKind is rejected, and
// that empties the whole decoded list.
std::optional<DesignElementDTO> elementFromJson(const Json& json) {
    if (!json.isObject())
        return std::nullopt;
    const std::optional<QString> id = json[idKey].toString();
    const std::optional<QString> kind = json[kindKey].toString();
    const std::optional<QString> name = json[nameKey].toString();
    const std::optional<Decimal> x = json[xKey].toDecimal();
    const std::optional<Decimal> y = json[yKey].toDecimal();
    const std::optional<Decimal> width = json[widthKey].toDecimal();
    const std::optional<Decimal> height = json[heightKey].toDecimal();
    const std::optional<Decimal> rotation = json[rotationKey].toDecimal();
    const std::optional<bool> locked = json[lockedKey].toBool();
    const std::optional<bool> hidden = json[hiddenKey].toBool();
    const std::optional<QString> text = json[textKey].toString();
    const std::optional<QString> font = json[fontKey].toString();
    const std::optional<QString> fill = json[fillKey].toString();
    if (!id || !kind || !name || !x || !y || !width || !height || !rotation || !locked || !hidden || !text ||
        !font || !fill)
        return std::nullopt;
    const std::optional<QUuid> uuid = canonicalUuid(*id);
    const std::optional<DesignElementKind> elementKind = parseRawValue<DesignElementKind>(*kind);
    if (!uuid || !elementKind)
        return std::nullopt;
    // The initializer follows DesignElementDTO's member order, so a reordered struct needs this
    // line changed to match.
    return DesignElementDTO{*uuid,     *elementKind, *name,   *x,    *y,    *width, *height,
                            *rotation, *locked,      *hidden, *text, *font, *fill};
}

} // namespace

// Elements are written in vector order, and decoding returns them in that same order.
QByteArray encodeDesignElements(const std::vector<DesignElementDTO>& elements) {
    Json::Array array;
    array.reserve(elements.size());
    for (const DesignElementDTO& element : elements)
        array.push_back(elementJson(element));
    return Json(std::move(array)).serialize(JsonStyle::compact);
}

// A parse error, a top level that is not an array, or any single bad element gives an empty list;
// a partial list is never returned.
std::vector<DesignElementDTO> decodeDesignElements(const QByteArray& data) {
    Json json;
    try {
        json = Json::parse(data);
    } catch (const JsonError&) {
        return {};
    }
    if (!json.isArray())
        return {};
    std::vector<DesignElementDTO> elements;
    elements.reserve(json.toArray().size());
    for (const Json& item : json.toArray()) {
        std::optional<DesignElementDTO> element = elementFromJson(item);
        if (!element)
            return {};
        elements.push_back(std::move(*element));
    }
    return elements;
}

DesignTemplate::DesignTemplate(QUuid id, QString name, TemplateCategory category, const QStringList& tags,
                               bool isFavorite, bool isArchived, Decimal finishedWidth,
                               Decimal finishedHeight, MeasurementUnit measurementUnit,
                               const std::vector<DesignElementDTO>& designElements, QDateTime createdAt,
                               QDateTime updatedAt)
    : Record(id), name(std::move(name)), categoryRawValue(rawValue(category)), tagsRawValue(tags.join(u',')),
      isFavorite(isFavorite), isArchived(isArchived), finishedWidth(finishedWidth),
      finishedHeight(finishedHeight), measurementUnitRawValue(rawValue(measurementUnit)),
      designData(encodeDesignElements(designElements)), createdAt(std::move(createdAt)),
      updatedAt(std::move(updatedAt)) {}

TemplateCategory DesignTemplate::category() const {
    return parseRawValue<TemplateCategory>(categoryRawValue).value_or(TemplateCategory::custom);
}

void DesignTemplate::setCategory(TemplateCategory category) {
    categoryRawValue = rawValue(category);
}

MeasurementUnit DesignTemplate::measurementUnit() const {
    return parseRawValue<MeasurementUnit>(measurementUnitRawValue).value_or(MeasurementUnit::inches);
}

void DesignTemplate::setMeasurementUnit(MeasurementUnit unit) {
    measurementUnitRawValue = rawValue(unit);
}

// Splits on commas, trims each piece and drops empties. For example, " a, ,b" gives "a" and "b",
// and an empty stored text gives an empty list.
QStringList DesignTemplate::tags() const {
    QStringList result;
    for (const QString& piece : tagsRawValue.split(u','))
        if (const QString tag = piece.trimmed(); !tag.isEmpty())
            result.append(tag);
    return result;
}

// Stores the same normalised form tags() produces, so reading back returns the kept tags
// unchanged.
void DesignTemplate::setTags(const QStringList& tags) {
    QStringList kept;
    for (const QString& tag : tags)
        if (const QString trimmed = tag.trimmed(); !trimmed.isEmpty())
            kept.append(trimmed);
    tagsRawValue = kept.join(u',');
}

std::vector<DesignElementDTO> DesignTemplate::designElements() const {
    return decodeDesignElements(designData);
}

// `updatedAt` is set even when the new elements equal the old ones.
void DesignTemplate::setDesignElements(const std::vector<DesignElementDTO>& elements, const QDateTime& now) {
    designData = encodeDesignElements(elements);
    updatedAt = now;
}

// Built once on first use; the quoted names are the stored keys, each equal to its member's name.
const RecordDeclaration<DesignTemplate>& DesignTemplate::declaration() {
    static const auto declaration =
        RecordDeclaration<DesignTemplate>("DesignTemplate")
            .field("name", &DesignTemplate::name)
            .field("categoryRawValue", &DesignTemplate::categoryRawValue)
            .field("tagsRawValue", &DesignTemplate::tagsRawValue)
            .field("isFavorite", &DesignTemplate::isFavorite)
            .field("isArchived", &DesignTemplate::isArchived)
            .field("finishedWidth", &DesignTemplate::finishedWidth)
            .field("finishedHeight", &DesignTemplate::finishedHeight)
            .field("measurementUnitRawValue", &DesignTemplate::measurementUnitRawValue)
            .field("designData", &DesignTemplate::designData)
            .field("createdAt", &DesignTemplate::createdAt)
            .field("updatedAt", &DesignTemplate::updatedAt);
    return declaration;
}

} // namespace tallowmere
