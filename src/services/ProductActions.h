#pragma once

#include "core/Calendar.h"
#include "core/Decimal.h"
#include "models/Product.h"
#include "services/SaveOutcome.h"

#include <QString>

namespace tallowmere {

class ModelContext;

// What the product editor edits. The category is the text as picked or typed.
struct ProductForm {
    QString name;
    QString category;
    QString productDescription;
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
    bool isActive = true;
};

// Every change the screens make to products.
struct ProductActions {
    static const QString blankNameMessage;

    // The editor's save: refused when the name is blank once trimmed; else the form, its name trimmed,
    // written into `edited`, or into a new product without a photo, created now, when `edited` is none.
    static SaveOutcome<Product> save(ModelContext& context, Product* edited, const ProductForm& form,
                                     const Clock& clock);

    // Removes the product; order lines keep their own copy of its name and prices.
    static void remove(ModelContext& context, Product& product);
};

} // namespace tallowmere
