/*
 * Supplies fixed starter text for each CommercialBusinessCategory. defaultProducts lists typical
 * products, and clarifyingQuestions lists questions to ask the customer. Both switch over the same
 * ten categories and return exactly five entries each. Neither keeps state, so each call builds a
 * new list. The two lists are independent: the n-th product does not correspond to the n-th
 * question.
 */
#include "services/planning/CommercialVocabulary.h"

namespace tallowmere {

// Lists are built from string literals that convert implicitly to QString, so this relies on
// ASCII-to-QString conversion staying enabled in the build. Entry order is fixed, so the first
// entry for weddingsEvents is always "Welcome sign".
QStringList defaultProducts(CommercialBusinessCategory category) {
    switch (category) {
    case CommercialBusinessCategory::weddingsEvents:
        return {"Welcome sign", "Seating chart", "Table numbers", "Bar menu", "Favor labels"};
    case CommercialBusinessCategory::realtorGifts:
        return {"Personalized cutting board", "Tumbler", "Key holder", "Welcome-home sign", "Gift box"};
    case CommercialBusinessCategory::corporateGifts:
        return {"New-hire kit", "Recognition plaque", "Branded drinkware", "Event merchandise",
                "Holiday gift"};
    case CommercialBusinessCategory::childrensApparel:
        return {"Birthday shirt", "Baby bodysuit", "Sibling set", "School-event shirt", "Holiday apparel"};
    case CommercialBusinessCategory::homeOrganization:
        return {"Pantry labels", "Spice labels", "Laundry labels", "Closet labels", "Storage-bin labels"};
    case CommercialBusinessCategory::smallBusinessBranding:
        return {"Window graphic", "Logo decal", "QR-code sign", "Product label", "Business-hour sign"};
    case CommercialBusinessCategory::teacherClassroom:
        return {"Door sign", "Classroom labels", "Desk sign", "Reading-corner sign", "Teacher tumbler"};
    case CommercialBusinessCategory::holidaySeasonal:
        return {"Ornament", "Porch sign", "Layered sign", "Gift tag", "Seasonal gift box"};
    case CommercialBusinessCategory::subscriptionBoxes:
        return {"Teacher box", "Realtor box", "Employee box", "Seasonal box", "Customer-appreciation box"};
    case CommercialBusinessCategory::dealershipPromotional:
        return {"Employee award", "Customer delivery gift", "Sales-event sign", "Desk nameplate",
                "Promotional decal"};
    }
    // Reached only for a value outside the listed enumerators, giving an empty list rather than
    // undefined behaviour from leaving the function without a return.
    return {};
}

// Questions come back in the written order, so a form that numbers them keeps the same numbering
// across calls. Three categories ask about logo authorization: corporateGifts,
// smallBusinessBranding and dealershipPromotional. childrensApparel asks whether guardian approval
// has been confirmed.
QStringList clarifyingQuestions(CommercialBusinessCategory category) {
    switch (category) {
    case CommercialBusinessCategory::weddingsEvents:
        return {"What is the event date?", "What venue or installation setting should this fit?",
                "What color palette and theme should be used?", "How many guests or pieces are needed?",
                "Is delivery or installation required?"};
    case CommercialBusinessCategory::realtorGifts:
        return {"Which realtor or brokerage is this for?", "What are the buyer names and closing date?",
                "What is the gift budget?", "Should brokerage branding be included?",
                "Is pickup, delivery, or shipping needed?"};
    case CommercialBusinessCategory::corporateGifts:
        return {"How many recipients are included?", "Do you have logo authorization?",
                "What brand colors and packaging rules apply?",
                "What event or recognition date drives the deadline?",
                "Are purchase-order details required?"};
    case CommercialBusinessCategory::childrensApparel:
        return {"What child name, age, and garment size are needed?", "What garment color should be used?",
                "What theme is requested?", "What quantity is needed?",
                "Has guardian approval been confirmed?"};
    case CommercialBusinessCategory::homeOrganization:
        return {"Which room or area is being organized?",
                "What container surfaces and label sizes are needed?", "How many labels are in the set?",
                "What exact wording should be generated?",
                "Is waterproof material or installation service required?"};
    case CommercialBusinessCategory::smallBusinessBranding:
        return {"What business name and logo authorization are confirmed?",
                "What brand colors and fonts should be followed?", "Where will the design be installed?",
                "What surface and finished dimensions are needed?", "Is repeat ordering expected?"};
    case CommercialBusinessCategory::teacherClassroom:
        return {"What teacher name and grade level should be used?",
                "What school colors or classroom theme apply?", "How many students or labels are needed?",
                "What school-year deadline matters?", "Is installation required?"};
    case CommercialBusinessCategory::holidaySeasonal:
        return {"Which holiday and year is this for?", "What family names or personalization are needed?",
                "What finished dimensions are expected?", "Is it indoor or outdoor?",
                "What delivery cutoff should be used?"};
    case CommercialBusinessCategory::subscriptionBoxes:
        return {"What is the box theme and frequency?", "How many subscribers are included?",
                "What product mix should go in the box?", "What personalization level is promised?",
                "What fulfillment and renewal dates apply?"};
    case CommercialBusinessCategory::dealershipPromotional:
        return {"Which business, dealership, or department is this for?",
                "Who is the employee or customer recipient?",
                "Do you have logo authorization and brand standards?",
                "What quantity and deadline are required?",
                "Are purchase-order or delivery instructions needed?"};
    }
    // Same fallback as defaultProducts: an out-of-range category gives an empty list.
    return {};
}

} // namespace tallowmere
