// A full dashboard recompute (every figure, series, ranking and goal-plan line, as one redraw of the
// dashboard reads them) over generated shops of 1,000, 10,000 and 100,000 orders. Goals: the cost
// grows linearly (100,000 orders cost at most 12× what 10,000 cost), and 10,000 orders fit in one
// 16 ms frame.
#include "models/BusinessSettings.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"
#include "support/ShopGenerator.h"
#include "viewmodels/DashboardSummary.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstdio>
#include <map>
#include <memory>

using namespace tallowmere;

namespace {

// Inside the generated shop's three years of orders, so every month window holds orders.
const QDateTime benchmarkNow = QDateTime(QDate(2025, 3, 12), QTime(10, 30), QTimeZone::utc());

struct Shop {
    QTemporaryDir folder;
    std::unique_ptr<ModelContainer> container;
};

// Built on first use and dropped before the application object goes.
std::map<int, std::unique_ptr<Shop>> shops;

ModelContext& shopWithOrders(int orders) {
    std::unique_ptr<Shop>& shop = shops[orders];
    if (!shop) {
        shop = std::make_unique<Shop>();
        shop->container =
            std::make_unique<ModelContainer>(shop->folder.path(), recordTypes(TallowmereSchema()));
        shop->container->mainContext().setAutosaveEnabled(false);
        bench::ShopSize size;
        size.customers = std::max(100, orders / 10);
        size.orders = orders;
        bench::generateShop(shop->container->mainContext(), size);
    }
    return shop->container->mainContext();
}

// Reads what one redraw of the dashboard shows.
void readEveryFigure(const DashboardSummary& summary) {
    benchmark::DoNotOptimize(summary.salesToday());
    benchmark::DoNotOptimize(summary.salesThisWeek());
    benchmark::DoNotOptimize(summary.salesThisMonth());
    benchmark::DoNotOptimize(summary.grossProfitThisMonth());
    benchmark::DoNotOptimize(summary.grossMarginThisMonth());
    benchmark::DoNotOptimize(summary.averageOrderValue());
    benchmark::DoNotOptimize(summary.outstandingBalances());
    benchmark::DoNotOptimize(summary.businessHealthScore());
    benchmark::DoNotOptimize(summary.ordersDueToday());
    benchmark::DoNotOptimize(summary.ordersDueThisWeek());
    benchmark::DoNotOptimize(summary.ordersAwaitingApproval());
    benchmark::DoNotOptimize(summary.ordersInProduction());
    benchmark::DoNotOptimize(summary.revenueByMonth());
    benchmark::DoNotOptimize(summary.profitByMonth());
    benchmark::DoNotOptimize(summary.revenueByCategory());
    benchmark::DoNotOptimize(summary.ordersByStatus());
    benchmark::DoNotOptimize(summary.productProfitRankings());
    benchmark::DoNotOptimize(summary.lowStockMaterials());
    benchmark::DoNotOptimize(summary.revenueGoalProgress());
    benchmark::DoNotOptimize(summary.profitGoalProgress());
    benchmark::DoNotOptimize(summary.goalActivitySummary());
}

void BM_DashboardRecompute(benchmark::State& state) {
    ModelContext& context = shopWithOrders(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::vector<BusinessSettings*> settings = context.fetch<BusinessSettings>();
        const DashboardSummary summary(context.fetch<CustomerOrder>(), context.fetch<InventoryMaterial>(),
                                       settings.empty() ? nullptr : settings.front(),
                                       Calendar(QTimeZone::utc(), Qt::Sunday), fixedClock(benchmarkNow));
        readEveryFigure(summary);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Medians of five runs, so that a busy machine disturbs the ratios less.
BENCHMARK(BM_DashboardRecompute)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Prints the growth from 10,000 to 100,000 orders and the 10,000-order recompute against a frame,
// from the median times.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                m_milliseconds[run.run_name.args] = run.GetAdjustedRealTime(); // keyed by order count
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double thousand = m_milliseconds["1000"];
        const double tenThousand = m_milliseconds["10000"];
        const double hundredThousand = m_milliseconds["100000"];
        if (thousand <= 0 || tenThousand <= 0 || hundredThousand <= 0)
            return;
        std::printf("growth 10,000 / 1,000 orders     %6.1fx (linear: 10x)\n", tenThousand / thousand);
        std::printf("growth 100,000 / 10,000 orders   %6.1fx (goal: at most 12x)\n",
                    hundredThousand / tenThousand);
        std::printf("10,000 orders / 16 ms frame      %6.2f  (goal: at most 1)\n", tenThousand / 16.0);
    }

private:
    std::map<std::string, double> m_milliseconds;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    shops.clear();
    return 0;
}
