/*
 * Tests the reports screen under a fixed clock, filling the store through fixture helpers for
 * orders and inventory materials. It reads back the report picker, the two date fields, the title,
 * metric cards, row badge, table rows and status line. Exports go to a fake save dialog whose
 * answer is a path in a temporary folder or, when reset, a cancel; printing goes to a fake printer
 * that records each job's title and text. SetUp fixes the clock before opening, so the default
 * range is computed from openedAt. Tests that need another locale or window size reopen the screen
 * after setting it.
 */
#include "views/reports/ReportsView.h"

#include "DecimalText.h"
#include "ScopedDefaultLocale.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "views/DateField.h"
#include "views/FatalModelTester.h"
#include "views/KeyboardTyping.h"
#include "views/ModalDialogs.h"
#include "views/Reachable.h"
#include "views/TestScreenEnvironment.h"
#include "views/reports/ReportTableModel.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/MetricCard.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <array>
#include <memory>
#include <optional>

namespace tallowmere {
namespace {

using testing::dec;

// The screen is opened on 31 March 2026 at 15:45 UTC, so its range starts on 28 February at 15:45.
const QDateTime openedAt(QDate(2026, 3, 31), QTime(15, 45), QTimeZone::utc());

// Builds a UTC moment so orders land at exact times against the range ends.
QDateTime utcAt(QDate day, QTime time) {
    return QDateTime(day, time, QTimeZone::utc());
}

class ReportsViewTest : public ::testing::Test {
protected:
    // The clock is set before open() because the screen computes its default range when it is
    // built.
    void SetUp() override {
        env.environment().clock = fixedClock(openedAt);
        open();
    }

    // Replaces any earlier screen, so a test can reopen under a new locale, font or size.
    void open(QSize size = QSize(1100, 900)) {
        view = std::make_unique<ReportsView>(env.environment());
        view->resize(size);
        view->show();
        QApplication::processEvents();
    }

    // Finds a push button by its exact text; when none matches it records a failure and returns
    // null.
    QPushButton* button(const char* text) const {
        for (QPushButton* candidate : view->findChildren<QPushButton*>()) {
            if (candidate->text() == QString::fromUtf8(text)) {
                return candidate;
            }
        }
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }
    QComboBox* kindPicker() const { return view->findChild<QComboBox*>(QStringLiteral("reportPicker")); }
    DateField* from() const { return view->findChild<DateField*>(QStringLiteral("fromDate")); }
    DateField* to() const { return view->findChild<DateField*>(QStringLiteral("toDate")); }
    QTableView* table() const { return view->findChild<QTableView*>(QStringLiteral("reportTable")); }
    EmptyStateView* emptyState() const { return view->findChild<EmptyStateView*>(); }
    StatusBadge* badge() const { return view->findChild<StatusBadge*>(); }
    QString reportTitle() const { return view->findChild<QLabel*>(QStringLiteral("reportTitle"))->text(); }
    // A hidden status line counts as empty, so stale text left in it reads as no message.
    QString status() const {
        const StatusLine* line = view->findChild<StatusLine*>();
        return line->isVisible() ? line->text() : QString();
    }

    // Title and value pairs in findChildren order, which the tests compare as the cards' shown
    // order.
    std::vector<std::pair<QString, QString>> cards() const {
        std::vector<std::pair<QString, QString>> shown;
        for (const MetricCard* card : view->findChildren<MetricCard*>()) {
            shown.emplace_back(card->title(), card->value());
        }
        return shown;
    }

    // Each row's cells are joined by " | ", for example "Unknown | $50.00 | 2 orders".
    QStringList tableRows() const {
        QStringList rows;
        const QAbstractItemModel* model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                cells << model->index(row, column).data().toString();
            }
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }

    // Selecting all first makes the typed text replace the whole shown date; Return then commits
    // it.
    void typeDate(DateField* field, const char* text) {
        field->setFocus();
        field->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(text));
        QTest::keyClick(field, Qt::Key_Return);
    }

    void addOrder(const char* number, const QDateTime& orderDate, const char* total, const char* profit,
                  OrderStatus status = OrderStatus::newOrder) {
        CustomerOrder order;
        order.orderNumber = QString::fromUtf8(number);
        order.orderDate = orderDate;
        // Due a week after the order date; total and profit are parsed from decimal text.
        order.dueDate = orderDate.addDays(7);
        order.setStatus(status);
        order.totalSale = dec(total);
        order.expectedGrossProfit = dec(profit);
        env.context().insert(std::move(order));
    }

