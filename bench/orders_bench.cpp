// The orders screen's work over generated shops of 10,000 and 100,000 orders: one keystroke of search
// (picking the matching orders from the sorted list) for each sort option, the sort itself (done when
// the orders or the sort change), one production board drop of a card with the store's explicit save,
// and that drop until the orders screen has redrawn. Goals: a keystroke at 10,000 orders and the drop
// until redrawn at 100,000 fit in one 16 ms frame, and 100,000 orders cost at most 12× what 10,000
// cost.
#include "models/Order.h"
#include "models/TallowmereSchema.h"
#include "services/OrderActions.h"
#include "store/ModelContainer.h"
#include "support/ShopGenerator.h"
#include "viewmodels/orders/OrdersScreenModel.h"
#include "viewmodels/orders/ProductionBoard.h"
#include "views/ScreenEnvironment.h"
#include "views/orders/OrdersView.h"

#include <benchmark/benchmark.h>

#include "../tests/platform/FakeDesktop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

using namespace tallowmere;

namespace {

struct Shop {
    QTemporaryDir folder;
    std::unique_ptr<ModelContainer> container;
    std::vector<CustomerOrder*> ordersByDueDate;
};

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
        context.save();
        shop->ordersByDueDate = context.fetch<CustomerOrder>(
            [](const CustomerOrder* a, const CustomerOrder* b) { return a->dueDate < b->dueDate; });
    }
    return *shop;
}

// One keystroke: the sorted orders are searched.
void BM_SearchKeystroke(benchmark::State& state) {
    Shop& shop = shopWithOrders(int(state.range(0)));
    const auto option = allCases<OrderSortOption>().at(std::size_t(state.range(1)));
    state.SetLabel(rawValue(option).toStdString());
    OrdersScreenModel list(shop.ordersByDueDate);
    list.setSortOption(option);
    bool shorter = false;
    for (auto _ : state) {
        list.setSearchText(shorter ? QStringLiteral("a") : QStringLiteral("an"));
        benchmark::DoNotOptimize(list.filteredOrders().data());
        shorter = !shorter;
    }
    state.counters["listed"] = double(list.filteredOrders().size());
}

// Every order sorted and its searched texts prepared, as when the orders or the sort change.
void BM_Sort(benchmark::State& state) {
    Shop& shop = shopWithOrders(int(state.range(0)));
    const auto option = allCases<OrderSortOption>().at(std::size_t(state.range(1)));
    state.SetLabel(rawValue(option).toStdString());
    OrdersScreenModel list;
    list.setSortOption(option);
    list.setSearchText(QStringLiteral("an"));
    for (auto _ : state) {
        list.setOrders(shop.ordersByDueDate);
        benchmark::DoNotOptimize(list.filteredOrders().data());
    }
}

// Runs everything a change set off, drawing the window included.
int settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    int turn = 0;
    for (; turn < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++turn) {
    }
    return turn;
}

// One card dropped on another column of the orders screen's board (or, on its table, one order's
// status changed the same way), with the save the drop makes, until the screen has redrawn.
void BM_DropUntilRedrawn(benchmark::State& state) {
    Shop& shop = shopWithOrders(int(state.range(0)));
    const auto mode = OrdersPresentationMode(state.range(1));
    state.SetLabel(rawValue(mode).toStdString());
    ModelContext& context = shop.container->mainContext();
    FakeDesktop desktop;
    ScreenNavigation navigation;
    ScreenEnvironment environment{context, desktop.desktop, navigation, systemClock()};
    OrdersView view(environment);
    view.resize(1280, 800);
    view.show();
    view.setPresentationMode(mode);
    settle();
    const std::vector<QUuid> card = {shop.ordersByDueDate[shop.ordersByDueDate.size() / 2]->id};
    bool forward = false;
    int turns = 0;
    for (auto _ : state) {
        OrderActions::drop(context, card, forward ? OrderStatus::inProduction : OrderStatus::qualityCheck);
        turns += settle();
        forward = !forward;
    }
    state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
}

// One card dropped on another column, with the save the drop makes.
void BM_BoardDrop(benchmark::State& state) {
    Shop& shop = shopWithOrders(int(state.range(0)));
    ModelContext& context = shop.container->mainContext();
    const QString card = ProductionBoard::dragText(*shop.ordersByDueDate[shop.ordersByDueDate.size() / 2]);
    bool forward = false;
    for (auto _ : state) {
        OrderActions::drop(context, ProductionBoard::droppedOrderIDs(card),
                           forward ? OrderStatus::inProduction : OrderStatus::qualityCheck);
        forward = !forward;
    }
}

void searchArguments(benchmark::internal::Benchmark* benchmark) {
    for (int orders : {10000, 100000}) {
        for (int option = 0; option < int(allCases<OrderSortOption>().size()); ++option) {
            benchmark->Args({orders, option});
        }
    }
}

BENCHMARK(BM_SearchKeystroke)
    ->Apply(searchArguments)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Sort)
    ->Apply(searchArguments)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BoardDrop)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DropUntilRedrawn)
    ->ArgsProduct({{10000, 100000}, {int(OrdersPresentationMode::board), int(OrdersPresentationMode::table)}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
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
            const std::string rest = slash == std::string::npos ? std::string() : args.substr(slash);
            const std::string name = run.run_name.function_name + rest + " " + run.report_label;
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
            std::printf("%-36s 10,000: %6.2f ms = %4.2f frames (goal <= 1)   100,000 / 10,000: %5.1fx (goal "
                        "<= 12x)\n",
                        name.c_str(), ten->second, ten->second / 16.0, hundred->second / ten->second);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> m_milliseconds;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    shops.clear();
    benchmark::Shutdown();
    return 0;
}
