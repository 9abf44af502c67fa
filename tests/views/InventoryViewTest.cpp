/*
 * Exercises InventoryView on a TestScreenEnvironment. Materials are inserted straight into the
 * model context, and the view is built afterwards by show(). The fixture's readers then collect
 * what a user would see: the material table columns, the metric card figures, the reorder
 * watchlist rows, the status line, and whether the selection buttons are enabled. Every reader
 * dereferences m_view, so show() must run before any of them. Tests act through the search field,
 * Ctrl-clicks on rows, toolbar buttons and the dialogs those buttons open.
 */
#include "views/inventory/InventoryView.h"

#include "ProductsAndInventoryTestSupport.h"
#include "models/InventoryMaterial.h"
#include "store/ModelContext.h"
#include "store/StoreTestSupport.h"
#include "views/FatalModelTester.h"
#include "views/TestScreenEnvironment.h"
#include "views/inventory/InventoryMaterialEditorView.h"
#include "views/shared/Labels.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include "views/shared/MetricCard.h"
#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

// Fields are in the positional order the tests pass them in: name, category, on hand, reserved,
// reorder point, colour, supplier, location, unit cost, reorder quantity. Omitted trailing fields
// take these defaults.
struct MaterialRow {
    const char* name;
    const char* category = "Adhesive Vinyl";
    const char* onHand = "10";
    const char* reserved = "0";
    const char* reorderPoint = "0";
    const char* color = "";
    const char* supplier = "";
    const char* location = "";
    const char* unitCost = "0";
    const char* reorderQuantity = "0";
};

class InventoryViewTest : public ::testing::Test {
protected:
    ModelContext& context() { return m_environment.context(); }

    // A fresh id is made for each material. Fields MaterialRow lacks, such as unit, notes and
    // dates, keep InventoryMaterial's defaults. The returned pointer is owned by the context.
    InventoryMaterial* addMaterial(const MaterialRow& row) {
        InventoryMaterial material;
        material.id = QUuid::createUuid();
        material.name = QString::fromUtf8(row.name);
        material.categoryRawValue = QString::fromUtf8(row.category);
        material.quantityOnHand = dec(row.onHand);
        material.quantityReserved = dec(row.reserved);
        material.reorderPoint = dec(row.reorderPoint);
        material.color = QString::fromUtf8(row.color);
        material.supplier = QString::fromUtf8(row.supplier);
        material.storageLocation = QString::fromUtf8(row.location);
        material.averageUnitCost = dec(row.unitCost);
        material.reorderQuantity = dec(row.reorderQuantity);
        return context().insert(std::move(material));
    }

    // Each call builds a new view, and replacing m_view destroys any earlier one.
    InventoryView& show() {
        m_view = std::make_unique<InventoryView>(m_environment.environment());
        m_view->resize(1300, 900);
        m_view->show();
        return *m_view;
    }

    QTableView* table() { return m_view->findChild<QTableView*>(QStringLiteral("materialTable")); }

    QStringList column(int column) { return columnTexts(table(), column); }

    // The first QLineEdit in the view is taken as the search field. Clearing it before typing
    // makes each call replace the previous search; an empty text just clears it.
    void search(const QString& text) {
        auto* field = m_view->findChild<QLineEdit*>();
        field->clear();
        QTest::keyClicks(field, text);
    }

    void selectRows(const QStringList& names) { ctrlClickRows(table(), names); }

    // One "Title: value" string is produced per MetricCard, in findChildren order. The tests
    // depend on the order Materials, Low Stock, Inventory Value, Reserved Units.
    QStringList figures() {
        QStringList values;
        for (MetricCard* card : m_view->findChildren<MetricCard*>()) {
            values << card->title() + QStringLiteral(": ") + card->value();
        }
        return values;
    }

    // The watchlist rows as their label texts joined by " | ".
    QStringList watchlist() {
        QStringList rows;
        auto* panel = m_view->findChild<QWidget*>(QStringLiteral("reorderWatchlist"));
        // A hidden panel reads as no rows, which is how the empty store's test sees an empty
        // watchlist.
        if (!panel->isVisible()) {
            return rows;
        }
        // Each direct child of the panel is one row, and all the label texts found under it are
        // joined.
        for (QWidget* row : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            QStringList texts;
            for (QWidget* text : row->findChildren<QWidget*>()) {
                if (auto* label = qobject_cast<QLabel*>(text)) {
                    texts << label->text();
                } else if (auto* elided = qobject_cast<ElidedLabel*>(text)) {
                    texts << elided->text();
                }
            }
            // A child that holds no label text adds no row.
            if (!texts.isEmpty()) {
                rows << texts.join(QStringLiteral(" | "));
            }
        }
        return rows;
    }

