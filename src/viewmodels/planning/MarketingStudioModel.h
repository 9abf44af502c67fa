#pragma once

#include "services/planning/MarketingStudioDraftService.h"

#include <QString>

namespace tallowmere {

// The marketing studio's inputs; the draft is written afresh on every read.
struct MarketingStudioModel {
    QString productName = QStringLiteral("Personalized Closing Gift");
    CommercialBusinessCategory category = CommercialBusinessCategory::realtorGifts;
    SalesChannel channel = SalesChannel::realtors;

    MarketingAssetDraft draft() const {
        return MarketingStudioDraftService::draft(productName, category, channel);
    }
    // The draft's texts under their headings, one block to select and copy.
    QString draftText() const;
};

} // namespace tallowmere
