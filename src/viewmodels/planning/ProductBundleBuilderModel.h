#pragma once

#include "core/Decimal.h"
#include "services/planning/CommercialVocabulary.h"
#include "services/planning/ProductBundlePricingService.h"
#include "viewmodels/planning/FigureRow.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tallowmere {

// The bundle builder's inputs; the sample rows and their pricing are worked out afresh on every read.
struct ProductBundleBuilderModel {
    CommercialBusinessCategory selectedCategory = CommercialBusinessCategory::weddingsEvents;
    Decimal packagingCost = 18;
    Decimal discount = 35;
    Decimal laborRate = 30; // per labour hour

    // One row per default product of the category (at most five), with figures fixed by position: the
    // fourth row ten units, the others one.
    static std::vector<BundleItemDraft> sampleBundleItems(CommercialBusinessCategory category);

    std::vector<BundleItemDraft> items() const { return sampleBundleItems(selectedCategory); }
    BundlePricingResult pricing() const;
    QString badgeText() const;
    // "10x Table numbers": each row's quantity and name.
    QStringList itemLines() const;
    // The bundle pricing panel's rows, label then value.
    std::vector<FigureRow> pricingRows() const;
};

} // namespace tallowmere