    QString statusLine() {
        auto* status = m_view->findChild<QLabel*>(QStringLiteral("statusLine"));
        // A hidden status line reads as an empty string, so "nothing reported" and "never shown"
        // compare the same.
        return status->isVisible() ? status->text() : QString();
    }

    // Edit, Adjust and Delete must always agree. A mismatch fails the test here, and the shared
    // state is returned.
    bool selectionActionsEnabled() {
        const bool edit = buttonNamed(m_view.get(), QStringLiteral("Edit"))->isEnabled();
        const bool adjust = buttonNamed(m_view.get(), QStringLiteral("Adjust"))->isEnabled();
        const bool remove = buttonNamed(m_view.get(), QStringLiteral("Delete"))->isEnabled();
        EXPECT_EQ(edit, adjust);
        EXPECT_EQ(edit, remove);
        return edit;
    }

    TestScreenEnvironment m_environment;
    std::unique_ptr<InventoryView> m_view;
};

TEST_F(InventoryViewTest, EmptyStoreShowsPlaceholderZeroFiguresAndOnlyAddMaterial) {
    show();
    // With no materials, only the placeholder shows, the four cards read zero, and only Add
    // Material can be pressed.
    EXPECT_EQ(shownPlaceholders(m_view.get()), QStringList{"No inventory yet"});
    EXPECT_EQ(figures(),
              (QStringList{"Materials: 0", "Low Stock: 0", "Inventory Value: $0.00", "Reserved Units: 0"}));
    EXPECT_EQ(watchlist(), QStringList());
    EXPECT_EQ(statusLine(), "");
    EXPECT_FALSE(selectionActionsEnabled());
    EXPECT_TRUE(buttonNamed(m_view.get(), QStringLiteral("Add Material"))->isEnabled());
}

TEST_F(InventoryViewTest, SearchLooksAtNameCategoryColorSupplierAndLocation) {
    addMaterial({"Gloss vinyl", "Adhesive Vinyl", "10", "0", "0", "Red", "Cricut Co", "Shelf A"});
    // "Retired" is not a known category, so it is shown and searched as "Other", as the "other"
    // case below expects.
    addMaterial({"Mug blank", "Retired", "10", "0", "0", "", "", ""});
    addMaterial({"Tape", "Transfer Tape", "10", "0", "0", "Clear", "Oracal", "Drawer"});
    show();
    const struct {
        const char* searchText;
        QStringList expected;
    } cases[] = {
        {"", {"Gloss vinyl", "Mug blank", "Tape"}},
        {"VINYL", {"Gloss vinyl"}},
        {"other", {"Mug blank"}}, // an unknown category reads as Other
        {"clear", {"Tape"}},
        {"cricut", {"Gloss vinyl"}},
        {"drawer", {"Tape"}},
        {" ", {"Gloss vinyl", "Mug blank", "Tape"}},
        {"nowhere", {}},
    };
    // Matching ignores case, and a search of only a space shows every row. A search that matches
    // nothing brings back the placeholder. The Materials card always counts all three, whatever
    // the search.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.searchText);
        search(QString::fromUtf8(c.searchText));
        EXPECT_EQ(column(0), c.expected);
        EXPECT_EQ(shownPlaceholders(m_view.get()).contains(QStringLiteral("No inventory yet")),
                  c.expected.isEmpty());
        EXPECT_EQ(figures().front(), "Materials: 3");
    }
}

