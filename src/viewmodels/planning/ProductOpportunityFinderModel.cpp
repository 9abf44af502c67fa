/*
 * Maps a category to its preferred sales channel and assembles the finder's input. Minutes, margin
 * and skill are fixed values. Only the idea, category, target customer and desired price come from
 * the user, and the channel follows the category.
 */
#include "viewmodels/planning/ProductOpportunityFinderModel.h"

namespace tallowmere {

SalesChannel ProductOpportunityFinderModel::recommendedChannel(CommercialBusinessCategory category) {
    // Four categories share localDirect. A value that matches no case also falls through to
    // localDirect after the switch.
    switch (category) {
    case CommercialBusinessCategory::weddingsEvents:
        return SalesChannel::weddingPlanners;
    case CommercialBusinessCategory::realtorGifts:
        return SalesChannel::realtors;
    case CommercialBusinessCategory::corporateGifts:
        return SalesChannel::corporateClients;
    case CommercialBusinessCategory::teacherClassroom:
        return SalesChannel::schoolsTeachers;
    case CommercialBusinessCategory::subscriptionBoxes:
        return SalesChannel::subscriptions;
    case CommercialBusinessCategory::dealershipPromotional:
        return SalesChannel::dealerships;
    case CommercialBusinessCategory::childrensApparel:
    case CommercialBusinessCategory::homeOrganization:
    case CommercialBusinessCategory::smallBusinessBranding:
    case CommercialBusinessCategory::holidaySeasonal:
        return SalesChannel::localDirect;
    }
    return SalesChannel::localDirect;
}

ProductOpportunityInput ProductOpportunityFinderModel::input() const {
    ProductOpportunityInput in;
    in.idea = idea;
    in.category = category;
    in.targetCustomer = targetCustomer;
    // These fixed figures ignore any user input; the sort is not part of the input and is handed
    // separately to ProductOpportunityService by opportunities().
    in.availableMinutes = 90;
    in.desiredRetailPrice = desiredRetailPrice;
    in.desiredGrossMargin = 60;
    in.skillLevel = ProductionSkillLevel::intermediate;
    // Because the channel is derived here, a category changed by detectCategory also changes the
    // preferred channel on the next input().
    in.preferredChannel = recommendedChannel(category);
    return in;
}

} // namespace tallowmere
