/*
 * Declares the shared vocabulary of the planning services: four enums for business categories,
 * sales channels, skill levels and opportunity sort orders. Each enum is followed by an enumCases
 * table that pairs every case with its display text. The services read that text through rawValue
 * when they build titles, keywords and sentences. It also declares two per-category text lists,
 * default products and clarifying questions. The opportunity service builds its offers from
 * defaultProducts, so the order of that list decides which products get priced.
 */
#pragma once

#include "core/Enumeration.h"

#include <QStringList>

namespace tallowmere {

// The niche a business sells into. The raw value is the text shown.
enum class CommercialBusinessCategory {
    // detectCategory in ProductOpportunityService tests its keyword groups in this same order, so
    // a text that matches two categories gets the one declared first.
    weddingsEvents,
    realtorGifts,
    corporateGifts,
    childrensApparel,
    homeOrganization,
    smallBusinessBranding,
    teacherClassroom,
    holidaySeasonal,
    subscriptionBoxes,
    dealershipPromotional,
};

// Lists all ten categories once, in declaration order; this text appears in marketing drafts and
// offer sentences, so changing it changes their output.
template <>
inline constexpr EnumCase<CommercialBusinessCategory> enumCases<CommercialBusinessCategory>[] = {
    {CommercialBusinessCategory::weddingsEvents, "Weddings and Events"},
    {CommercialBusinessCategory::realtorGifts, "Realtor Closing Gifts"},
    {CommercialBusinessCategory::corporateGifts, "Corporate and Employee Gifts"},
    {CommercialBusinessCategory::childrensApparel, "Children's Apparel"},
    {CommercialBusinessCategory::homeOrganization, "Home Organization"},
    {CommercialBusinessCategory::smallBusinessBranding, "Small-Business Branding"},
    {CommercialBusinessCategory::teacherClassroom, "Teacher and Classroom"},
    {CommercialBusinessCategory::holidaySeasonal, "Holiday and Seasonal Decor"},
    {CommercialBusinessCategory::subscriptionBoxes, "Subscription and Gift Boxes"},
    {CommercialBusinessCategory::dealershipPromotional, "Dealership and Promotional"},
};

// Where a product is sold. The raw value is the text shown.
enum class SalesChannel {
    // localDirect is the default preferred channel of a ProductOpportunityInput, and the
    // opportunity service copies the preferred channel unchanged into each offer.
    localDirect,
    etsy,
    shopify,
    facebookMarketplace,
    instagram,
    craftFairs,
    weddingPlanners,
    realtors,
    corporateClients,
    schoolsTeachers,
    dealerships,
    wholesale,
    subscriptions,
};

template <>
inline constexpr EnumCase<SalesChannel> enumCases<SalesChannel>[] = {
    {SalesChannel::localDirect, "Local Direct Sales"},
    {SalesChannel::etsy, "Etsy"},
    {SalesChannel::shopify, "Shopify"},
    {SalesChannel::facebookMarketplace, "Facebook Marketplace"},
    {SalesChannel::instagram, "Instagram"},
    {SalesChannel::craftFairs, "Craft Fairs"},
    {SalesChannel::weddingPlanners, "Wedding Planners"},
    {SalesChannel::realtors, "Realtors"},
    {SalesChannel::corporateClients, "Corporate Clients"},
    {SalesChannel::schoolsTeachers, "Schools and Teachers"},
    {SalesChannel::dealerships, "Dealerships"},
    {SalesChannel::wholesale, "Wholesale Accounts"},
    {SalesChannel::subscriptions, "Subscription Customers"},
};

// Only beginner spares an offer the 3-point score deduction in the opportunity service, and a
// Signature-tier offer is marked advanced whatever level is given.
enum class ProductionSkillLevel { beginner, intermediate, advanced };

template <>
inline constexpr EnumCase<ProductionSkillLevel> enumCases<ProductionSkillLevel>[] = {
    {ProductionSkillLevel::beginner, "Beginner"},
    {ProductionSkillLevel::intermediate, "Intermediate"},
    {ProductionSkillLevel::advanced, "Advanced"},
};

// The orders the opportunity finder offers; the raw value is the text shown in its picker.
enum class ProductOpportunitySort {
    // Several sorts share one key: Highest Profit and Best Premium Product both order by gross
    // profit, Fastest Production and Best Beginner Product by labour minutes, and Easiest to Ship
    // and Best for Online Sales by the shipping text.
    highestProfit,
    fastestProduction,
    lowestStartupCost,
    easiestToShip,
    bestForLocalSales,
    bestForOnlineSales,
    bestRepeatBusiness,
    bestBulkOrders,
    bestBeginnerProduct,
    bestPremiumProduct,
};

template <>
inline constexpr EnumCase<ProductOpportunitySort> enumCases<ProductOpportunitySort>[] = {
    {ProductOpportunitySort::highestProfit, "Highest Profit"},
    {ProductOpportunitySort::fastestProduction, "Fastest Production"},
    {ProductOpportunitySort::lowestStartupCost, "Lowest Startup Cost"},
    {ProductOpportunitySort::easiestToShip, "Easiest to Ship"},
    {ProductOpportunitySort::bestForLocalSales, "Best for Local Sales"},
    {ProductOpportunitySort::bestForOnlineSales, "Best for Online Sales"},
    {ProductOpportunitySort::bestRepeatBusiness, "Best Repeat Business"},
    {ProductOpportunitySort::bestBulkOrders, "Best Bulk Orders"},
    {ProductOpportunitySort::bestBeginnerProduct, "Best Beginner Product"},
    {ProductOpportunitySort::bestPremiumProduct, "Best Premium Product"},
};

// The five products a business in the category starts with.
QStringList defaultProducts(CommercialBusinessCategory category);

// The five questions to ask a customer of the category before quoting.
QStringList clarifyingQuestions(CommercialBusinessCategory category);

} // namespace tallowmere
