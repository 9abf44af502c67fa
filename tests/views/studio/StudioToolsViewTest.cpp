/*
 * Drives the studio tools screen through a test environment and reads back what the owner would
 * see: metric cards as title=value pairs, info rows by label, the status line, the library error
 * text and the master-library badge. Each test calls open first, which pins the clock and builds,
 * sizes and shows a fresh view; buttons are then clicked by their visible text. The tests cover an
 * empty store, starter data and library seeding that save at once, a save blocked by another
 * database connection, backup export through a fake save dialog, and whether every action and
 * figure stays reachable in small windows.
 */
#include "views/studio/StudioToolsView.h"

#include "models/Customer.h"
#include "models/library/TemplateLibraryRecords.h"
#include "views/ModalDialogs.h"
#include "views/ProductsAndInventoryTestSupport.h"
#include "views/Reachable.h"
#include "views/TestScreenEnvironment.h"
#include "views/shared/Labels.h"
#include "views/shared/MetricCard.h"
#include "views/shared/StatusBadge.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace tallowmere {
namespace {

using testing::buttonNamed;
using testing::click;

struct StudioToolsViewTest : ::testing::Test {
    TestScreenEnvironment env;
    std::unique_ptr<StudioToolsView> view;

    void open(QSize size = {1200, 900}) {
        // Pins the clock so the date in the suggested backup file name is fixed; the backup test
        // compares that name exactly.
        env.environment().clock = fixedClock(QDateTime(QDate(2026, 12, 13), QTime(23, 30), QTimeZone::utc()));
        view = std::make_unique<StudioToolsView>(env.environment());
        view->resize(size);
        view->show();
    }
    // Lists each card as title=value in the order findChildren returns them, so tests that compare
    // the whole list also check the order of the cards.
    QStringList cards() const {
        QStringList shown;
        for (const MetricCard* card : view->findChildren<MetricCard*>())
            shown << card->title() + u'=' + card->value();
        return shown;
    }
    QString row(const QString& label) const {
        for (const InfoRow* info : view->findChildren<InfoRow*>()) {
            if (info->label() == label)
                return info->value();
        }
        // A missing row returns this marker rather than an empty string, so it can never match an
        // expected value by accident.
        return QStringLiteral("<no row>");
    }
    QString status() const {
        const auto* line = view->findChild<QLabel*>(QStringLiteral("statusLine"));
        // A hidden status line reads as empty, so an expected "" passes only while no outcome is
        // on show.
        return line->isVisible() ? line->text() : QString();
    }
    QString libraryErrors() const {
        const auto* errors = view->findChild<QLabel*>(QStringLiteral("libraryErrors"));
        return errors->isVisible() ? errors->text() : QString();
    }
    // Only a visible badge with exactly this text counts, so a hidden badge left in the layout
    // reads as false.
    bool libraryValidBadgeShown() const {
        for (const StatusBadge* badge : view->findChildren<StatusBadge*>()) {
            if (badge->isVisible() && badge->text() == "Master library valid")
                return true;
        }
        return false;
    }
};

TEST_F(StudioToolsViewTest, AnEmptyStoreShowsZerosAndTheMasterListsFirstTwoErrors) {
    open();
    EXPECT_EQ(cards(), (QStringList{"Customers=0", "Orders=0", "Templates=0/500", "Proof Records=0"}));
    EXPECT_EQ(row("Master templates"), "0/500");
    EXPECT_EQ(row("Inventory value"), "$0.00");
    EXPECT_EQ(row("Outstanding balances"), "$0.00");
    EXPECT_EQ(view->findChild<QProgressBar*>()->value(), 0);
    EXPECT_EQ(libraryErrors(), "Expected exactly 500 master templates; found 0.\n"
                               "Template numbers must run continuously from 001 through 500.");
    EXPECT_NE(row("Master errors"), "2"); // every error is counted, not only the two shown
    EXPECT_FALSE(libraryValidBadgeShown());
    EXPECT_EQ(view->findChildren<QWidget*>(QStringLiteral("releaseItem")).size(), 9);
    EXPECT_EQ(status(), "");
}

// In a low window the outcome of an action is in view whole, from the header's buttons and from the
// maintenance panel's alike; it used to be only at the bottom of the page.
TEST_F(StudioToolsViewTest, TheOutcomeOfAnActionIsInViewWhole) {
    // A low window, so the status line would sit below the fold unless the view brings it into
    // sight.
    open({720, 420});
    const auto* line = view->findChild<QLabel*>(QStringLiteral("statusLine"));
    for (const char* button : {"Starter Data", "Insert Starter Data"}) {
        click(view.get(), button);
        // Lets pending events run before the label's geometry is checked against the visible area.
        QTest::qWait(20);
        EXPECT_TRUE(testing::wholeInView(line)) << button << ": " << line->text().toStdString();
    }
    EXPECT_EQ(status(), "Starter data is ready.");
}

TEST_F(StudioToolsViewTest, StarterDataAndSeedingSaveAtOnceAndSayTheyAreReady) {
    open();
    click(view.get(), "Insert Starter Data");
    EXPECT_EQ(status(), "Starter data is ready.");
    EXPECT_EQ(cards(), (QStringList{"Customers=1", "Orders=1", "Templates=0/500", "Proof Records=0"}));
    EXPECT_EQ(row("Inventory value"), "$81.00");
    EXPECT_EQ(row("Outstanding balances"), "$43.00");
    EXPECT_FALSE(env.context().hasUnsavedChanges());

    click(view.get(), "Starter Data"); // the header's button: nothing more to insert, the same message
    EXPECT_EQ(status(), "Starter data is ready.");
    // Still one customer, so the second click inserted nothing twice.
    EXPECT_EQ(env.context().count<Customer>(), 1u);

    click(view.get(), "Seed Library");
    EXPECT_EQ(status(), "Template library seed is ready.");
    EXPECT_EQ(cards().at(2), "Templates=500/500");
    EXPECT_EQ(view->findChild<QProgressBar*>()->value(), 500);
    EXPECT_TRUE(libraryValidBadgeShown());
    EXPECT_EQ(libraryErrors(), "");
    EXPECT_FALSE(env.context().hasUnsavedChanges());
}

TEST_F(StudioToolsViewTest, ASaveThatFailsSaysSoInsteadOfTheSuccessText) {
    open();
    // Saving first puts the store file on disk, so the second connection below has a file to open.
    ASSERT_TRUE(env.context().save());
    SQLite::Database other(QDir(env.folder()).filePath(ModelContainer::storeFileName).toStdString(),
                           SQLite::OPEN_READWRITE);
    // The exclusive transaction holds the database lock, so every save the view attempts while it
    // is open fails.
    other.exec("BEGIN EXCLUSIVE");
    click(view.get(), "Insert Starter Data");
    EXPECT_EQ(status(), "Starter data could not be saved.");
    EXPECT_EQ(row("Inventory value"), "$81.00"); // the records stay for the next save
    click(view.get(), "Seed Library");
    EXPECT_EQ(status(), "The template library could not be saved.");
    // Ends the transaction and releases the lock before the fixture is torn down.
    other.exec("COMMIT");
}

TEST_F(StudioToolsViewTest, TheBackupIsSavedUnderTheNameTheOwnerChose) {
    open();
    click(view.get(), "Insert Starter Data");
    const QString path = QDir(env.folder()).filePath(QStringLiteral("archive.json"));
    // The fake dialog returns this path as if the owner had picked it.
    env.desktop().saveDialog.answer = path;
    click(view.get(), "Backup JSON");
    ASSERT_EQ(env.desktop().saveDialog.requests.size(), 1);
    EXPECT_EQ(env.desktop().saveDialog.requests[0].suggestedFileName, "tallowmere-backup-2026-12-13.json");
    EXPECT_EQ(env.desktop().saveDialog.requests[0].nameFilters.size(), 1);
    EXPECT_TRUE(env.desktop().saveDialog.requests[0].nameFilters[0].contains("*.json"));
    EXPECT_EQ(status(), "Exported backup to archive.json.");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject backup = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(backup["appName"].toString(), "Tallowmere");
    EXPECT_EQ(backup["customers"].toArray().size(), 1);
    EXPECT_EQ(backup["orders"].toArray().size(), 1);
}

TEST_F(StudioToolsViewTest, ACancelledDialogChangesNothingAndAFailedWriteNamesThePathAndTheReason) {
    open();
    click(view.get(), "Insert Starter Data");
    click(view.get(), "Export Full Backup"); // the fake dialog answers with a cancel
    EXPECT_EQ(env.desktop().saveDialog.requests.size(), 1);
    // The status still shows the previous outcome, so a cancel writes no message of its own.
    EXPECT_EQ(status(), "Starter data is ready.");

    // The folder does not exist, so the write fails and the error text must carry this path.
    const QString path = QDir(env.folder()).filePath(QStringLiteral("no-such-folder/backup.json"));
    env.desktop().saveDialog.answer = path;
    // Checked after the click to confirm that the failure was also reported in a message box.
    NextMessageBox box;
    click(view.get(), "Export Full Backup");
    EXPECT_TRUE(box.shown());
    EXPECT_TRUE(status().startsWith("Backup export failed: ")) << status().toStdString();
    EXPECT_TRUE(status().contains(path)) << status().toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(StudioToolsViewTest, EveryActionAndFigureCanBeReachedInASmallWindowWithLargeText) {
    testing::LargerFont larger;
    // Larger text in a window 804 pixels wide.
    open({1024 - 220, 700});
    // Filling the store first means the rows and figures carry real values while their reach is
    // checked.
    click(view.get(), "Insert Starter Data");
    for (const char* name :
         {"Starter Data", "Backup JSON", "Insert Starter Data", "Seed Library", "Export Full Backup"})
        EXPECT_TRUE(testing::reachable(buttonNamed(view.get(), QString::fromUtf8(name)), view.get())) << name;
    for (const InfoRow* info : view->findChildren<InfoRow*>())
        EXPECT_TRUE(testing::reachable(info, view.get())) << info->label().toStdString();
    EXPECT_TRUE(testing::reachable(view->findChild<QLabel*>(QStringLiteral("statusLine")), view.get()));
}

} // namespace
} // namespace tallowmere
