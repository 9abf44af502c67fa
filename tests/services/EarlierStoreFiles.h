#pragma once

#include "models/Customer.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace tallowmere::testing {

// The files of the store in a folder ("default.store" and its journals), name by name, with their bytes;
// its lock file is left out.
inline QMap<QString, QByteArray> storeFilesIn(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("default.store*")}, QDir::Files)) {
        if (name.endsWith(QStringLiteral(".lock")))
            continue;
        QFile file(folder + u'/' + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        files[name] = file.readAll();
    }
    return files;
}

inline void writeFiles(const QString& folder, const QMap<QString, QByteArray>& files) {
    QDir().mkpath(folder);
    for (auto file = files.begin(); file != files.end(); ++file) {
        QFile written(folder + u'/' + file.key());
        EXPECT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(file.value());
    }
}

inline Customer customerNamed(const QString& name) {
    return Customer(QUuid::createUuid(), name, {}, {}, {}, {}, {}, PreferredContactMethod::email,
                    CustomerType::individual, {}, QDateTime::currentDateTimeUtc());
}

// Saves the customers "Customer <first>" to "Customer <last>" in the store, in one transaction.
inline void saveCustomers(ModelContainer& store, int first, int last) {
    for (int number = first; number <= last; ++number)
        store.mainContext().insert(customerNamed(QStringLiteral("Customer %1").arg(number)));
    EXPECT_TRUE(store.mainContext().save());
}

// A store of 21 customers, "Customer 1" to "Customer 21", as an earlier build left it while running:
// its database, and the journals that hold the newest pages, the 21 customers among them. Made once.
inline const QMap<QString, QByteArray>& earlierStoreFiles() {
    static const QMap<QString, QByteArray> files = [] {
        QTemporaryDir running;
        ModelContainer store(running.path(), recordTypes(TallowmereSchema()));
        saveCustomers(store, 1, 21);
        return storeFilesIn(running.path());
    }();
    return files;
}

// A store of the same 21 customers (by name) whose database holds the first 20, saved before the earlier
// build last quit, and whose log holds its last transaction, the 21st customer, saved since it started
// again. Made once.
inline const QMap<QString, QByteArray>& earlierStoreFilesWithTheLastTransactionInTheLog() {
    static const QMap<QString, QByteArray> files = [] {
        QTemporaryDir running;
        {
            ModelContainer quit(running.path(), recordTypes(TallowmereSchema()));
            saveCustomers(quit, 1, 20);
        }
        ModelContainer store(running.path(), recordTypes(TallowmereSchema()));
        saveCustomers(store, 21, 21);
        return storeFilesIn(running.path());
    }();
    return files;
}

// The same store of 21 customers as an earlier build left it when it quit: its database alone, every page
// of its log written back into it. Made once.
inline const QMap<QString, QByteArray>& earlierStoreClosedCleanly() {
    static const QMap<QString, QByteArray> files = [] {
        QTemporaryDir folder;
        writeFiles(folder.path(), earlierStoreFiles());
        ModelContainer(folder.path(), recordTypes(TallowmereSchema()));
        return storeFilesIn(folder.path());
    }();
    return files;
}

inline QStringList customerNamesIn(const QString& folder) {
    ModelContainer store(folder, recordTypes(TallowmereSchema()));
    QStringList names;
    for (const Customer* each : store.mainContext().fetch<Customer>())
        names << each->name;
    return names;
}

} // namespace tallowmere::testing
