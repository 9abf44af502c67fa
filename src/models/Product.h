/*
 * Describes a catalogue product as a stored record: a category enumeration with the text of each
 * case, and a Product class holding costs, prices, supplier details, stock counts and an active
 * flag. The category sits in a stored enumeration field and is read and written through category()
 * and setCategory(). The static declaration() lists the fields the store keeps for this type, and
 * needsReorder() is the one rule computed inline, from the two stock counts.
 */
#pragma once

#include "core/Decimal.h"
#include "core/Enumeration.h"
#include "core/StoredEnum.h"
#include "models/Record.h"
#include "models/StoredFields.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tallowmere {

// Each case is paired with its text in the enumCases table below, so a new case needs an entry
// there too.
enum class ProductCategory {
    tShirts,
    sweatshirts,
    tumblers,
    mugs,
    weddingSigns,
    realtorClosingGifts,
    dealershipGifts,
    businessSigns,
    windowDecals,
    vehicleDecals,
    pantryLabels,
    giftBoxes,
    ornaments,
    homeDecor,
    employeeRecognition,
    eventProducts,
    customProducts,
};

// These texts are what a category is written as, since a StoredEnum field is stored as its raw
// text.
template <>
inline constexpr EnumCase<ProductCategory> enumCases<ProductCategory>[] = {
    {ProductCategory::tShirts, "T-shirts"},
    {ProductCategory::sweatshirts, "Sweatshirts"},
    {ProductCategory::tumblers, "Tumblers"},
    {ProductCategory::mugs, "Mugs"},
    {ProductCategory::weddingSigns, "Wedding Signs"},
    {ProductCategory::realtorClosingGifts, "Realtor Closing Gifts"},
    {ProductCategory::dealershipGifts, "Dealership Gifts"},
    {ProductCategory::businessSigns, "Business Signs"},
    {ProductCategory::windowDecals, "Window Decals"},
    {ProductCategory::vehicleDecals, "Vehicle Decals"},
    {ProductCategory::pantryLabels, "Pantry Labels"},
    {ProductCategory::giftBoxes, "Gift Boxes"},
    {ProductCategory::ornaments, "Ornaments"},
    {ProductCategory::homeDecor, "Home Decor"},
    {ProductCategory::employeeRecognition, "Employee Recognition"},
    {ProductCategory::eventProducts, "Event Products"},
    {ProductCategory::customProducts, "Custom Products"},
};

// A catalogue product the business sells.
class Product : public Record {
public:
    // A default product has zero quantity and reorder point and is inactive.
    Product() = default;
    Product(QUuid id, QString name, ProductCategory category, QString productDescription,
            std::optional<QByteArray> productPhotoBookmark, Decimal blankProductCost,
            Decimal standardLaborMinutes, Decimal standardMaterialCost, Decimal packagingCost,
            Decimal overheadAllowance, Decimal suggestedRetailPrice, Decimal wholesalePrice,
            Decimal defaultProfitMarginPercent, QString supplier, QString supplierItemNumber,
            qint64 currentQuantity, qint64 reorderPoint, bool isActive, QDateTime dateCreated);

    QString name;
    // Kept as a StoredEnum so the store writes the category as text; category() and setCategory()
    // convert to and from ProductCategory.
    StoredEnum<ProductCategory> categoryRawValue;
    QString productDescription;
    // Empty when there is no photo, and then stored as no value.
    std::optional<QByteArray> productPhotoBookmark;
    Decimal blankProductCost;
    Decimal standardLaborMinutes;
    Decimal standardMaterialCost;
    Decimal packagingCost;
    Decimal overheadAllowance;
    Decimal suggestedRetailPrice;
    Decimal wholesalePrice;
    Decimal defaultProfitMarginPercent;
    QString supplier;
    QString supplierItemNumber;
    qint64 currentQuantity = 0;
    qint64 reorderPoint = 0;
    bool isActive = false;
    QDateTime dateCreated;

    ProductCategory category() const;
    void setCategory(ProductCategory category);
    // Reorder is due at or below the point: quantity 5 with point 5 gives true, 6 gives false, and
    // a default product with both at zero gives true.
    bool needsReorder() const { return currentQuantity <= reorderPoint; }

    static const RecordDeclaration<Product>& declaration();
};

} // namespace tallowmere
