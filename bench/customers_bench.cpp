// The customer list's work for one keystroke of search text on a big shop (10,000 customers of ten
// orders each), saved and opened again: the search and each sort on their own, beside a plain
// code-point sort of the same customers, and the whole screen update (search, sort, list, detail pane
// and drawing) as the owner types. Goal: one keystroke within a 16 ms frame.
#include "models/Customer.h"
#include "models/Order.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"
#include "views/ScreenEnvironment.h"
#include "views/customers/CustomersView.h"

#include "../tests/platform/FakeDesktop.h"

#include <benchmark/benchmark.h>

#include <QApplication>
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

const QString keystroke = QStringLiteral("a");

void BM_CodePointSortBaseline(benchmark::State& state) {
    const std::vector<Customer*> matching =
        filteredCustomers(shop().customers, keystroke, CustomerSortOption::name);
    for (auto _ : state) {
        std::vector<Customer*> sorted = matching;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Customer* a, const Customer* b) { return a->name < b->name; });
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["customers"] = double(matching.size());
}

void BM_SearchAndSort(benchmark::State& state) {
    const auto option = allCases<CustomerSortOption>().at(std::size_t(state.range(0)));
    state.SetLabel(rawValue(option).toStdString());
    for (auto _ : state) {
        benchmark::DoNotOptimize(filteredCustomers(shop().customers, keystroke, option).data());
    }
}

void BM_ScreenKeystroke(benchmark::State& state) {
    FakeDesktop desktop;
    ScreenNavigation navigation;
    ScreenEnvironment environment{shop().container->mainContext(), desktop.desktop, navigation};
    CustomersView view(environment);
    view.resize(1280, 800);
    view.show();
    QCoreApplication::processEvents();
    auto* field = view.findChild<QLineEdit*>();
    bool shorter = false;
    for (auto _ : state) {
        field->setText(shorter ? QStringLiteral("a") : QStringLiteral("an"));
        // The list lays out its rows and the window is drawn on the next turn of the event loop.
        QCoreApplication::processEvents();
        shorter = !shorter;
    }
}

} // namespace

BENCHMARK(BM_CodePointSortBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAndSort)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenKeystroke)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
