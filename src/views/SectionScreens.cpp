/*
 * Maps each AppSection to a newly allocated screen widget. Screens that read the store get the
 * environment, and the designer and AI project builder also get the window's kept work.
 * readsRecords names the sections whose screens are built without the environment. RootView uses
 * it to decide which sections wait behind a loading screen, so the two functions have to stay in
 * step.
 */
#include "views/SectionScreens.h"

#include "views/PlaceholderScreen.h"
#include "views/ai/AIProjectBuilderView.h"
#include "views/customers/CustomersView.h"
#include "views/dashboard/DashboardView.h"
#include "views/designer/DesignerView.h"
#include "views/ideas/IdeasView.h"
#include "views/inventory/InventoryView.h"
#include "views/library/TemplateLibraryView.h"
#include "views/orders/OrdersView.h"
#include "views/planning/BusinessLaunchCenterView.h"
#include "views/planning/HelpTrainingView.h"
#include "views/planning/MarketingStudioView.h"
#include "views/planning/PricingProfitView.h"
#include "views/planning/ProductBundleBuilderView.h"
#include "views/planning/ProductOpportunityFinderView.h"
#include "views/products/ProductsView.h"
#include "views/prompts/PromptLibraryView.h"
#include "views/proofs/ProofsProductionView.h"
#include "views/reports/ReportsView.h"
#include "views/settings/SettingsView.h"
#include "views/studio/StudioToolsView.h"
#include "views/suppliers/SuppliersView.h"
#include "views/svgexport/SvgExportCenterView.h"
#include "views/templates/TemplatesView.h"

namespace tallowmere {

QWidget* makeSectionScreen(AppSection section, ScreenEnvironment& environment,
                           DesignerScreenModel& designerWork, AIProjectBuilderModel& builderWork) {
    // Every call makes a fresh screen; sections without a screen of their own show a placeholder.
    switch (section) {
    case AppSection::dashboard:
        return new DashboardView(environment);
    case AppSection::customers:
        return new CustomersView(environment);
    case AppSection::products:
        return new ProductsView(environment);
    case AppSection::inventory:
        return new InventoryView(environment);
    case AppSection::orders:
        return new OrdersView(environment);
    case AppSection::productionBoard: {
        // The production board is the orders screen switched to board mode, not a separate screen
        // type.
        auto* board = new OrdersView(environment);
        board->setPresentationMode(OrdersPresentationMode::board);
        return board;
    }
    case AppSection::customerProofs:
        return new ProofsProductionView(environment);
    case AppSection::designer:
        // designerWork belongs to the root view, so the screen can be dropped and rebuilt without
        // losing the design.
        return new DesignerView(environment, designerWork);
    case AppSection::templates:
        return new TemplatesView(environment);
    case AppSection::reports:
        return new ReportsView(environment);
    case AppSection::suppliers:
        return new SuppliersView(environment);
    case AppSection::svgExportCenter:
        return new SvgExportCenterView;
    case AppSection::templateLibrary:
        return new TemplateLibraryView(environment);
    case AppSection::businessLaunchCenter:
        return new BusinessLaunchCenterView;
    case AppSection::productOpportunityFinder:
        return new ProductOpportunityFinderView;
    case AppSection::productBundles:
        return new ProductBundleBuilderView;
    case AppSection::pricingProfit:
        return new PricingProfitView;
    case AppSection::marketingStudio:
        return new MarketingStudioView;
    case AppSection::helpTraining:
        return new HelpTrainingView;
    case AppSection::ideas:
        return new IdeasView(environment);
    case AppSection::promptLibrary:
        return new PromptLibraryView(environment);
    case AppSection::aiProjectBuilder:
        return new AIProjectBuilderView(environment, builderWork);
    case AppSection::settings:
        return new SettingsView(environment);
    case AppSection::studioTools:
        return new StudioToolsView(environment);
    }
    // Reached only for a section value the switch does not list. readsRecords reports true for
    // such a value, so it waits for loading and then shows the placeholder.
    return new PlaceholderScreen(section);
}

// Exactly the seven sections whose screens above are built without the environment return false.
bool readsRecords(AppSection section) {
    switch (section) {
    case AppSection::svgExportCenter:
    case AppSection::businessLaunchCenter:
    case AppSection::productOpportunityFinder:
    case AppSection::productBundles:
    case AppSection::pricingProfit:
    case AppSection::marketingStudio:
    case AppSection::helpTraining:
        return false;
    default:
        // Every other section, including any not listed here, is treated as one that reads the
        // store.
        return true;
    }
}

} // namespace tallowmere
