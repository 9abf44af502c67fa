#pragma once

#include <QString>

#include <array>
#include <optional>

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

const std::array<AppSection, 24>& allAppSections();
QString rawValue(AppSection section);
std::optional<AppSection> appSectionFromRawValue(const QString& text);
// The symbol name shown beside the title (see Symbols).
QString systemImage(AppSection section);

} // namespace tallowmere