TEST_F(InventoryViewTest, TableCellsShowShortNumbersMoneyDashesAndStock) {
    // The trailing "1.10" is the unit cost. Positions 6 to 8 (colour, supplier, location) are left
    // empty.
    addMaterial({"Gloss vinyl", "Mystery", "2.5000", "0.5", "2", "", "", "", "1.10"});
    addMaterial({"Paper", "Cardstock", "3", "0", "2", "White", "", "Bin 4", "0.333"});
    show();
    // The tester is attached before the searches, so the model's row changes while filtering are
    // all checked.
    FatalModelTester tester(table()->model());
    search(QStringLiteral("paper"));
    search(QString());
    EXPECT_EQ(table()->model()->headerData(8, Qt::Horizontal).toString(), "Stock");
    // "Mystery" is an unknown category, so it shows as "Other", and the empty colour shows as "-".
    EXPECT_EQ(column(1), (QStringList{"Other", "Cardstock"}));
    EXPECT_EQ(column(2), (QStringList{"-", "White"}));
    // "2.5000" is shown as "2.5", without trailing zeros.
    EXPECT_EQ(column(3), (QStringList{"2.5", "3"}));
    // Column 5 is on hand minus reserved: 2.5 − 0.5 = 2 for the vinyl, and 3 − 0 = 3 for the
    // paper.
    EXPECT_EQ(column(5), (QStringList{"2", "3"}));
    // Column 6 is on hand times unit cost: 2.5 × 1.10 = $2.75, and 3 × 0.333 = 0.999, shown as
    // $1.00.
    EXPECT_EQ(column(6), (QStringList{"$2.75", "$1.00"}));
    EXPECT_EQ(column(7), (QStringList{"-", "Bin 4"}));
    // The vinyl's 2 available is at its reorder point of 2 and counts as low. The paper's 3 is
    // above it and reads OK.
    EXPECT_EQ(column(8), (QStringList{"Low Stock", "OK"}));
    EXPECT_EQ(figures(),
              (QStringList{"Materials: 2", "Low Stock: 1", "Inventory Value: $3.75", "Reserved Units: 0.5"}));
}

TEST_F(InventoryViewTest, WatchlistListsTheFirstSixLowMaterialsByNameAndTheFigureCountsAll) {
    const char* names[] = {"hemp", "Gauze", "felt", "Eyelets", "dowels", "cherry", "Banana", "apple"};
    // Each of these has 5 on hand and 1 reserved, so 4 are available against a reorder point of 4.
    // All eight are low, and each has a reorder quantity of 12.50.
    for (const char* name : names) {
        addMaterial({name, "Tools", "5", "1", "4", "", "", "", "0", "12.50"});
    }
    // Zinc has 5 − 2 = 3 available against a reorder point of 3, so it is low too. Its supplier is
    // set afterwards through modify.
    InventoryMaterial* zinc = addMaterial({"Zinc", "Tools", "5", "2", "3"});
    context().modify(zinc, [](InventoryMaterial& m) { m.supplier = QStringLiteral("Metals Ltd"); });
    addMaterial({"Yarn", "Tools", "5", "0", "4"}); // one above its reorder point
    show();
    // Eight materials plus Zinc make 9 low. Yarn is not counted.
    EXPECT_EQ(figures()[1], "Low Stock: 9");
    // Only six rows appear, ordered by name without regard to case. Gauze, hemp and Zinc fall off
    // the end. An empty supplier reads "No supplier", and 12.50 is shown as "Buy 12.5".
    EXPECT_EQ(watchlist(), (QStringList{
                               "apple | 4 available, reorder at 4 | No supplier | Buy 12.5",
                               "Banana | 4 available, reorder at 4 | No supplier | Buy 12.5",
                               "cherry | 4 available, reorder at 4 | No supplier | Buy 12.5",
                               "dowels | 4 available, reorder at 4 | No supplier | Buy 12.5",
                               "Eyelets | 4 available, reorder at 4 | No supplier | Buy 12.5",
                               "felt | 4 available, reorder at 4 | No supplier | Buy 12.5",
                           }));
    search(QStringLiteral("zinc"));
    EXPECT_EQ(watchlist().size(), 6); // the watchlist ignores the search
    // The table does follow the search, and Zinc shows as Low Stock there.
    EXPECT_EQ(column(8), QStringList{"Low Stock"});
}

// Hiding a selected row by searching does not clear the selection. The actions stay enabled and
// selectedMaterial still returns the hidden row.
TEST_F(InventoryViewTest, SelectionSurvivesASearchThatHidesIt) {
    addMaterial({"Gloss vinyl"});
    addMaterial({"Matte vinyl"});
    addMaterial({"Tape", "Transfer Tape"});
    show();
    EXPECT_FALSE(selectionActionsEnabled());
    selectRows({"Tape"});
    EXPECT_TRUE(selectionActionsEnabled());

    search(QStringLiteral("vinyl"));
    EXPECT_EQ(column(0), (QStringList{"Gloss vinyl", "Matte vinyl"}));
    EXPECT_TRUE(selectionActionsEnabled());
    EXPECT_EQ(m_view->selectedMaterial()->name, "Tape");

    selectRows({"Matte vinyl"}); // a shown row goes before the hidden one
    EXPECT_EQ(m_view->selectedMaterial()->name, "Matte vinyl");
    search(QString());
    // With the search cleared, both the hidden selection and the later Ctrl-click are still
    // selected.
    EXPECT_EQ(table()->selectionModel()->selectedRows().size(), 2);
}

