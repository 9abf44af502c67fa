#include "views/AppSection.h"

namespace tallowmere {

namespace {

struct SectionInfo {
    AppSection section;
    const char* title;
    const char* systemImage;
};

constexpr std::array<SectionInfo, 24> sectionTable{{
    {AppSection::dashboard, "Business Dashboard", "chart.bar.xaxis"},
    {AppSection::businessLaunchCenter, "Business Launch Center", "flag.checkered"},
    {AppSection::ideas, "Ideas", "lightbulb"},
    {AppSection::aiProjectBuilder, "AI Project Builder", "sparkles"},
    {AppSection::productOpportunityFinder, "Product Opportunity Finder", "scope"},
    {AppSection::customers, "Customers", "person.2"},
    {AppSection::orders, "Orders", "tray.full"},
    {AppSection::productionBoard, "Production Board", "rectangle.3.group"},
    {AppSection::designer, "Designer", "paintbrush.pointed"},
    {AppSection::svgExportCenter, "SVG Export Center", "square.and.arrow.up"},
    {AppSection::customerProofs, "Customer Proofs", "checkmark.seal"},
    {AppSection::products, "Products", "shippingbox"},
    {AppSection::productBundles, "Product Bundles", "shippingbox.circle"},
    {AppSection::templates, "Templates", "square.on.square"},
    {AppSection::templateLibrary, "Template Library", "books.vertical"},
    {AppSection::promptLibrary, "Prompt Library", "text.book.closed"},
    {AppSection::pricingProfit, "Pricing and Profit", "dollarsign.circle"},
    {AppSection::inventory, "Inventory", "cabinet"},
    {AppSection::suppliers, "Suppliers", "truck.box"},
    {AppSection::marketingStudio, "Marketing Studio", "megaphone"},
    {AppSection::reports, "Reports", "chart.pie"},
    {AppSection::settings, "Business Settings", "gearshape"},
    {AppSection::helpTraining, "Help and Training", "questionmark.circle"},
    {AppSection::studioTools, "Studio Tools", "wrench.and.screwdriver"},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < sectionTable.size(); ++i) {
            if (static_cast<std::size_t>(sectionTable[i].section) != i)
                return false;
        }
        return true;
    }(),
    "the table lists the sections in declaration order");

const SectionInfo& info(AppSection section) {
    return sectionTable[static_cast<std::size_t>(section)];
}

std::array<AppSection, 24> makeAllSections() {
    std::array<AppSection, 24> sections{};
    for (std::size_t i = 0; i < sectionTable.size(); ++i)
        sections[i] = sectionTable[i].section;
    return sections;
}

} // namespace

const std::array<AppSection, 24>& allAppSections() {
    static const std::array<AppSection, 24> sections = makeAllSections();
    return sections;
}

QString rawValue(AppSection section) {
    return QString::fromLatin1(info(section).title);
}

std::optional<AppSection> appSectionFromRawValue(const QString& text) {
    for (const SectionInfo& entry : sectionTable) {
        if (text == QLatin1String(entry.title))
            return entry.section;
    }
    return std::nullopt;
}

QString systemImage(AppSection section) {
    return QString::fromLatin1(info(section).systemImage);
}

} // namespace tallowmere
