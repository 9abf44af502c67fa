// A full dashboard recompute (every figure, series, ranking and goal-plan line, as one redraw of the
// dashboard reads them), with the snapshot of the orders kept as the screen keeps it, after one order
// changed (the snapshot brought up to date for it) and with the snapshot made anew, over generated shops of
// 1,000, 10,000 and 100,000 orders, each saved and opened again so that the records lie in memory as a loaded
// store lays them out. Goals: 100,000 orders within 2 ms, and 100,000 orders cost at most 12x what 10,000
// cost.
#include "models/BusinessSettings.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/TallowmereSchema.h"
#include "services/ChangedOrders.h"
#include "store/ModelContainer.h"
#include "support/FreshProcess.h"
#include "support/ShopGenerator.h"
#include "viewmodels/dashboard/DashboardSummary.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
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
        bench::ShopSize size;
        size.customers = std::max(100, orders / 10);
        size.orders = orders;
        {
            ModelContainer generated(shop->folder.path(), recordTypes(TallowmereSchema()));
            generated.mainContext().setAutosaveEnabled(false);
            bench::generateShop(generated.mainContext(), size);
            generated.mainContext().save();
        }
        shop->container =
            std::make_unique<ModelContainer>(shop->folder.path(), recordTypes(TallowmereSchema()));
        shop->container->mainContext().setAutosaveEnabled(false);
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

DashboardSummary summaryOf(ModelContext& context, std::shared_ptr<const OrderSnapshot> orders) {
    const std::vector<BusinessSettings*> settings = context.fetch<BusinessSettings>();
    return DashboardSummary(std::move(orders), context.fetch<InventoryMaterial>(),
                            settings.empty() ? nullptr : settings.front(),
                            Calendar(QTimeZone::utc(), Qt::Sunday), fixedClock(benchmarkNow));
}

// A redraw as the dashboard does it: the snapshot of the orders is kept from the last redraw.
void BM_DashboardRecompute(benchmark::State& state) {
    ModelContext& context = shopWithOrders(static_cast<int>(state.range(0)));
    const auto orders = std::make_shared<const OrderSnapshot>(context.fetch<CustomerOrder>());
    for (auto _ : state)
        readEveryFigure(summaryOf(context, orders));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A redraw after one order changed, as the dashboard does it: the change (one order's status, through
// the store) brings the kept snapshot up to date for that order, then every figure is read.
void BM_DashboardAfterOrderChange(benchmark::State& state) {
    ModelContext& context = shopWithOrders(static_cast<int>(state.range(0)));
    const auto orders = std::make_shared<OrderSnapshot>(context.fetch<CustomerOrder>());
    QObject receiver;
    QObject::connect(&context, &ModelContext::changed, &receiver, [&](const ChangeSet& changes) {
        const ChangedOrders changed = changedOrders(changes);
        orders->update(changed.placed, changed.removed);
    });
    const std::vector<CustomerOrder*> all = context.fetch<CustomerOrder>();
    CustomerOrder* changing = all[all.size() / 2];
    bool forward = false;
    for (auto _ : state) {
        const OrderStatus status = forward ? OrderStatus::inProduction : OrderStatus::qualityCheck;
        context.modify(changing, [&](CustomerOrder& order) { order.setStatus(status); });
        readEveryFigure(summaryOf(context, orders));
        forward = !forward;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same redraw with the snapshot made again from every order, as before the snapshot was kept up
// to date change by change.
void BM_DashboardSnapshotAnew(benchmark::State& state) {
    ModelContext& context = shopWithOrders(static_cast<int>(state.range(0)));
    for (auto _ : state)
        readEveryFigure(
            summaryOf(context, std::make_shared<const OrderSnapshot>(context.fetch<CustomerOrder>())));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

const auto minimumOf = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };

// Five repetitions of each; the smallest and the median are reported.
BENCHMARK(BM_DashboardRecompute)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimumOf)
    ->ReportAggregatesOnly(false);
BENCHMARK(BM_DashboardAfterOrderChange)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimumOf)
    ->ReportAggregatesOnly(false);
BENCHMARK(BM_DashboardSnapshotAnew)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimumOf)
    ->ReportAggregatesOnly(false);

// Prints each repetition's redraw time per shop size, the growth from 10,000 to 100,000 orders per
// repetition, and their minimum and median.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.run_name.function_name == "BM_DashboardRecompute")
                m_milliseconds[run.run_name.args].push_back(
                    run.GetAdjustedRealTime()); // keyed by order count
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::vector<double>& tenThousand = m_milliseconds["10000"];
        const std::vector<double>& hundredThousand = m_milliseconds["100000"];
        if (tenThousand.empty() || tenThousand.size() != hundredThousand.size())
            return;
        std::vector<double> growth;
        std::printf("\n%-10s %14s %14s %8s\n", "repetition", "10,000 orders", "100,000 orders", "growth");
        for (std::size_t i = 0; i < tenThousand.size(); ++i) {
            growth.push_back(hundredThousand[i] / tenThousand[i]);
            std::printf("%-10zu %11.3f ms %11.3f ms %7.1fx\n", i + 1, tenThousand[i], hundredThousand[i],
                        growth.back());
        }
        std::printf("%-10s %11.3f ms %11.3f ms %7.1fx\n", "min", bench::minimum(tenThousand),
                    bench::minimum(hundredThousand), bench::minimum(growth));
        std::printf("%-10s %11.3f ms %11.3f ms %7.1fx\n", "median", bench::median(tenThousand),
                    bench::median(hundredThousand), bench::median(growth));
        std::printf("goals: 100,000 orders within 2 ms; growth at most 12x\n");
    }

private:
    std::map<std::string, std::vector<double>> m_milliseconds;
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
