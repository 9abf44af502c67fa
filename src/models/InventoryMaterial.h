/*
 * Defines a workshop stock material: two enumerations, each case paired with its display text, and
 * a record that keeps those enums in stored form beside its quantities, costs and supplier
 * details. The available quantity, the stock value and the low-stock test are worked out on each
 * call from the stored quantities and are never stored themselves.
 */
#pragma once

#include "core/Decimal.h"
#include "core/Enumeration.h"
#include "core/StoredEnum.h"
#include "models/Record.h"
#include "models/StoredFields.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tallowmere {

// other is the case category() falls back to, so it must remain a member.
enum class InventoryCategory {
    adhesiveVinyl,
    heatTransferVinyl,
    printableVinyl,
    transferTape,
    cardstock,
    stickerPaper,
    shirts,
    sweatshirts,
    tumblers,
    mugs,
    woodBlanks,
    acrylicBlanks,
    giftBoxes,
    packaging,
    shippingSupplies,
    tools,
    other,
};

template <>
inline constexpr EnumCase<InventoryCategory> enumCases<InventoryCategory>[] = {
    {InventoryCategory::adhesiveVinyl, "Adhesive Vinyl"},
    {InventoryCategory::heatTransferVinyl, "Heat-Transfer Vinyl"},
    {InventoryCategory::printableVinyl, "Printable Vinyl"},
    {InventoryCategory::transferTape, "Transfer Tape"},
    {InventoryCategory::cardstock, "Cardstock"},
    {InventoryCategory::stickerPaper, "Sticker Paper"},
    {InventoryCategory::shirts, "Shirts"},
    {InventoryCategory::sweatshirts, "Sweatshirts"},
    {InventoryCategory::tumblers, "Tumblers"},
    {InventoryCategory::mugs, "Mugs"},
    {InventoryCategory::woodBlanks, "Wood Blanks"},
    {InventoryCategory::acrylicBlanks, "Acrylic Blanks"},
    {InventoryCategory::giftBoxes, "Gift Boxes"},
    {InventoryCategory::packaging, "Packaging"},
    {InventoryCategory::shippingSupplies, "Shipping Supplies"},
    {InventoryCategory::tools, "Tools"},
    {InventoryCategory::other, "Other"},
};

// each is the case unitOfMeasure() falls back to, so it must remain a member.
enum class UnitOfMeasure { each, sheet, roll, inch, foot, yard, ounce, pound };

template <>
inline constexpr EnumCase<UnitOfMeasure> enumCases<UnitOfMeasure>[] = {
    {UnitOfMeasure::each, "Each"},   {UnitOfMeasure::sheet, "Sheet"}, {UnitOfMeasure::roll, "Roll"},
    {UnitOfMeasure::inch, "Inch"},   {UnitOfMeasure::foot, "Foot"},   {UnitOfMeasure::yard, "Yard"},
    {UnitOfMeasure::ounce, "Ounce"}, {UnitOfMeasure::pound, "Pound"},
};

// One stock material of the workshop; every quantity counts in its unit of measure.
class InventoryMaterial : public Record {
public:
    InventoryMaterial() = default;
    InventoryMaterial(QUuid id, QString name, InventoryCategory category, QString color, QString brand,
                      QString supplier, QString supplierItemNumber, UnitOfMeasure unitOfMeasure,
                      Decimal quantityOnHand, Decimal quantityReserved, Decimal averageUnitCost,
                      Decimal reorderPoint, Decimal reorderQuantity, QString storageLocation,
                      std::optional<QDateTime> lastPurchaseDate, QString notes);

    QString name;
    // Holds the category in its stored form; read it through category() to get the fallback.
    StoredEnum<InventoryCategory> categoryRawValue;
    QString color;
    QString brand;
    QString supplier;
    QString supplierItemNumber;
    // Holds the unit in its stored form; read it through unitOfMeasure() to get the fallback.
    StoredEnum<UnitOfMeasure> unitOfMeasureRawValue;
    Decimal quantityOnHand;
    Decimal quantityReserved;
    Decimal averageUnitCost;
    Decimal reorderPoint;
    Decimal reorderQuantity;
    QString storageLocation;
    // May be absent; the constructor passes the optional through unchanged.
    std::optional<QDateTime> lastPurchaseDate;
    QString notes;

    InventoryCategory category() const;
    void setCategory(InventoryCategory category);
    UnitOfMeasure unitOfMeasure() const;
    void setUnitOfMeasure(UnitOfMeasure unit);

    // On hand minus reserved; negative when more is reserved than is on hand.
    Decimal quantityAvailable() const { return quantityOnHand - quantityReserved; }
    // Counts every unit on hand, reserved ones included: 12 sheets at an average cost of 1.50 give
    // 18.00.
    Decimal inventoryValue() const { return quantityOnHand * averageUnitCost; }
    // Compares what is left after reservations, not what is on hand, and equality already counts
    // as low: 10 on hand, 4 reserved and a reorder point of 6 give 6 <= 6, so the material is low.
    bool isLowStock() const { return quantityAvailable() <= reorderPoint; }

    static const RecordDeclaration<InventoryMaterial>& declaration();
};

} // namespace tallowmere
