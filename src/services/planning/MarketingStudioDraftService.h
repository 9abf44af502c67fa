#pragma once

#include "services/planning/CommercialVocabulary.h"

#include <QString>
#include <QStringList>

namespace tallowmere {

// Ready-to-copy marketing texts for one product.
struct MarketingAssetDraft {
    QString title;
    QString description;
    QStringList keywords;
    QString socialCaption;
    QString outreachMessage;
    QString reorderReminder;

    friend bool operator==(const MarketingAssetDraft&, const MarketingAssetDraft&) = default;
};

struct MarketingStudioDraftService {
    // Fills fixed sentences with the product name as given (nothing trimmed), the category and the
    // channel; the channel is only the last keyword.
    static MarketingAssetDraft draft(const QString& productName, CommercialBusinessCategory category,
                                     SalesChannel channel);
};

} // namespace tallowmere
