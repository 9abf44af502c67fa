/*
 * Maps each sidebar section to the name of the symbol shown beside its title. The switch names
 * every enumerator and has no default case, so a compiler that warns on unhandled enumerators can
 * flag a section added without a symbol.
 */
#include "views/AppSection.h"

namespace tallowmere {

// Some names match the studio tools cards: customers, orders and the template library use the same
// symbols as the Customers, Orders and Templates cards there.
QString systemImage(AppSection section) {
    switch (section) {
    case AppSection::dashboard:
        return QStringLiteral("chart.bar.xaxis");
    case AppSection::businessLaunchCenter:
        return QStringLiteral("flag.checkered");
    case AppSection::ideas:
        return QStringLiteral("lightbulb");
    case AppSection::aiProjectBuilder:
        return QStringLiteral("sparkles");
    case AppSection::productOpportunityFinder:
        return QStringLiteral("scope");
    case AppSection::customers:
        return QStringLiteral("person.2");
    case AppSection::orders:
        return QStringLiteral("tray.full");
    case AppSection::productionBoard:
        return QStringLiteral("rectangle.3.group");
    case AppSection::designer:
        return QStringLiteral("paintbrush.pointed");
    case AppSection::svgExportCenter:
        return QStringLiteral("square.and.arrow.up");
    case AppSection::customerProofs:
        return QStringLiteral("checkmark.seal");
    case AppSection::products:
        return QStringLiteral("shippingbox");
    case AppSection::productBundles:
        return QStringLiteral("shippingbox.circle");
    case AppSection::templates:
        return QStringLiteral("square.on.square");
    case AppSection::templateLibrary:
        return QStringLiteral("books.vertical");
    case AppSection::promptLibrary:
        return QStringLiteral("text.book.closed");
    case AppSection::pricingProfit:
        return QStringLiteral("dollarsign.circle");
    case AppSection::inventory:
        return QStringLiteral("cabinet");
    case AppSection::suppliers:
        return QStringLiteral("truck.box");
    case AppSection::marketingStudio:
        return QStringLiteral("megaphone");
    case AppSection::reports:
        return QStringLiteral("chart.pie");
    case AppSection::settings:
        return QStringLiteral("gearshape");
    case AppSection::helpTraining:
        return QStringLiteral("questionmark.circle");
    case AppSection::studioTools:
        return QStringLiteral("wrench.and.screwdriver");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer, and then
    // gives an empty name.
    return {};
}

} // namespace tallowmere