TEST_F(InventoryViewTest, DeleteAsksFirstAndReportsInTheStatusLine) {
    addMaterial({"Gloss vinyl"});
    addMaterial({"Tape"});
    show();
    selectRows({"Gloss vinyl"});

    click(m_view.get(), QStringLiteral("Delete"));
    QMessageBox* confirmation = openDialog<QMessageBox>(m_view.get());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->text(), "Delete this material?");
    EXPECT_EQ(confirmation->informativeText(), "Gloss vinyl will be permanently removed from inventory.");
    // Cancel leaves both materials and the status line untouched.
    click(confirmation, QStringLiteral("Cancel"));
    settle();
    EXPECT_EQ(context().count<InventoryMaterial>(), 2u);
    EXPECT_EQ(statusLine(), "");

    click(m_view.get(), QStringLiteral("Delete"));
    // This time the confirm button, labelled "Delete Material", is pressed.
    click(openDialog<QMessageBox>(m_view.get()), QStringLiteral("Delete Material"));
    settle();
    EXPECT_EQ(column(0), QStringList{"Tape"});
    EXPECT_EQ(statusLine(), "Deleted Gloss vinyl.");
    // The deleted row was the only selection, so the actions turn off again.
    EXPECT_FALSE(selectionActionsEnabled());
}

// The name contains markup. Any label that shows it must use plain text format, so the tags appear
// as typed rather than being rendered.
TEST_F(InventoryViewTest, DeleteConfirmationShowsTheNameAsPlainText) {
    addMaterial({"<b>Bold</b> vinyl"});
    show();
    selectRows({"<b>Bold</b> vinyl"});
    click(m_view.get(), QStringLiteral("Delete"));
    QMessageBox* confirmation = openDialog<QMessageBox>(m_view.get());
    ASSERT_NE(confirmation, nullptr);
    for (QLabel* label : confirmation->findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("<b>"))) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    click(confirmation, QStringLiteral("Cancel"));
    settle();
}

TEST_F(InventoryViewTest, AdjustMenuOpensTheSheetAndItsMessageReachesTheStatusLine) {
    InventoryMaterial* material =
        addMaterial({"Gloss vinyl", "Adhesive Vinyl", "5", "0", "0", "", "", "", "2"});
    show();
    selectRows({"Gloss vinyl"});
    auto* adjust = static_cast<QToolButton*>(buttonNamed(m_view.get(), QStringLiteral("Adjust")));
    QStringList entries;
    for (QAction* action : adjust->menu()->actions()) {
        entries << action->text();
    }
    // The Adjust button carries a menu of these four entries, in this order. The first one,
    // Restock, is triggered below.
    EXPECT_EQ(entries, (QStringList{"Restock", "Reserve", "Deduct Used", "Release Reserve"}));

    adjust->menu()->actions().front()->trigger();
    auto* sheet = openDialog<InventoryAdjustmentView>(m_view.get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "Restock");
    typeInto(sheet, QStringLiteral("Quantity"), QStringLiteral("10"));
    click(sheet, QStringLiteral("Apply"));
    settle();
    EXPECT_EQ(statusLine(), "Restock applied to Gloss vinyl.");
    // Restocking 10 onto 5 gives 15. The average cost stays 2 when only a quantity is entered.
    EXPECT_EQ(material->quantityOnHand, Decimal(15));
    EXPECT_EQ(material->averageUnitCost, Decimal(2));
    EXPECT_EQ(column(3), QStringList{"15"});
    // The sheet's change is already saved when it closes, and its message reaches the status line.
    EXPECT_FALSE(context().hasUnsavedChanges());
}

// Edit acts on the selected material and opens the editor titled "Edit Material". Add Material
// opens it titled "Add Material", and the saved result appears in the table in name order.
TEST_F(InventoryViewTest, EditAndAddOpenTheMaterialEditor) {
    addMaterial({"Gloss vinyl"});
    show();
    selectRows({"Gloss vinyl"});
    click(m_view.get(), QStringLiteral("Edit"));
    auto* editor = openDialog<InventoryMaterialEditorView>(m_view.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Edit Material");
    click(editor, QStringLiteral("Cancel"));
    settle();

    click(m_view.get(), QStringLiteral("Add Material"));
    editor = openDialog<InventoryMaterialEditorView>(m_view.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Add Material");
    typeInto(editor, QStringLiteral("Name"), QStringLiteral("Tape"));
    click(editor, QStringLiteral("Save"));
    settle();
    EXPECT_EQ(column(0), (QStringList{"Gloss vinyl", "Tape"}));
    EXPECT_EQ(statusLine(), ""); // adding or editing leaves the status line alone
}

} // namespace
} // namespace tallowmere
