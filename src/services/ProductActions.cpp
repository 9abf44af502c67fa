/*
 * Turns the product editor's form into a stored product. save checks the trimmed name, then copies
 * the form either into the edited record through the context's modify or into a new product that
 * the context inserts. remove hands the product to the context to delete.
 */
#include "services/ProductActions.h"

#include "store/ModelContext.h"

namespace tallowmere {

const QString ProductActions::blankNameMessage = QStringLiteral("Enter a product name before saving.");

SaveOutcome<Product> ProductActions::save(ModelContext& context, Product* edited, const ProductForm& form,
                                          const Clock& clock) {
    // Trimming first means a name of only spaces is refused, and a saved name has no leading or
    // trailing white space.
    const QString name = form.name.trimmed();
    if (name.isEmpty()) {
        return {nullptr, blankNameMessage};
    }
    // Both branches use this one writer, so editing and creating copy the same fields. The id,
    // photo bookmark and creation date are left out, so an edit keeps them.
    auto write = [&](Product& product) {
        product.name = name;
        product.categoryRawValue = form.category;
        product.productDescription = form.productDescription;
        product.blankProductCost = form.blankProductCost;
        product.standardLaborMinutes = form.standardLaborMinutes;
        product.standardMaterialCost = form.standardMaterialCost;
        product.packagingCost = form.packagingCost;
        product.overheadAllowance = form.overheadAllowance;
        product.suggestedRetailPrice = form.suggestedRetailPrice;
        product.wholesalePrice = form.wholesalePrice;
        product.defaultProfitMarginPercent = form.defaultProfitMarginPercent;
        product.supplier = form.supplier;
        product.supplierItemNumber = form.supplierItemNumber;
        product.currentQuantity = form.currentQuantity;
        product.reorderPoint = form.reorderPoint;
        product.isActive = form.isActive;
    };
    if (edited) {
        context.modify(edited, write);
        return {edited, {}};
    }
    Product product;
    product.id = QUuid::createUuid();
    write(product);
    // A new product starts without a photo.
    product.productPhotoBookmark = std::nullopt;
    product.dateCreated = clock();
    return {context.insert(std::move(product)), {}};
}

void ProductActions::remove(ModelContext& context, Product& product) {
    context.remove(&product);
}

} // namespace tallowmere
