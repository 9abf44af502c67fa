// The customer list's work for one keystroke of search text on a big shop (10,000 customers of ten
// orders each), saved and opened again: each sort of every customer beside a plain code-point sort,
// the search on its own, and the whole screen update as the owner types under each sort (search, list,
// detail pane and drawing, until the event loop is idle; "turns" counts its turns). Goal: one
// keystroke within a 16 ms frame.
#include "models/Customer.h"
#include "models/Order.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"
#include "views/ScreenEnvironment.h"
#include "views/customers/CustomersView.h"

#include "../tests/platform/FakeDesktop.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <memory>

using namespace tallowmere;

namespace {

constexpr int customerCount = 10000;
constexpr int ordersPerCustomer = 10;

void generateCustomers(const QString& folder) {
    ModelContainer container(folder, recordTypes(TallowmereSchema()));
    ModelContext& context = container.mainContext();
    context.setAutosaveEnabled(false);
    {
        const QStringList first = {"Ann", "bea", "Carl", "Dana", "Eve", "frank", "Gus", "Hana", "Ivo", "Jo"};
        const QStringList last = {"Adams", "Brook", "Cole", "Diaz", "Ellis", "Ford", "Grant", "Hale"};
        const auto types = allCases<CustomerType>();
        const auto statuses = allCases<OrderStatus>();
        const QDateTime start = QDateTime(QDate(2020, 1, 1), QTime(9, 0), QTimeZone::utc());
        auto batch = context.batch();
        for (int i = 0; i < customerCount; ++i) {
            const QString name =
                first[i % first.size()] + ' ' + last[(i / 10) % last.size()] + ' ' + QString::number(i);
            Customer* customer = context.insert(Customer(
                QUuid::createUuid(), name, i % 3 ? QStringLiteral("Studio %1").arg(i % 97) : QString(),
                QStringLiteral("buyer%1@example.com").arg(i),
                QStringLiteral("555-%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("%1 Main St").arg(i), {},
                PreferredContactMethod::email, types[std::size_t(i) % types.size()], {},
                start.addSecs(qint64(i) * 3600)));
            for (int n = 0; n < ordersPerCustomer; ++n) {
                const int k = i * ordersPerCustomer + n;
                context.insert(CustomerOrder(
                    QUuid::createUuid(), QStringLiteral("FHW-20250101-%1").arg(k), customer,
                    start.addDays((k * 7919) % 1800), start.addDays(1800), FulfillmentMethod::pickup,
                    statuses[std::size_t(k) % statuses.size()], PaymentStatus::paid, Decimal(0), {}, {},
                    ProofApprovalStatus::approved, {}, Decimal(0), Decimal(0),
                    Decimal(k % 50000) / Decimal(100), Decimal(0), Decimal(0), {}, {}));
            }
        }
    }
    context.save();
}

struct Shop {
    QTemporaryDir folder;
    std::unique_ptr<ModelContainer> container;
    std::vector<Customer*> customers;

    Shop() {
        generateCustomers(folder.path());
        container = std::make_unique<ModelContainer>(folder.path(), recordTypes(TallowmereSchema()));
        ModelContext& context = container->mainContext();
        context.setAutosaveEnabled(false);
        customers =
            context.fetch<Customer>([](const Customer* a, const Customer* b) { return a->name < b->name; });
    }
};

Shop& shop() {
    static Shop instance;
    return instance;
}

// The plain sort the name sort is read against.
void BM_CodePointSortBaseline(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<Customer*> sorted = shop().customers;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Customer* a, const Customer* b) { return a->name < b->name; });
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["customers"] = double(shop().customers.size());
}

// Sorting every customer, as when the sort or a customer changes.
void BM_Sort(benchmark::State& state) {
    const auto option = allCases<CustomerSortOption>().at(std::size_t(state.range(0)));
    state.SetLabel(rawValue(option).toStdString());
    for (auto _ : state) {
        benchmark::DoNotOptimize(sortedCustomers(shop().customers, option).data());
    }
}

// The screen model's work for one keystroke, over customers already sorted: "a" matches every
// customer, "an" about half of them.
void BM_Search(benchmark::State& state) {
    const QString text = state.range(0) ? QStringLiteral("an") : QStringLiteral("a");
    state.SetLabel(text.toStdString());
    CustomersScreenModel model;
    model.setCustomers(shop().customers);
    for (auto _ : state) {
        model.setSearchText(text);
    }
    state.counters["matching"] = double(model.listed().size());
}

// Runs everything a change set off: the list's layout (also the rows it lays out on later turns of
// the event loop) and drawing the window.
int settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    int turn = 0;
    for (; turn < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++turn) {
    }
    return turn;
}

void BM_ScreenKeystroke(benchmark::State& state) {
    const auto option = allCases<CustomerSortOption>().at(std::size_t(state.range(0)));
    state.SetLabel(rawValue(option).toStdString());
    FakeDesktop desktop;
    ScreenNavigation navigation;
    ScreenEnvironment environment{shop().container->mainContext(), desktop.desktop, navigation,
                                  systemClock()};
    CustomersView view(environment);
    view.resize(1280, 800);
    view.show();
    view.findChild<QComboBox*>()->setCurrentText(rawValue(option));
    settle();
    auto* field = view.findChild<QLineEdit*>();
    bool shorter = false;
    int turns = 0;
    for (auto _ : state) {
        field->setText(shorter ? QStringLiteral("a") : QStringLiteral("an"));
        turns += settle();
        shorter = !shorter;
    }
    state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
}

} // namespace

const auto minimumOf = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };

// Five repetitions of each; the smallest and the median are reported.
BENCHMARK(BM_CodePointSortBaseline)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimumOf)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_Sort)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimumOf)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_Search)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimumOf)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_ScreenKeystroke)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimumOf)
    ->DisplayAggregatesOnly(true);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    shop();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
