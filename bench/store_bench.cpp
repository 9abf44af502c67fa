// The object store against raw SQLite on the same rows of a generated shop (10,000 customers,
// 100,000 orders, 300,000 lines, 2,000 materials): opening and loading everything, saving one
// changed field, and saving 10,000 new orders with their lines. Prints each as a ratio (goal: within
// 3× of raw) and the resident memory per loaded record.
#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"
#include "store/SqlColumns.h"
#include "support/ShopGenerator.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>

using namespace tallowmere;

namespace {

using Clock = std::chrono::steady_clock;

QTemporaryDir* shopFolder = nullptr;
std::unique_ptr<ModelContainer> openShop; // for the change and insert benchmarks
std::map<std::string, double> meanSeconds;
int nextOrderNumber = 1000000;

QString storePath() {
    return shopFolder->filePath(QStringLiteral("default.store"));
}

ModelContext& shopContext() {
    if (!openShop) {
        openShop = std::make_unique<ModelContainer>(shopFolder->path(), recordTypes(TallowmereSchema()));
        openShop->mainContext().setAutosaveEnabled(false);
    }
    return openShop->mainContext();
}

double residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble();
        }
    }
    return 0;
}

// Times one pass of `body` per iteration and keeps the mean under `name`.
template <class Body> void timed(benchmark::State& state, const std::string& name, Body&& body) {
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        body();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    meanSeconds[name] = total / double(state.iterations());
}

