/*
 * Implements the product record: the constructor fills the stored members, category() gives the
 * stored category a fallback, and declaration() registers the eighteen stored members once as a
 * shared static, with no links of its own.
 */
#include "models/Product.h"

namespace tallowmere {

// The id goes to the Record base, and the strings and the optional photo bookmark are moved in;
// members are initialised in their order of declaration in the class, whatever order this list
// uses.
Product::Product(QUuid id, QString name, ProductCategory category, QString productDescription,
                 std::optional<QByteArray> productPhotoBookmark, Decimal blankProductCost,
                 Decimal standardLaborMinutes, Decimal standardMaterialCost, Decimal packagingCost,
                 Decimal overheadAllowance, Decimal suggestedRetailPrice, Decimal wholesalePrice,
                 Decimal defaultProfitMarginPercent, QString supplier, QString supplierItemNumber,
                 qint64 currentQuantity, qint64 reorderPoint, bool isActive, QDateTime dateCreated)
    : Record(id), name(std::move(name)), categoryRawValue(category),
      productDescription(std::move(productDescription)),
      productPhotoBookmark(std::move(productPhotoBookmark)), blankProductCost(blankProductCost),
      standardLaborMinutes(standardLaborMinutes), standardMaterialCost(standardMaterialCost),
      packagingCost(packagingCost), overheadAllowance(overheadAllowance),
      suggestedRetailPrice(suggestedRetailPrice), wholesalePrice(wholesalePrice),
      defaultProfitMarginPercent(defaultProfitMarginPercent), supplier(std::move(supplier)),
      supplierItemNumber(std::move(supplierItemNumber)), currentQuantity(currentQuantity),
      reorderPoint(reorderPoint), isActive(isActive), dateCreated(std::move(dateCreated)) {}

// A stored value that gives no category case reads as customProducts, the same fallback pattern as
// the other records.
ProductCategory Product::category() const {
    return categoryRawValue.valueOr(ProductCategory::customProducts);
}

void Product::setCategory(ProductCategory category) {
    categoryRawValue = category;
}

const RecordDeclaration<Product>& Product::declaration() {
    // Built on the first call only and kept for the rest of the program; line items reach a
    // product through their own to-one link, and this declaration names no inverse for it.
    static const auto declaration =
        RecordDeclaration<Product>("Product")
            .field("name", &Product::name)
            .field("categoryRawValue", &Product::categoryRawValue)
            .field("productDescription", &Product::productDescription)
            .field("productPhotoBookmark", &Product::productPhotoBookmark)
            .field("blankProductCost", &Product::blankProductCost)
            .field("standardLaborMinutes", &Product::standardLaborMinutes)
            .field("standardMaterialCost", &Product::standardMaterialCost)
            .field("packagingCost", &Product::packagingCost)
            .field("overheadAllowance", &Product::overheadAllowance)
            .field("suggestedRetailPrice", &Product::suggestedRetailPrice)
            .field("wholesalePrice", &Product::wholesalePrice)
            .field("defaultProfitMarginPercent", &Product::defaultProfitMarginPercent)
            .field("supplier", &Product::supplier)
            .field("supplierItemNumber", &Product::supplierItemNumber)
            .field("currentQuantity", &Product::currentQuantity)
            .field("reorderPoint", &Product::reorderPoint)
            .field("isActive", &Product::isActive)
            .field("dateCreated", &Product::dateCreated);
    return declaration;
}

} // namespace tallowmere
