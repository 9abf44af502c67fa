/*
 * Produces order and line-item rows as plain SQL values and writes them straight into an SQLite
 * database, without the model layer. makeRawOrderRows generates a shop and its orders in a
 * temporary store. It then turns each stored field of every CustomerOrder and OrderLineItem into
 * text or integer values. insertRawOrderRows later replays those rows through positional INSERT
 * statements inside one transaction.
 */
#include "support/RawOrderRows.h"

#include "models/Order.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"
#include "store/SqlColumns.h"
#include "support/ShopGenerator.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QTemporaryDir>

namespace tallowmere::bench {

namespace {

// Fields are taken in declaration order and unstored ones are skipped. This order must match the
// table's column order, because the INSERT names no columns. Every stored field pushes a value,
// even one holding none of the handled alternatives, so positions stay aligned.
template <class R> std::vector<RawOrderRows::Value> rawRow(const R& record) {
    std::vector<RawOrderRows::Value> row;
    for (const auto& field : R::declaration().fields()) {
        if (!field->isStored()) {
            continue;
        }
        const StoredValue value = field->value(record);
        RawOrderRows::Value raw;
        if (const auto* text = std::get_if<QString>(&value)) {
            raw = {RawOrderRows::Value::text, 0, text->toStdString()};
        } else if (const auto* number = std::get_if<qint64>(&value)) {
            raw = {RawOrderRows::Value::integer, *number, {}};
        } else if (const auto* decimal = std::get_if<Decimal>(&value)) {
            raw = {RawOrderRows::Value::text, 0, decimal->toString().toStdString()};
        } else if (const auto* date = std::get_if<QDateTime>(&value)) {
            raw = {RawOrderRows::Value::text, 0, storedDateText(*date).toStdString()};
        } else if (const auto* id = std::get_if<QUuid>(&value)) {
            raw = {RawOrderRows::Value::text, 0, id->toString(QUuid::WithoutBraces).toStdString()};
        }
        row.push_back(std::move(raw));
    }
    return row;
}

void insertRaw(SQLite::Statement& insert, const std::vector<std::vector<RawOrderRows::Value>>& rows) {
    for (const auto& row : rows) {
        insert.reset();
        for (int i = 0; i < int(row.size()); ++i) {
            const RawOrderRows::Value& value = row[std::size_t(i)];
            if (value.type == RawOrderRows::Value::integer) {
                insert.bind(i + 1, int64_t(value.number));
            } else if (value.type == RawOrderRows::Value::text) {
                // bindNoCopy keeps a pointer to value.bytes, so the rows must stay alive until
                // exec() runs for that row.
                insert.bindNoCopy(i + 1, value.bytes);
            } else {
                insert.bind(i + 1);
            }
        }
        insert.exec();
    }
}

// For example, ("CustomerOrder", 3) gives INSERT INTO "CustomerOrder" VALUES (?,?,?).
std::string insertStatement(const char* table, std::size_t columns) {
    std::string placeholders;
    for (std::size_t i = 0; i < columns; ++i) {
        placeholders += i ? ",?" : "?";
    }
    return std::string("INSERT INTO \"") + table + "\" VALUES (" + placeholders + ")";
}

} // namespace

RawOrderRows makeRawOrderRows(int firstNumber) {
    // The container is declared after the scratch directory, so it is destroyed before that
    // directory is removed. The rows returned are plain copies that outlive both.
    QTemporaryDir scratch;
    ModelContainer container(scratch.path(), recordTypes(TallowmereSchema()));
    ModelContext& context = container.mainContext();
    context.setAutosaveEnabled(false);
    generateShop(context, {100, 20, 0, 0, 3});
    generateOrders(context, 10000, 3, firstNumber);
    RawOrderRows rows;
    for (const CustomerOrder* order : context.fetch<CustomerOrder>()) {
        rows.orders.push_back(rawRow(*order));
    }
    for (const OrderLineItem* line : context.fetch<OrderLineItem>()) {
        rows.lines.push_back(rawRow(*line));
    }
    return rows;
}

void insertRawOrderRows(SQLite::Database& database, const RawOrderRows& rows) {
    // The column count is taken from the first row of each list, so both lists must be non-empty.
    // If an insert throws before commit, the transaction is rolled back when it goes out of scope.
    SQLite::Statement orders(database, insertStatement("CustomerOrder", rows.orders.front().size()));
    SQLite::Statement lines(database, insertStatement("OrderLineItem", rows.lines.front().size()));
    SQLite::Transaction transaction(database);
    insertRaw(lines, rows.lines);
    insertRaw(orders, rows.orders);
    transaction.commit();
}

} // namespace tallowmere::bench
