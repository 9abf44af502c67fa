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

// A store of 21 customers, "Customer 1" to "Customer 21", as an earlier build left it while running:
// its database, and the journals that hold the newest pages, the 21 customers among them. Made once.
inline const QMap<QString, QByteArray>& earlierStoreFiles() {
    static const QMap<QString, QByteArray> files = [] {
        QTemporaryDir running;
        ModelContainer store(running.path(), recordTypes(TallowmereSchema()));
        for (int number = 1; number <= 21; ++number)
            store.mainContext().insert(customerNamed(QStringLiteral("Customer %1").arg(number)));
        EXPECT_TRUE(store.mainContext().save());
        return storeFilesIn(running.path());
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