    // Available stock is on hand less reserved, as the low-stock cases below show: 7 on hand with
    // 2 reserved leaves 5 against a reorder point of 5.
    void addMaterial(const char* name, const char* onHand, const char* reserved, const char* reorderPoint) {
        InventoryMaterial material;
        material.name = QString::fromUtf8(name);
        material.quantityOnHand = dec(onHand);
        material.quantityReserved = dec(reserved);
        material.reorderPoint = dec(reorderPoint);
        env.context().insert(std::move(material));
    }

    // Declared first, so it is destroyed last, after the view and the environment are gone.
    QTemporaryDir folder;
    TestScreenEnvironment env;
    std::unique_ptr<ReportsView> view;
};

using Cards = std::vector<std::pair<QString, QString>>;

TEST_F(ReportsViewTest, FirstDisplayIsMonthlySalesOverTheMonthUpToNow) {
    EXPECT_EQ(kindPicker()->currentText(), "Monthly Sales");
    // Sixteen kinds, with Low-Stock Inventory at index 9.
    EXPECT_EQ(kindPicker()->count(), 16);
    EXPECT_EQ(kindPicker()->itemText(9), "Low-Stock Inventory");
    EXPECT_EQ(from()->text(), "Feb 28, 2026");
    EXPECT_EQ(to()->text(), "Mar 31, 2026");
    EXPECT_EQ(reportTitle(), "Monthly Sales Feb 28, 2026 - Mar 31, 2026");
    EXPECT_EQ(cards(), (Cards{{"Orders in Range", "0"},
                              {"Revenue in Range", "$0.00"},
                              {"Profit in Range", "$0.00"},
                              {"Low Stock", "0"}}));
    EXPECT_EQ(badge()->text(), "0 rows");
    // A badge with zero rows takes the secondary text color; with rows it turns blue.
    EXPECT_EQ(badge()->color(), secondaryTextColor());
    EXPECT_TRUE(emptyState()->isVisible());
    EXPECT_EQ(emptyState()->title(), "No rows for this report");
    EXPECT_FALSE(table()->isVisible());
    EXPECT_EQ(status(), QString());
}

