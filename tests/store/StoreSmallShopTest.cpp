// A small shop written by the store before records were kept in blocks and decimals shrank
// (tests/store/data/small-shop: the store and records.txt, what it held when it was written) reads
// back record for record, links included, and rewriting every row from memory writes the same rows.
#include "TestData.h"
#include "store/RecordDump.h"
#include "store/StoreTestSupport.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

QString sampleFile(const char* name) {
    return testDataDir() + QStringLiteral("/store/data/small-shop/") + QLatin1String(name);
}

// Opening writes to the store, even to read it, so copies are opened.
class SmallShop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(sampleFile("default.store"), storePath()));
        ASSERT_TRUE(QFile::copy(sampleFile("default.store"), untouchedPath()));
    }
    QString storePath() const { return m_folder.filePath(QStringLiteral("default.store")); }
    QString untouchedPath() const { return m_folder.filePath(QStringLiteral("untouched.store")); }

private:
    QTemporaryDir m_folder;
};

// The tables of the store on their own, so that every record can be marked for rewriting.
class StandaloneTables final : public TableOwner {
public:
    StandaloneTables() {
        for (const RecordType& type : recordTypes(TallowmereSchema())) {
            m_tables.push_back(type.makeTable(*this));
            m_byType.emplace(type.type, m_tables.back().get());
        }
    }
    void load(SQLite::Database& database) {
        for (auto& table : m_tables) {
            table->load(database);
        }
        for (auto& table : m_tables) {
            table->restoreRelationships(*this);
        }
    }
    // Each table read in parts of about `rowsPerPart` rows, the last part first, the parts on two
    // connections in turn.
    void loadInParts(SQLite::Database& first, SQLite::Database& second, std::size_t rowsPerPart) {
        for (auto& table : m_tables) {
            for (std::size_t part = table->planLoad(first, rowsPerPart, 100); part-- > 0;) {
                table->loadPart(part % 2 ? second : first, part);
            }
            table->finishLoad();
        }
        for (auto& table : m_tables) {
            table->restoreRelationships(*this);
        }
    }
    QString dump() const { return dumpOf(TallowmereSchema()); }
    // Every record is marked as changed; returns how many there are.
    std::size_t markEveryRecord() { return markEvery(TallowmereSchema()); }
    void write(SQLite::Database& database) {
        SQLite::Transaction transaction(database);
        for (auto& table : m_tables) {
            table->writeChanges(database);
        }
        transaction.commit();
    }

    void noteChange(const QString&, Record&, ChangeKind) override {}
    void noteRemovalOf(std::type_index) override {}
    void storedFieldChanged(Record&) override {}
    void derivedListChanged(Record&) override {}
    void cascadeRemove(std::type_index, Record&) override {}
    Record* find(std::type_index type, const QUuid& id) const override {
        return m_byType.at(type)->findRecord(id);
    }

private:
    template <class... R> std::size_t markEvery(RecordTypeList<R...>) { return (markEveryOf<R>() + ...); }
    template <class... R> QString dumpOf(RecordTypeList<R...>) const {
        QStringList lines;
        (tallowmere::testing::detail::dumpRecords<R>(
             static_cast<Table<R>&>(*m_byType.at(typeid(R))).records(), lines),
         ...);
        return lines.join(u'\n') + u'\n';
    }
    template <class R> std::size_t markEveryOf() {
        auto& table = static_cast<Table<R>&>(*m_byType.at(typeid(R)));
        const auto records = table.records();
        for (R* record : records) {
            table.markUpdated(*record);
        }
        return records.size();
    }

    std::vector<std::unique_ptr<TableBase>> m_tables;
    std::unordered_map<std::type_index, TableBase*> m_byType;
};

// Every table's definition and rows as SQLite holds them: each value with its storage class.
QStringList storedRows(const QString& path) {
    SQLite::Database database(QFile::encodeName(path).toStdString(), SQLite::OPEN_READONLY);
    QStringList rows;
    SQLite::Statement tables(database, "SELECT name, sql FROM sqlite_master ORDER BY name");
    while (tables.executeStep()) {
        const std::string name = tables.getColumn(0).getString();
        rows << QString::fromStdString(name + ": " + tables.getColumn(1).getString());
        if (tables.getColumn(1).getString().rfind("CREATE TABLE", 0) != 0) {
            continue;
        }
        SQLite::Statement select(database, "SELECT rowid, * FROM \"" + name + "\" ORDER BY rowid");
        while (select.executeStep()) {
            QStringList values;
            for (int i = 0; i < select.getColumnCount(); ++i) {
                const SQLite::Column column = select.getColumn(i);
                const QByteArray bytes(static_cast<const char*>(column.getBlob()), column.getBytes());
                values
                    << QStringLiteral("%1:%2").arg(column.getType()).arg(QString::fromLatin1(bytes.toHex()));
            }
            rows << values.join(u' ');
        }
    }
    return rows;
}

TEST_F(SmallShop, ReadsEveryRecordAsItWasWritten) {
    QFile expectedFile(sampleFile("records.txt"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split(u'\n');
    ModelContainer container(QFileInfo(storePath()).path(), recordTypes(TallowmereSchema()));
    const QStringList actual = dumpStore(container.mainContext()).split(u'\n');
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
    }
    // What the comparison rests on: orders with their customers, lines with their products.
    EXPECT_TRUE(expected.contains(QStringLiteral("CustomerOrder: 18 records")));
    EXPECT_TRUE(expected.contains(QStringLiteral("OrderLineItem: 50 records")));
    EXPECT_EQ(expected.filter(QStringLiteral("; customer=\"")).size(), 17);
    EXPECT_EQ(expected.filter(QStringLiteral("; product=\"")).size(), 49);
}

TEST_F(SmallShop, ReadInPartsOnTwoConnectionsReadsEveryRecordAsItWasWritten) {
    QFile expectedFile(sampleFile("records.txt"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    const QString expected = QString::fromUtf8(expectedFile.readAll());
    {
        // The first row of each table below rowid 1, where no division of the rowids starts.
        SQLite::Database database(QFile::encodeName(storePath()).toStdString(), SQLite::OPEN_READWRITE);
        for (const RecordType& type : recordTypes(TallowmereSchema())) {
            const std::string table = '"' + type.name.toStdString() + '"';
            if (database.tableExists(type.name.toStdString())) {
                database.exec("UPDATE " + table + " SET rowid = -1 WHERE rowid = (SELECT min(rowid) FROM " +
                              table + ")");
            }
        }
    }
    for (const std::size_t rowsPerPart : {1, 3, 7, 1000}) {
        SQLite::Database first(QFile::encodeName(storePath()).toStdString(), SQLite::OPEN_READONLY);
        SQLite::Database second(QFile::encodeName(storePath()).toStdString(), SQLite::OPEN_READONLY);
        StandaloneTables tables;
        tables.loadInParts(first, second, rowsPerPart);
        EXPECT_EQ(tables.dump(), expected) << rowsPerPart << " rows a part";
    }
}

TEST_F(SmallShop, RewritingEveryRecordWritesTheSameRows) {
    const QStringList before = storedRows(untouchedPath());
    {
        SQLite::Database database(QFile::encodeName(storePath()).toStdString(), SQLite::OPEN_READWRITE);
        StandaloneTables tables;
        tables.load(database);
        const std::size_t records = tables.markEveryRecord();
        EXPECT_EQ(records, 100u);
        tables.write(database);
        EXPECT_EQ(std::size_t(database.getTotalChanges()), records);
    }
    const QStringList after = storedRows(storePath());
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i], before[i]) << "row " << i;
    }
}

} // namespace
