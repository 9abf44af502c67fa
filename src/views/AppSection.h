#pragma once

#include "core/Enumeration.h"

#include <QString>

namespace tallowmere {

// The sections of the main window's sidebar, in sidebar order. A section's raw value is its
// title, shown in the sidebar and as the window title.
enum class AppSection {
    dashboard,
    businessLaunchCenter,
    ideas,
    aiProjectBuilder,
    productOpportunityFinder,
    customers,
    orders,
    productionBoard,
    designer,
    svgExportCenter,
    customerProofs,
    products,
    productBundles,
    templates,
    templateLibrary,
    promptLibrary,
    pricingProfit,
    inventory,
    suppliers,
    marketingStudio,
    reports,
    settings,
    helpTraining,
    studioTools,
};

template <>
inline constexpr EnumCase<AppSection> enumCases<AppSection>[] = {
    {AppSection::dashboard, "Business Dashboard"},
    {AppSection::businessLaunchCenter, "Business Launch Center"},
    {AppSection::ideas, "Ideas"},
    {AppSection::aiProjectBuilder, "AI Project Builder"},
    {AppSection::productOpportunityFinder, "Product Opportunity Finder"},
    {AppSection::customers, "Customers"},
    {AppSection::orders, "Orders"},
    {AppSection::productionBoard, "Production Board"},
    {AppSection::designer, "Designer"},
    {AppSection::svgExportCenter, "SVG Export Center"},
    {AppSection::customerProofs, "Customer Proofs"},
    {AppSection::products, "Products"},
    {AppSection::productBundles, "Product Bundles"},
    {AppSection::templates, "Templates"},
    {AppSection::templateLibrary, "Template Library"},
    {AppSection::promptLibrary, "Prompt Library"},
    {AppSection::pricingProfit, "Pricing and Profit"},
    {AppSection::inventory, "Inventory"},
    {AppSection::suppliers, "Suppliers"},
    {AppSection::marketingStudio, "Marketing Studio"},
    {AppSection::reports, "Reports"},
    {AppSection::settings, "Business Settings"},
    {AppSection::helpTraining, "Help and Training"},
    {AppSection::studioTools, "Studio Tools"},
};

// The symbol name shown beside the title (see Symbols).
QString systemImage(AppSection section);

} // namespace tallowmere