TEST_F(ReportsViewTest, AOneRowKindShowsItsTableAndAnEmptyReportStillExportsAndPrints) {
    // Gross-Margin Percentage gives one row even with an empty store.
    kindPicker()->setCurrentText(QStringLiteral("Gross-Margin Percentage"));
    EXPECT_EQ(badge()->text(), "1 rows");
    EXPECT_EQ(badge()->color(), namedColor(NamedColor::blue));
    EXPECT_TRUE(table()->isVisible());
    EXPECT_FALSE(emptyState()->isVisible());
    EXPECT_EQ(tableRows().size(), 1);

    kindPicker()->setCurrentText(QStringLiteral("Daily Sales"));
    env.desktop().saveDialog.answer = folder.filePath(QStringLiteral("daily.csv"));
    button("Export CSV")->click();
    QFile saved(*env.desktop().saveDialog.answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A Daily Sales report with no orders exports only the header line, with no trailing newline.
    EXPECT_EQ(saved.readAll(), "label,value,detail");
    EXPECT_EQ(status(), "Exported daily.csv.");

    button("Print View")->click();
    ASSERT_EQ(env.desktop().printer.jobs.size(), 1);
    // The print text is the title, a blank line, the summary, then two newlines and no rows.
    EXPECT_EQ(env.desktop().printer.jobs[0].text, "Daily Sales Feb 28, 2026 - Mar 31, 2026\n\n" +
                                                      view->findChild<QLabel*>("reportSummary")->text() +
                                                      "\n\n");
}

// The owner picks a kind and a range whose "From" lies after its "To"; the report and the cards are those
// of the swapped range, both ends included, and each picked day keeps the time of day of the moment it
// replaces.
TEST_F(ReportsViewTest, DrivingKindAndDatesThenExportingAndPrinting) {
    // A is at 15:45 on 10 March, B is cancelled on 20 March, and C is at 15:46 on 31 March.
    addOrder("A", utcAt(QDate(2026, 3, 10), QTime(15, 45)), "20", "5");
    addOrder("B", utcAt(QDate(2026, 3, 20), QTime(12, 0)), "30", "7.5", OrderStatus::cancelled);
    addOrder("C", utcAt(QDate(2026, 3, 31), QTime(15, 46)), "1000", "400");
    addMaterial("At its reorder point", "7", "2", "5");
    addMaterial("Plenty", "70", "0", "5");

    kindPicker()->setCurrentText(QStringLiteral("Sales by Customer Type"));
    // From becomes 31 March at 15:45 and To 10 March at 15:45, each keeping its old time of day;
    // swapped, the range runs from 10 March 15:45 to 31 March 15:45.
    typeDate(from(), "3/31/2026");
    typeDate(to(), "3/10/2026");

    EXPECT_EQ(from()->text(), "Mar 31, 2026");
    EXPECT_EQ(to()->text(), "Mar 10, 2026");
    EXPECT_EQ(reportTitle(), "Sales by Customer Type Mar 10, 2026 - Mar 31, 2026");
    // A, at the range's start, and B count, while C is one minute late: revenue 20 + 30 = 50 and
    // profit 5 + 7.5 = 12.50; the cancelled B still counts.
    EXPECT_EQ(tableRows(), QStringList{"Unknown | $50.00 | 2 orders"}) << "C is a minute after the range";
    EXPECT_EQ(cards(), (Cards{{"Orders in Range", "2"},
                              {"Revenue in Range", "$50.00"},
                              {"Profit in Range", "$12.50"},
                              {"Low Stock", "1"}}));
    EXPECT_EQ(badge()->text(), "1 rows");

    FakeSaveDialog& dialog = env.desktop().saveDialog;
    dialog.answer = folder.filePath(QStringLiteral("Sales-by-Customer-Type-report.csv"));
    button("Export CSV")->click();
    ASSERT_EQ(dialog.requests.size(), 1);
    EXPECT_EQ(dialog.requests[0].suggestedFileName, "Sales-by-Customer-Type-report.csv");
    EXPECT_EQ(dialog.requests[0].nameFilters, QStringList{"CSV (*.csv)"});
    QFile saved(*dialog.answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The header is unquoted, while every field of a row is quoted.
    EXPECT_EQ(saved.readAll(), "label,value,detail\n\"Unknown\",\"$50.00\",\"2 orders\"");
    EXPECT_EQ(status(), "Exported Sales-by-Customer-Type-report.csv.");

    button("Print View")->click();
    ASSERT_EQ(env.desktop().printer.jobs.size(), 1);
    EXPECT_EQ(env.desktop().printer.jobs[0].jobTitle, reportTitle());
    EXPECT_TRUE(env.desktop().printer.jobs[0].text.endsWith("\n\nUnknown: $50.00\n2 orders"));
    EXPECT_EQ(status(), "Print dialog opened for Sales by Customer Type Mar 10, 2026 - Mar 31, 2026.");

    // A second export proposes the new kind's name; cancelling it leaves the message as it was.
    kindPicker()->setCurrentText(QStringLiteral("Low-Stock Inventory"));
    dialog.answer.reset();
    button("Export CSV")->click();
    ASSERT_EQ(dialog.requests.size(), 2);
    EXPECT_EQ(dialog.requests[1].suggestedFileName, "Low-Stock-Inventory-report.csv");
    // The cancelled export leaves the print message in place.
    EXPECT_EQ(status(), "Print dialog opened for Sales by Customer Type Mar 10, 2026 - Mar 31, 2026.");
}

// Text typed into a date field as a keyboard types it, the Shift key going down on its own before each
// capital, is refused whole, as typed, whichever section it starts in, on Return and on leaving the field
// for the other one; the report keeps its range.
TEST_F(ReportsViewTest, ARefusedDateQuotesTheTextTyped) {
    // The window must be active so the clicks move focus between the fields.
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    const struct {
        const char* typed;
        int section; // where the click falls in "Feb 28, 2026" and "Mar 31, 2026"
    } cases[] = {{"next Tuesday", 1}, {"TBD", 4}, {"End of May", 9}};
    const QString title = reportTitle();
    for (const bool typingIntoFrom : {true, false}) {
        DateField* field = typingIntoFrom ? from() : to();
        DateField* other = typingIntoFrom ? to() : from();
        QLineEdit* text = field->findChild<QLineEdit*>();
        const QString shown = field->text();
        for (const auto& c : cases) {
            for (const bool leaving : {false, true}) {
                const std::string label = std::string(typingIntoFrom ? "From " : "To ") + c.typed +
                                          (leaving ? " leaving" : " with Return");
                text->setCursorPosition(c.section);
                // The click goes 2 pixels right of the cursor rectangle's centre at that position.
                const QPoint at =
                    text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(2, 0);
                QTest::mouseClick(text, Qt::LeftButton, {}, at);
                // Types like a keyboard, with Shift pressed alone before each capital.
                testing::typeAsAKeyboardDoes(field, QString::fromUtf8(c.typed));
                if (leaving)
                    QTest::mouseClick(other->findChild<QLineEdit*>(), Qt::LeftButton);
                else
                    QTest::keyClick(field, Qt::Key_Return);
                // The tooltip quotes the typed text and the date the field keeps.
                EXPECT_EQ(text->toolTip(), QStringLiteral("“%1” is not a date, so the field keeps %2.")
                                               .arg(QString::fromUtf8(c.typed), shown))
                    << label;
                EXPECT_EQ(field->text(), shown) << label;
                EXPECT_EQ(reportTitle(), title) << label;
            }
        }
    }
}

// Under a locale with its own digits the table writes its counts, quantities and percentages in them, as it
// writes the money; the CSV file and the print keep the texts they always had.
TEST_F(ReportsViewTest, TheTableWritesFiguresInTheLocalesDigitsWhileTheExportKeepsItsTexts) {
    addOrder("A", utcAt(QDate(2026, 3, 10), QTime(15, 45)), "20", "5");
    addOrder("B", utcAt(QDate(2026, 3, 20), QTime(12, 0)), "30", "7.5", OrderStatus::cancelled);
    addMaterial("Vinyl", "7.5", "2", "6");
    // Egyptian Arabic writes Eastern Arabic digits; the screen is reopened so it is built under
    // this locale.
    const testing::ScopedDefaultLocale arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    open();
    const struct {
        const char* kind;
        const char* shown;
        std::array<const char*, 3> exported; // label, value, detail
    } cases[] = {
        {"Sales by Customer Type", "Unknown | $٥٠٫٠٠ | ٢ orders", {"Unknown", "$٥٠٫٠٠", "2 orders"}},
        {"Order Cancellation Rate",
         "Cancellation Rate | ٥٠٪؜ | ١ of ٢ orders cancelled.",
         {"Cancellation Rate", "50%", "1 of 2 orders cancelled."}},
        {"Low-Stock Inventory",
         "Vinyl | ٥٫٥ | Reorder point ٦, reorder quantity ٠",
         {"Vinyl", "5.5", "Reorder point 6, reorder quantity 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        kindPicker()->setCurrentText(QString::fromUtf8(c.kind));
        // The table writes the locale's digits, separators and percent sign.
        EXPECT_EQ(tableRows(), QStringList{QString::fromUtf8(c.shown)});
        const auto [label, value, detail] = c.exported;
        env.desktop().saveDialog.answer = folder.filePath(QStringLiteral("report.csv"));
        button("Export CSV")->click();
        QFile saved(*env.desktop().saveDialog.answer);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // The CSV keeps ASCII figures: 1 of 2 orders cancelled gives 50%, and Vinyl's 7.5 on hand
        // less 2 reserved gives 5.5.
        EXPECT_EQ(QString::fromUtf8(saved.readAll()),
                  QStringLiteral("label,value,detail\n\"%1\",\"%2\",\"%3\"")
                      .arg(QString::fromUtf8(label), QString::fromUtf8(value), QString::fromUtf8(detail)));
        button("Print View")->click();
        EXPECT_TRUE(env.desktop().printer.jobs.back().text.endsWith(
            QStringLiteral("\n\n%1: %2\n%3")
                .arg(QString::fromUtf8(label), QString::fromUtf8(value), QString::fromUtf8(detail))));
    }
}

TEST_F(ReportsViewTest, AFailedExportNamesThePathAndTheReason) {
    // The folder does not exist, so the save fails and no file appears.
    env.desktop().saveDialog.answer =
        folder.filePath(QStringLiteral("no-such-folder/Monthly-Sales-report.csv"));
    NextMessageBox box;
    button("Export CSV")->click();
    EXPECT_TRUE(box.shown());
    EXPECT_TRUE(status().startsWith("Export failed: ")) << status().toStdString();
    EXPECT_TRUE(status().contains(*env.desktop().saveDialog.answer)) << status().toStdString();
    EXPECT_FALSE(QFile::exists(*env.desktop().saveDialog.answer));
}

TEST_F(ReportsViewTest, RedrawsWhenTheStoreChanges) {
    kindPicker()->setCurrentText(QStringLiteral("Low-Stock Inventory"));
    addMaterial("Vinyl", "2", "0", "5");
    // Vinyl's 2 on hand is below its reorder point of 5, so the Low Stock card and the table
    // follow the insert without reopening.
    EXPECT_EQ(cards().back().second, "1");
    EXPECT_EQ(badge()->text(), "1 rows");
    EXPECT_TRUE(tableRows().value(0).startsWith("Vinyl | "));
    // openedAt is the range's end, so this order counts.
    addOrder("A", openedAt, "12.5", "2");
    EXPECT_EQ(cards()[0].second, "1") << "an order at the end of the range is inside it";
    EXPECT_EQ(cards()[1].second, "$12.50");
}

TEST(ReportTableModelTest, HoldsTheRowsInOrderWithTheValueToTheRight) {
    ReportTableModel model;
    FatalModelTester tester(&model);
    // Identical rows are both kept, in order.
    model.setRows(
        {{"Mugs", "$40.00", "Product category revenue"}, {"Mugs", "$40.00", "Product category revenue"}});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(ReportTableModel::detail, Qt::Horizontal).toString(), "Detail");
    EXPECT_EQ(model.index(1, ReportTableModel::value).data().toString(), "$40.00");
    // The value column is right-aligned and the detail column carries its text as a tooltip.
    EXPECT_TRUE(model.index(0, ReportTableModel::value).data(Qt::TextAlignmentRole).value<int>() &
                Qt::AlignRight);
    EXPECT_EQ(model.index(0, ReportTableModel::detail).data(Qt::ToolTipRole).toString(),
              "Product category revenue");
    // Empty rows leave an empty model.
    model.setRows({});
    EXPECT_EQ(model.rowCount(), 0);
}

// In a 1024 x 700 window and at 150 % on a 1920 x 1080 screen the buttons, pickers, badge, cards and rows
// can all be reached.
TEST_F(ReportsViewTest, EveryControlAndFigureCanBeReachedInSmallWindows) {
    // An order two days before openedAt puts a row in the table.
    addOrder("A", openedAt.addDays(-2), "12.5", "2");
    const struct {
        const char* label;
        QSize size;
        bool largerFont;
    } windows[] = {
        {"1024 x 700", QSize(790, 640), false},
        {"1920 x 1080 at 150 %", QSize(1040, 650), true},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.label);
        std::optional<testing::LargerFont> font;
        if (window.largerFont) {
            font.emplace();
        }
        open(window.size);
        for (const QWidget* control :
             {static_cast<QWidget*>(button("Export CSV")), static_cast<QWidget*>(button("Print View")),
              static_cast<QWidget*>(kindPicker()), static_cast<QWidget*>(from()), static_cast<QWidget*>(to()),
              static_cast<QWidget*>(badge()), static_cast<QWidget*>(table())}) {
            EXPECT_TRUE(testing::reachable(control, view.get())) << control->metaObject()->className();
        }
        for (const MetricCard* card : view->findChildren<MetricCard*>()) {
            EXPECT_TRUE(testing::reachable(card, view.get())) << card->title().toStdString();
            // The value label gets at least its minimum width, so the figure is not cut.
            EXPECT_GE(card->valueLabel()->width(), card->valueLabel()->minimumSizeHint().width());
        }
        // The table keeps at least 340 points of height even in the small window.
        EXPECT_GE(table()->height(), 340);
    }
}

} // namespace
} // namespace tallowmere
