#pragma once

#include "core/Decimal.h"
#include "core/Enumeration.h"
#include "models/MeasurementUnit.h"
#include "models/Record.h"
#include "models/StoredFields.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <vector>

namespace tallowmere {

// The category of a design template; the raw value is the text pickers show.
enum class TemplateCategory {
    weddingWelcomeSigns,
    weddingSeatingCharts,
    realtorClosingGifts,
    dealershipEmployeeAwards,
    dealershipCustomerGifts,
    businessWindowSigns,
    qrCodeCounterSigns,
    pantryLabels,
    personalizedTumblers,
    tshirtDesigns,
    holidayOrnaments,
    giftBoxLabels,
    teacherGifts,
    employeeRecognition,
    birthdayProducts,
    custom,
};

template <>
inline constexpr EnumCase<TemplateCategory> enumCases<TemplateCategory>[] = {
    {TemplateCategory::weddingWelcomeSigns, "Wedding Welcome Signs"},
    {TemplateCategory::weddingSeatingCharts, "Wedding Seating Charts"},
    {TemplateCategory::realtorClosingGifts, "Realtor Closing Gifts"},
    {TemplateCategory::dealershipEmployeeAwards, "Dealership Employee Awards"},
    {TemplateCategory::dealershipCustomerGifts, "Dealership Customer Gifts"},
    {TemplateCategory::businessWindowSigns, "Business Window Signs"},
    {TemplateCategory::qrCodeCounterSigns, "QR-Code Counter Signs"},
    {TemplateCategory::pantryLabels, "Pantry Labels"},
    {TemplateCategory::personalizedTumblers, "Personalized Tumblers"},
    {TemplateCategory::tshirtDesigns, "T-Shirt Designs"},
    {TemplateCategory::holidayOrnaments, "Holiday Ornaments"},
    {TemplateCategory::giftBoxLabels, "Gift-Box Labels"},
    {TemplateCategory::teacherGifts, "Teacher Gifts"},
    {TemplateCategory::employeeRecognition, "Employee Recognition"},
    {TemplateCategory::birthdayProducts, "Birthday Products"},
    {TemplateCategory::custom, "Custom"},
};

// What a design element is; the raw value is the case name.
enum class DesignElementKind { text, rectangle, ellipse, line, uploadedArtwork };

template <>
inline constexpr EnumCase<DesignElementKind> enumCases<DesignElementKind>[] = {
    {DesignElementKind::text, "text"},
    {DesignElementKind::rectangle, "rectangle"},
    {DesignElementKind::ellipse, "ellipse"},
    {DesignElementKind::line, "line"},
    {DesignElementKind::uploadedArtwork, "uploadedArtwork"},
};

// One element of a design. Positions and sizes are SVG user units (72 per inch of the finished
// size), measured from the canvas's top-left corner; x and y are the top-left corner of the box.
struct DesignElementDTO {
    QUuid id;
    DesignElementKind kind = DesignElementKind::text;
    QString name;
    Decimal x;
    Decimal y;
    Decimal width;
    Decimal height;
    Decimal rotationDegrees;
    bool isLocked = false;
    bool isHidden = false;
    QString text;
    QString fontName;
    // Normally "#" and six hexadecimal digits, but free text.
    QString fillColorHex;

    friend bool operator==(const DesignElementDTO&, const DesignElementDTO&) = default;
};

// The stored form of a design: a compact JSON array of one object per element, each with the
// thirteen field names as keys ("id" in upper-case canonical form, decimals as exact JSON numbers).
QByteArray encodeDesignElements(const std::vector<DesignElementDTO>& elements);
// The elements of a stored design; the empty list when the bytes are not exactly that form
// (any missing key, wrong type, unknown kind or bad id rejects the whole list). Extra keys are ignored.
std::vector<DesignElementDTO> decodeDesignElements(const QByteArray& data);

// A saved design: finished size and unit, category, tags and the element list.
class DesignTemplate : public Record {
public:
    DesignTemplate() = default;
    // Stores the category's and unit's raw values, the tags joined with "," exactly as given, and
    // the encoded elements.
    DesignTemplate(QUuid id, QString name, TemplateCategory category, const QStringList& tags,
                   bool isFavorite, bool isArchived, Decimal finishedWidth, Decimal finishedHeight,
                   MeasurementUnit measurementUnit, const std::vector<DesignElementDTO>& designElements,
                   QDateTime createdAt, QDateTime updatedAt);

    QString name;
    QString categoryRawValue;
    QString tagsRawValue;
    bool isFavorite = false;
    bool isArchived = false;
    Decimal finishedWidth;
    Decimal finishedHeight;
    QString measurementUnitRawValue;
    QByteArray designData;
    QDateTime createdAt;
    QDateTime updatedAt;

    // Unknown text reads as Custom.
    TemplateCategory category() const;
    void setCategory(TemplateCategory category);
    // Unknown text reads as Inches.
    MeasurementUnit measurementUnit() const;
    void setMeasurementUnit(MeasurementUnit unit);
    // Split at ",", trimmed, empty pieces dropped; writing trims, drops empty tags and joins with ",".
    QStringList tags() const;
    void setTags(const QStringList& tags);
    // Decoded afresh on every read. Writing is the one change that stamps `updatedAt` (with `now`).
    std::vector<DesignElementDTO> designElements() const;
    void setDesignElements(const std::vector<DesignElementDTO>& elements, const QDateTime& now);

    static const RecordDeclaration<DesignTemplate>& declaration();
};

} // namespace tallowmere