void storeOpenAndLoad(benchmark::State& state) {
    openShop.reset();
    std::unique_ptr<ModelContainer> container;
    double total = 0;
    for (auto _ : state) {
        container.reset();
        const auto start = Clock::now();
        container = std::make_unique<ModelContainer>(shopFolder->path(), recordTypes(TallowmereSchema()));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    meanSeconds["load/store"] = total / double(state.iterations());
}

void rawSelect(benchmark::State& state) {
    openShop.reset();
    std::size_t bytes = 0;
    timed(state, "load/raw", [&] {
        SQLite::Database database(storePath().toStdString(), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
        for (const RecordType& model : recordTypes(TallowmereSchema())) {
            const std::string sql = "SELECT * FROM \"" + model.name.toStdString() + "\" ORDER BY rowid";
            sqlite3_stmt* select = nullptr;
            sqlite3_prepare_v2(database.getHandle(), sql.c_str(), -1, &select, nullptr);
            const int columns = sqlite3_column_count(select);
            while (sqlite3_step(select) == SQLITE_ROW) {
                for (int i = 0; i < columns; ++i) {
                    if (sqlite3_column_type(select, i) == SQLITE_INTEGER) {
                        bytes += std::size_t(sqlite3_column_int64(select, i) & 1);
                    } else {
                        bytes +=
                            sqlite3_column_text(select, i) ? std::size_t(sqlite3_column_bytes(select, i)) : 0;
                    }
                }
            }
            sqlite3_finalize(select);
        }
    });
    benchmark::DoNotOptimize(bytes);
}

void storeChangeOneField(benchmark::State& state) {
    ModelContext& context = shopContext();
    const auto orders = context.fetch<CustomerOrder>();
    // The first change of an order builds the index of order numbers once; the timing is of the saves after
    // it.
    context.modify(orders.front(), [](CustomerOrder& o) { o.customerNotes = QStringLiteral("Warm-up"); });
    context.save();
    int round = 0;
    timed(state, "change/store", [&] {
        CustomerOrder* order = orders[std::size_t(round * 7919) % orders.size()];
        context.modify(order,
                       [&](CustomerOrder& o) { o.customerNotes = QStringLiteral("Changed %1").arg(round); });
        context.save();
        ++round;
    });
}

void rawUpdateOneRow(benchmark::State& state) {
    ModelContext& context = shopContext();
    const auto orders = context.fetch<CustomerOrder>();
    SQLite::Database database(storePath().toStdString(), SQLite::OPEN_READWRITE);
    database.exec("PRAGMA synchronous=FULL");
    SQLite::Statement update(database, "UPDATE \"CustomerOrder\" SET \"customerNotes\"=? WHERE \"id\"=?");
    int round = 0;
    timed(state, "change/raw", [&] {
        const CustomerOrder* order = orders[std::size_t(round * 104729) % orders.size()];
        SQLite::Transaction transaction(database);
        update.reset();
        update.bind(1, "Raw " + std::to_string(round));
        update.bind(2, order->id.toString(QUuid::WithoutBraces).toStdString());
        update.exec();
        transaction.commit();
        ++round;
    });
}

void storeInsertOrders(benchmark::State& state) {
    ModelContext& context = shopContext();
    timed(state, "insert/store", [&] {
        bench::generateOrders(context, 10000, 3, nextOrderNumber);
        nextOrderNumber += 10000;
        context.save();
    });
}

// The rows of 10,000 orders with their lines as the store would write them, converted ahead of time.
struct RawRows {
    struct Value {
        enum Type { null, integer, text } type = null;
        std::int64_t number = 0;
        std::string bytes;
    };
    std::vector<std::vector<Value>> orders;
    std::vector<std::vector<Value>> lines;
};

template <class R> std::vector<RawRows::Value> rawRow(const R& record) {
    std::vector<RawRows::Value> row;
    for (const auto& field : R::declaration().fields()) {
        if (!field->isStored()) {
            continue;
        }
        const StoredValue value = field->value(record);
        RawRows::Value raw;
        if (const auto* text = std::get_if<QString>(&value)) {
            raw = {RawRows::Value::text, 0, text->toStdString()};
        } else if (const auto* number = std::get_if<qint64>(&value)) {
            raw = {RawRows::Value::integer, *number, {}};
        } else if (const auto* decimal = std::get_if<Decimal>(&value)) {
            raw = {RawRows::Value::text, 0, decimal->toString().toStdString()};
        } else if (const auto* date = std::get_if<QDateTime>(&value)) {
            raw = {RawRows::Value::text, 0, storedDateText(*date).toStdString()};
        } else if (const auto* id = std::get_if<QUuid>(&value)) {
            raw = {RawRows::Value::text, 0, id->toString(QUuid::WithoutBraces).toStdString()};
        }
        row.push_back(std::move(raw));
    }
    return row;
}

RawRows makeRawRows(int firstNumber) {
    QTemporaryDir scratch;
    ModelContainer container(scratch.path(), recordTypes(TallowmereSchema()));
    ModelContext& context = container.mainContext();
    context.setAutosaveEnabled(false);
    bench::generateShop(context, {100, 20, 0, 0, 3});
    bench::generateOrders(context, 10000, 3, firstNumber);
    RawRows rows;
    for (const CustomerOrder* order : context.fetch<CustomerOrder>()) {
        rows.orders.push_back(rawRow(*order));
    }
    for (const OrderLineItem* line : context.fetch<OrderLineItem>()) {
        rows.lines.push_back(rawRow(*line));
    }
    return rows;
}

void insertRaw(SQLite::Statement& insert, const std::vector<std::vector<RawRows::Value>>& rows) {
    for (const auto& row : rows) {
        insert.reset();
        for (int i = 0; i < int(row.size()); ++i) {
            const RawRows::Value& value = row[std::size_t(i)];
            if (value.type == RawRows::Value::integer) {
                insert.bind(i + 1, int64_t(value.number));
            } else if (value.type == RawRows::Value::text) {
                insert.bindNoCopy(i + 1, value.bytes);
            } else {
                insert.bind(i + 1);
            }
        }
        insert.exec();
    }
}

std::string insertStatement(const char* table, std::size_t columns) {
    std::string placeholders;
    for (std::size_t i = 0; i < columns; ++i) {
        placeholders += i ? ",?" : "?";
    }
    return std::string("INSERT INTO \"") + table + "\" VALUES (" + placeholders + ")";
}

void rawInsertOrders(benchmark::State& state) {
    shopContext();
    SQLite::Database database(storePath().toStdString(), SQLite::OPEN_READWRITE);
    database.exec("PRAGMA synchronous=FULL");
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const RawRows rows = makeRawRows(nextOrderNumber);
        nextOrderNumber += 10000;
        state.ResumeTiming();
        const auto start = Clock::now();
        SQLite::Statement orders(database, insertStatement("CustomerOrder", rows.orders.front().size()));
        SQLite::Statement lines(database, insertStatement("OrderLineItem", rows.lines.front().size()));
        SQLite::Transaction transaction(database);
        insertRaw(lines, rows.lines);
        insertRaw(orders, rows.orders);
        transaction.commit();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    meanSeconds["insert/raw"] = total / double(state.iterations());
}

void printRatio(const char* what, const std::string& name) {
    const double store = meanSeconds[name + "/store"];
    const double raw = meanSeconds[name + "/raw"];
    std::printf("%-44s store %9.2f ms   raw %9.2f ms   ratio %5.2fx\n", what, store * 1000, raw * 1000,
                raw > 0 ? store / raw : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir folder;
    shopFolder = &folder;
    bench::ShopSize size;
    {
        ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
        container.mainContext().setAutosaveEnabled(false);
        bench::generateShop(container.mainContext(), size);
        container.mainContext().save();
    }
    malloc_trim(0); // return what the generation freed, so that only the loaded records are counted
    const double before = residentKilobytes();
    std::size_t records = 0;
    double after = 0;
    {
        ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
        after = residentKilobytes();
        ModelContext& context = container.mainContext();
        records = context.count<Customer>() + context.count<CustomerOrder>() +
                  context.count<OrderLineItem>() + context.count<InventoryMaterial>() +
                  context.count<Product>();
    }

    benchmark::RegisterBenchmark("load/store: open and load everything", storeOpenAndLoad)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("load/raw: SELECT every row", rawSelect)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("change/store: one field, save", storeChangeOneField)
        ->UseManualTime()
        ->Iterations(50)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("change/raw: UPDATE one row, commit", rawUpdateOneRow)
        ->UseManualTime()
        ->Iterations(50)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("insert/store: 10,000 orders with lines, save", storeInsertOrders)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("insert/raw: prepared INSERTs, one transaction", rawInsertOrders)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    openShop.reset();

    std::printf("\nShop: %d customers, %d orders, %d lines, %d materials, %d products\n", size.customers,
                size.orders, size.orders * size.linesPerOrder, size.materials, size.products);
    printRatio("Open and load everything vs raw SELECT", "load");
    printRatio("Change one order field and save vs UPDATE", "change");
    printRatio("Insert 10,000 orders with lines vs INSERTs", "insert");
    std::printf("Resident memory after load: %.1f MB for %zu records, %.0f bytes per record\n",
                (after - before) / 1024.0, records,
                records ? (after - before) * 1024.0 / double(records) : 0.0);
    benchmark::Shutdown();
    return 0;
}
