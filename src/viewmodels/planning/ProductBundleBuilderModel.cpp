/*
 * Builds sample bundle rows from a category's default products and prices them through
 * ProductBundlePricingService. It then formats the item count, the item lines and the pricing
 * rows. items() rebuilds the rows on every call, so badgeText, itemLines and pricingRows each
 * start from freshly made rows.
 */
#include "viewmodels/planning/ProductBundleBuilderModel.h"

#include "core/MoneyText.h"

namespace tallowmere {

std::vector<BundleItemDraft>
ProductBundleBuilderModel::sampleBundleItems(CommercialBusinessCategory category) {
    // mid(0, 5) keeps at most the first five names. Fewer names give fewer rows, and none gives an
    // empty bundle.
    const QStringList names = defaultProducts(category).mid(0, 5);
    std::vector<BundleItemDraft> rows;
    for (qsizetype i = 0; i < names.size(); ++i) {
        BundleItemDraft row;
        row.name = names[i];
        // The figures grow with the position i. For example, the third row (i = 2) gets material 8
        // + 6 = 14, labour 25 + 16 = 41 minutes and retail 32 + 28 = 60.
        row.quantity = i == 3 ? 10 : 1;
        row.materialCost = 8 + 3 * i;
        row.laborMinutes = 25 + 8 * i;
        row.retailPrice = 32 + 14 * i;
        rows.push_back(row);
    }
    return rows;
}

BundlePricingResult ProductBundleBuilderModel::pricing() const {
    return ProductBundlePricingService::calculate(items(), packagingCost, discount, laborRate);
}

QString ProductBundleBuilderModel::badgeText() const {
    // Counts rows, not units, so the fourth row's ten units add one item.
    return plainNumberText(items().size()) + QStringLiteral(" items");
}

QStringList ProductBundleBuilderModel::itemLines() const {
    QStringList lines;
    for (const BundleItemDraft& row : items())
        lines << plainNumberText(row.quantity) + QStringLiteral("x ") + row.name;
    return lines;
}

std::vector<FigureRow> ProductBundleBuilderModel::pricingRows() const {
    const BundlePricingResult result = pricing();
    return {
        {QStringLiteral("Material cost"), currencyString(result.materialCost)},
        {QStringLiteral("Labor"),
         plainNumberText(result.laborMinutes) + QStringLiteral(" min / ") + currencyString(result.laborCost)},
        {QStringLiteral("Retail before discount"), currencyString(result.retailBeforeDiscount)},
        {QStringLiteral("Bundle retail"), currencyString(result.bundleRetailPrice)},
        {QStringLiteral("Gross profit"), currencyString(result.grossProfit)},
        {QStringLiteral("Gross margin"), percentageText(result.grossMarginPercentage)},
        {QStringLiteral("Production days"), plainNumberText(result.productionDays)},
    };
}

} // namespace tallowmere
