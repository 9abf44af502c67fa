/*
 * Starts this same test program as a child that runs the disabled looping test below, then reads
 * the child's "saved N" lines until it reports 150 saves. It then kills the child, which may be in
 * the middle of a save, and reopens the folder. The child passes the folder through an environment
 * variable. Within each save, the child keeps the settings' owner name equal to the number of
 * customers, so a store holding part of one save and part of another fails the final checks.
 */
#include "store/StoreTestSupport.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>

using namespace tallowmere;
using namespace tallowmere::testing;

namespace {

const char* const folderVariable = "TALLOWMERE_CRASH_TEST_FOLDER";

// Run only as the child of the test below: saves forever, one customer more each time, and keeps the
// settings' owner name equal to the number of customers in the same save.
TEST(StoreCrashChild, DISABLED_SavesInALoop) {
    const QString folder = qEnvironmentVariable(folderVariable);
    ASSERT_FALSE(folder.isEmpty());
    ModelContainer container(folder, recordTypes(TallowmereSchema()));
    ModelContext& context = container.mainContext();
    context.setAutosaveEnabled(false);
    BusinessSettings* settings = context.insert(BusinessSettings::defaults(utc("2025-01-01T00:00:00.000Z")));
    // Each pass adds exactly one customer, so after save N there are N customers and the owner
    // name is "N". The 2000-character notes give each save more to write.
    for (int saved = 1;; ++saved) {
        {
            auto batch = context.batch();
            context.insert(Customer(QUuid(), QStringLiteral("Customer %1").arg(saved), {}, {}, {}, {}, {},
                                    PreferredContactMethod::email, CustomerType::other,
                                    QString(2000, QChar(u'n')), utc("2025-01-01T00:00:00.000Z")));
            context.modify(settings, [&](BusinessSettings& s) { s.ownerName = QString::number(saved); });
        }
        ASSERT_TRUE(context.save());
        // The line is printed only after save() returned true, and it is flushed at once, so every
        // number the parent reads is already committed.
        std::printf("saved %d\n", saved);
        std::fflush(stdout);
    }
}

TEST(StoreCrash, AWriterKilledWhileSavingLeavesTheLastCommittedState) {
    QTemporaryDir folder;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(folderVariable), folder.path());
    // The child runs one test by name, whichever shard of the suite this process is.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=StoreCrashChild.DISABLED_SavesInALoop"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted());

    int lastReported = 0;
    QByteArray output;
    // Ends at 150 reported saves, or after 20 seconds with no output. In the second case, the
    // assertion after the kill prints the child's output and errors.
    while (lastReported < 150 && child.waitForReadyRead(20000)) {
        output += child.readAllStandardOutput();
        const qsizetype at = output.lastIndexOf("saved ");
        const qsizetype end = output.indexOf('\n', at);
        if (at >= 0 && end > at) {
            // Example: with output "saved 41\nsaved 42\nsaved 4", the last "saved " has no newline
            // after it, so end is -1 and 42 stays. Once "3\n" arrives, the 6 characters of "saved
            // " are skipped and 43 is read.
            lastReported = output.mid(at + 6, end - at - 6).toInt();
        }
    }
    child.kill();
    child.waitForFinished();
    ASSERT_GE(lastReported, 150) << output.toStdString() << child.readAllStandardError().toStdString();

    ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
    const auto customers = container.mainContext().fetch<Customer>();
    const auto settings = container.mainContext().fetch<BusinessSettings>();
    ASSERT_EQ(settings.size(), 1u);
    // There may be more customers than reported, because saves that commit after the last line
    // read also count.
    EXPECT_GE(int(customers.size()), lastReported);
    // Both the owner name and the last customer's name must match the count, so the reopened store
    // is one complete save.
    EXPECT_EQ(settings[0]->ownerName, QString::number(customers.size()));
    EXPECT_EQ(customers.back()->name, QStringLiteral("Customer %1").arg(customers.size()));
}

} // namespace
