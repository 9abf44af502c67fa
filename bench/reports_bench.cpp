// Every business report kind over generated shops of 10,000 and 100,000 orders, the whole order history
// in range, as the reports screen recomputes it when a date changes; and the screen's four cards.
// Goals: each report at 10,000 orders within one 16 ms frame, and 100,000 orders cost at most 12× what
// 10,000 cost.
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/TallowmereSchema.h"
#include "services/reports/BusinessReportService.h"
#include "store/ModelContainer.h"
#include "support/ShopGenerator.h"
#include "viewmodels/reports/ReportsScreenModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>

using namespace tallowmere;

namespace {

// A zone with daylight saving, so days are read as the owner's calendar reads them.
Calendar shopCalendar() {
    const QTimeZone zone("America/New_York");
    return zone.isValid() ? Calendar(zone, Qt::Sunday) : Calendar::current();
}

struct Shop {
    QTemporaryDir folder;
    std::unique_ptr<ModelContainer> container;
    std::vector<CustomerOrder*> ordersByDate;
    std::vector<InventoryMaterial*> materialsByName;
    const BusinessSettings* settings = nullptr;
    QDateTime first;
    QDateTime last;
};

// Two material reservations for every third order, named after one of the shop's materials, so the
// material usage report has work to do.
void reserveMaterials(ModelContext& context) {
    const auto materials = context.fetch<InventoryMaterial>();
    const auto orders = context.fetch<CustomerOrder>();
    auto batch = context.batch();
    for (std::size_t i = 0; i < orders.size(); i += 3) {
        std::vector<InventoryReservation*> reservations;
        for (std::size_t r = 0; r < 2; ++r) {
            const InventoryMaterial* material = materials[(i * 7 + r * 13) % materials.size()];
            reservations.push_back(context.insert(
                InventoryReservation(QUuid::createUuid(), nullptr, material->name,
                                     Decimal(int(1 + r)) / Decimal(4), orders[i]->orderDate, std::nullopt)));
        }
        context.modify(orders[i], [&](CustomerOrder& order) { order.materialReservations = reservations; });
    }
}

// Built on first use and dropped before the application object goes.
std::map<int, std::unique_ptr<Shop>> shops;

Shop& shopWithOrders(int orders) {
    std::unique_ptr<Shop>& shop = shops[orders];
    if (!shop) {
        shop = std::make_unique<Shop>();
        shop->container =
            std::make_unique<ModelContainer>(shop->folder.path(), recordTypes(TallowmereSchema()));
        ModelContext& context = shop->container->mainContext();
        context.setAutosaveEnabled(false);
        bench::ShopSize size;
        size.customers = std::max(100, orders / 10);
        size.orders = orders;
        bench::generateShop(context, size);
        reserveMaterials(context);
        context.save();
        shop->ordersByDate = context.fetch<CustomerOrder>(
            [](const CustomerOrder* a, const CustomerOrder* b) { return a->orderDate < b->orderDate; });
        shop->materialsByName = context.fetch<InventoryMaterial>(
            [](const InventoryMaterial* a, const InventoryMaterial* b) { return a->name < b->name; });
        shop->settings = context.fetch<BusinessSettings>().front();
        shop->first = shop->ordersByDate.front()->orderDate;
        shop->last = shop->ordersByDate.back()->orderDate;
    }
    return *shop;
}

// One report of one kind over every order.
void BM_Report(benchmark::State& state) {
    Shop& shop = shopWithOrders(int(state.range(0)));
    const ReportKind kind = allCases<ReportKind>().at(std::size_t(state.range(1)));
    state.SetLabel(rawValue(kind).toStdString());
    const Calendar calendar = shopCalendar();
    std::size_t rows = 0;
    for (auto _ : state) {
        const BusinessReport report = BusinessReportService::report(
            kind, shop.first, shop.last, shop.ordersByDate, shop.materialsByName, shop.settings, calendar);
        rows = report.rows.size();
        benchmark::DoNotOptimize(report.rows.data());
    }
    state.counters["rows"] = double(rows);
}

// The four cards over every order.
void BM_RangeCards(benchmark::State& state) {
    Shop& shop = shopWithOrders(int(state.range(0)));
    ReportsScreenModel model(shopCalendar(), fixedClock(shop.last));
    model.setRecords(shop.ordersByDate, shop.materialsByName, shop.settings);
    model.setStartDate(shop.first);
    bool moved = false;
    for (auto _ : state) {
        model.setEndDate(moved ? shop.last : shop.last.addSecs(1));
        benchmark::DoNotOptimize(model.figures().ordersInRange);
        moved = !moved;
    }
}

void reportArguments(benchmark::internal::Benchmark* benchmark) {
    for (int orders : {10000, 100000}) {
        for (int kind = 0; kind < int(allCases<ReportKind>().size()); ++kind) {
            benchmark->Args({orders, kind});
        }
    }
}

BENCHMARK(BM_Report)
    ->Apply(reportArguments)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RangeCards)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Prints, from the median times, each measurement at 10,000 orders against a frame and its growth
// to 100,000 orders.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") {
                continue;
            }
            const std::string args = run.run_name.args;
            const auto slash = args.find('/');
            const std::string orders = args.substr(0, slash);
            const std::string name = run.run_name.function_name + " " + run.report_label;
            m_milliseconds[name][orders] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, times] : m_milliseconds) {
            const auto ten = times.find("10000");
            const auto hundred = times.find("100000");
            if (ten == times.end() || hundred == times.end() || ten->second <= 0) {
                continue;
            }
            std::printf("%-44s 10,000: %6.2f ms = %4.2f frames (goal <= 1)   100,000 / 10,000: %5.1fx (goal "
                        "<= 12x)\n",
                        name.c_str(), ten->second, ten->second / 16.0, hundred->second / ten->second);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> m_milliseconds;
};

} // namespace

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    shops.clear();
    benchmark::Shutdown();
    return 0;
}
