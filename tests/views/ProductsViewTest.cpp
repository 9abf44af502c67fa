/*
 * Drives the product catalogue screen through its widgets. A fixture inserts products into the
 * test model context and opens a ProductsView. It reads back the list, detail pane, placeholders
 * and dialogs by object names and visible texts. Each test seeds products with addProduct, then
 * either calls show or builds its own view or editor. It acts by typing, clicking and picking sort
 * options, then checks both the widgets and the stored products. The shared four-product catalogue
 * mixes letter case, an unknown category, empty suppliers and equal prices, so the search, sort
 * and fallback rules can each be told apart.
 */
#include "views/products/ProductsView.h"
#include "views/products/ProductListModel.h"

#include "ProductsAndInventoryTestSupport.h"
#include "models/Product.h"
#include "store/ModelContext.h"
#include "store/StoreTestSupport.h"
#include "views/Reachable.h"
#include "views/TestScreenEnvironment.h"
#include "views/products/ProductEditorView.h"
#include "views/shared/Labels.h"

#include <QComboBox>
#include <QListView>

#include <gtest/gtest.h>

#include <optional>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

// One product to seed. The defaults give 10 on hand against a reorder point of 0, so a row that
// leaves them out never reads as low stock.
struct ProductRow {
    const char* name;
    const char* category;
    const char* supplier = "";
    const char* itemNumber = "";
    const char* retail = "0";
    qint64 quantity = 10;
    qint64 reorderPoint = 0;
    const char* description = "";
};

class ProductsViewTest : public ::testing::Test {
protected:
    ModelContext& context() { return m_environment.context(); }

    // Fills every field from the row, marks the product active and inserts it through the context.
    // The returned stored product lets tests modify it later.
    Product* addProduct(const ProductRow& row) {
        Product product;
        product.id = QUuid::createUuid();
        product.name = QString::fromUtf8(row.name);
        product.categoryRawValue = QString::fromUtf8(row.category);
        product.supplier = QString::fromUtf8(row.supplier);
        product.supplierItemNumber = QString::fromUtf8(row.itemNumber);
        product.suggestedRetailPrice = dec(row.retail);
        product.currentQuantity = row.quantity;
        product.reorderPoint = row.reorderPoint;
        product.productDescription = QString::fromUtf8(row.description);
        product.isActive = true;
        return context().insert(std::move(product));
    }

    // Inserted out of name order and in mixed case. apple and cherry share a 12.50 price, Banana's
    // category is not a known one, and apple (3 of 3) and Banana (0 of 2) sit at or under their
    // reorder points.
    void addCatalogue() {
        addProduct({"cherry", "Business Signs", "Oak & Co", "OAK-1", "12.50", 6, 5});
        addProduct({"Banana", "Mystery Shelf", "", "", "45.00", 0, 2, "seasonal special"});
        addProduct({"apple", "Custom Products", "Blank Supply", "BS 77", "12.50", 3, 3});
        addProduct({"Date", "Mugs", "", "zx-9", "20", 9, 1});
    }

    // Builds the view only after seeding, so it opens on the stored products. Assigning m_view
    // destroys any earlier view.
    ProductsView& show() {
        m_view = std::make_unique<ProductsView>(m_environment.environment());
        m_view->resize(1200, 800);
        m_view->show();
        return *m_view;
    }

    QListView* list() { return m_view->findChild<QListView*>(QStringLiteral("productList")); }
    // Yields an invalid index when nothing is selected, because value(0) on an empty list returns
    // a default QModelIndex.
    QModelIndex selectedRow() { return list()->selectionModel()->selectedRows().value(0); }

    QStringList listedNames() {
        QStringList names;
        for (int row = 0; row < list()->model()->rowCount(); ++row) {
            names << list()->model()->index(row, 0).data().toString();
        }
        return names;
    }

    // Clears first, so each call searches for exactly `text`, typed key by key.
    void search(const QString& text) {
        auto* field = m_view->findChild<QLineEdit*>();
        field->clear();
        QTest::keyClicks(field, text);
    }

    void sortBy(const QString& option) {
        auto* picker = m_view->findChild<QComboBox*>(QStringLiteral("sortPicker"));
        picker->setCurrentIndex(picker->findText(option));
    }

    // Clicks the centre of the row's rectangle, so selection goes through the view's own mouse
    // handling. The row must be listed under the current search and sort.
    void selectRow(const QString& name) {
        const int row = int(listedNames().indexOf(name));
        ASSERT_GE(row, 0);
        const QModelIndex index = list()->model()->index(row, 0);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(index).center());
    }

    // The name shown at the top of the detail pane, or nothing when it shows its placeholder.
    QString detailTitle() {
        auto* detail = m_view->findChild<QWidget*>(QStringLiteral("productDetail"));
        if (!detail || !detail->isVisible()) {
            return {};
        }
        // Relies on the title being the first label found under the pane.
        return detail->findChildren<QLabel*>().front()->text();
    }

    QString detailValue(const QString& label) {
        auto* detail = m_view->findChild<QWidget*>(QStringLiteral("productDetail"));
        for (InfoRow* row : detail->findChildren<InfoRow*>()) {
            if (row->label() == label) {
                return row->value();
            }
        }
        // A marker, so that a missing row shows up in the failure instead of passing for an empty
        // value.
        return QStringLiteral("<missing>");
    }

    TestScreenEnvironment m_environment;
    std::unique_ptr<ProductsView> m_view;
};

TEST_F(ProductsViewTest, SearchKeepsProductsWhoseNameCategorySupplierOrItemNumberMatch) {
    addCatalogue();
    ProductsView& view = show();
    (void)view;
    // Matching ignores case, and every expected list stays in name order. "AN" finds apple only
    // through its supplier, and "custom" finds Banana only through the category it is read as.
    const struct {
        const char* searchText;
        QStringList expected;
    } cases[] = {
        {"", {"apple", "Banana", "cherry", "Date"}},
        {"AN", {"apple", "Banana"}},     // "Blank Supply" holds it too
        {"custom", {"apple", "Banana"}}, // an unknown category reads as Custom Products
        {"oak &", {"cherry"}},
        {"bs 77", {"apple"}},
        {"ZX", {"Date"}},
        {"business", {"cherry"}},
        {" ", {"apple", "Banana", "cherry"}}, // not trimmed: only texts holding a space
        {"seasonal", {}},                     // the description is not searched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.searchText);
        search(QString::fromUtf8(c.searchText));
        EXPECT_EQ(listedNames(), c.expected);
        // The no-match placeholder must show exactly when the filtered list is empty.
        EXPECT_EQ(shownPlaceholders(m_view.get()).contains(QStringLiteral("No matching products")),
                  c.expected.isEmpty());
    }
}

TEST_F(ProductsViewTest, SortOrdersAreStableOverTheNameOrder) {
    addCatalogue();
    show();
    // Retail Price puts 45 and 20 ahead of the two 12.50 products. Quantity runs 0, 3, 6, 9. Low
    // Stock leaves apple and Banana, the two at or under their reorder points, ahead of cherry and
    // Date. In Category, Banana and apple both read as Custom Products, and Banana coming first
    // matches the insertion order, not the name order.
    const struct {
        const char* option;
        QStringList expected;
    } cases[] = {
        {"Name", {"apple", "Banana", "cherry", "Date"}},
        {"Category", {"cherry", "Banana", "apple", "Date"}}, // ties keep the query order
        {"Retail Price", {"Banana", "Date", "apple", "cherry"}},
        {"Quantity", {"Banana", "apple", "cherry", "Date"}},
        {"Low Stock", {"apple", "Banana", "cherry", "Date"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        sortBy(QString::fromUtf8(c.option));
        EXPECT_EQ(listedNames(), c.expected);
    }
}

// In a 1024 x 700 window, and at 150 %, the header's controls stay in view and the panes scroll
// sideways rather than cutting off the detail's figures and actions.
TEST_F(ProductsViewTest, EveryActionCanBeReachedInASmallWindowAndAt150Percent) {
    addCatalogue();
    for (bool largerFont : {false, true}) {
        SCOPED_TRACE(largerFont ? "at 150 %" : "in a 1024 x 700 window");
        // The optional holds a LargerFont only during the second pass and destroys it when that
        // iteration ends, so the first pass never has one.
        std::optional<LargerFont> font;
        if (largerFont) {
            font.emplace();
        }
        auto* squeezed = new ProductsView(m_environment.environment());
        const auto window = squeezedInto(squeezed, largerFont ? QSize(1040, 650) : QSize(790, 640));
        QApplication::processEvents();
        // The header's button and search field must be wholly visible. Edit and Delete only need
        // to be reachable, since the panes may scroll sideways.
        EXPECT_TRUE(wholeInView(buttonNamed(squeezed, "Add Product")));
        EXPECT_TRUE(wholeInView(squeezed->findChild<QLineEdit*>()));
        for (const char* button : {"Edit", "Delete"}) {
            EXPECT_TRUE(reachable(buttonNamed(squeezed, button), squeezed)) << button;
        }
    }
}

TEST_F(ProductsViewTest, DetailShowsTheFirstListedProductUntilOneIsSelected) {
    addCatalogue();
    show();
    // With no selection, the detail pane follows the first listed row, so apple shows while
    // selectedRow stays invalid.
    EXPECT_EQ(detailTitle(), "apple");
    EXPECT_FALSE(selectedRow().isValid());

    // Re-sorting by price moves Banana (45.00) to the top, and the unselected detail pane follows
    // it.
    sortBy(QStringLiteral("Retail Price"));
    EXPECT_EQ(detailTitle(), "Banana");

    selectRow(QStringLiteral("cherry"));
    EXPECT_EQ(detailTitle(), "cherry");
    search(QStringLiteral("zx"));
    EXPECT_EQ(listedNames(), QStringList{"Date"});
    EXPECT_EQ(detailTitle(), "cherry"); // a hidden selection stays in the detail pane
    // Even with the list empty, the selected product stays in the pane instead of falling back to
    // a placeholder.
    search(QStringLiteral("nothing like it"));
    EXPECT_EQ(detailTitle(), "cherry");
}

TEST_F(ProductsViewTest, AChangedProductKeepsTheListWhereTheOwnerScrolledIt) {
    // Starting at 10 keeps every number at two digits, so name order matches numeric order and
    // Ornament 39 is the last row.
    for (int i = 10; i < 40; ++i) {
        addProduct({(QByteArray("Ornament ") + QByteArray::number(i)).constData(), "Ornaments"});
    }
    show();
    // Scrolling to the bottom first brings the row to be clicked into view and moves the list away
    // from its top.
    list()->scrollToBottom();
    selectRow(QStringLiteral("Ornament 39"));
    ASSERT_EQ(detailTitle(), "Ornament 39");

    Product* shown = m_view->selectedProduct();
    // Changing the stored quantity updates the list. The row must then still be selected and still
    // lie inside the viewport.
    context().modify(shown, [](Product& p) { p.currentQuantity = 2; });
    const QModelIndex selected = selectedRow();
    ASSERT_TRUE(selected.isValid());
    EXPECT_TRUE(list()->viewport()->rect().contains(list()->visualRect(selected)));
}

TEST_F(ProductsViewTest, NoMatchWithoutSelectionAsksToSelectAProduct) {
    addCatalogue();
    show();
    // Nothing is selected and nothing is listed, so there is no product to fall back on.
    search(QStringLiteral("nothing like it"));
    EXPECT_EQ(detailTitle(), "");
    EXPECT_TRUE(shownPlaceholders(m_view.get()).contains(QStringLiteral("Select a product")));
}

TEST_F(ProductsViewTest, EmptyStoreShowsThePlaceholderBesideTheControls) {
    show();
    // Only the empty-store placeholder shows, not the no-match or select-a-product ones.
    EXPECT_EQ(shownPlaceholders(m_view.get()), QStringList{"No products yet"});
    EXPECT_NE(buttonNamed(m_view.get(), QStringLiteral("Add Product")), nullptr);
}

TEST_F(ProductsViewTest, RowsAndDetailShowBadgesAndFigures) {
    Product* product = addProduct({"Mug", "Mugs", "", "", "18", 6, 5});
    context().modify(product, [](Product& p) {
        p.standardLaborMinutes = dec("12.5");
        p.defaultProfitMarginPercent = dec("62.5");
        p.blankProductCost = dec("3");
    });
    // Mug has 6 against a reorder point of 5 and shows a count. Tote has 5 against 5, so a
    // quantity equal to the reorder point already counts as low stock.
    Product* low = addProduct({"Tote", "Gift Boxes", "", "", "9", 5, 5});
    context().modify(low, [](Product& p) { p.isActive = false; });
    show();

    // Mug is row 0 and Tote is row 1 by name order.
    auto badges = [&](int row) {
        const QModelIndex index = list()->model()->index(row, 0);
        return QStringList{index.data(ProductListModel::activityBadgeRole).toString(),
                           index.data(ProductListModel::stockBadgeRole).toString()};
    };
    EXPECT_EQ(badges(0), (QStringList{"Active", "6 on hand"}));
    EXPECT_EQ(badges(1), (QStringList{"Inactive", "Low Stock"}));

    // Nothing is selected, so the pane shows Mug. Minutes and percent keep their one decimal, cost
    // gets a dollar sign and two decimals, and empty texts show as a dash.
    EXPECT_EQ(detailValue("Labor Time"), "12.5 min");
    EXPECT_EQ(detailValue("Target Margin"), "62.5%");
    EXPECT_EQ(detailValue("Blank Cost"), "$3.00");
    EXPECT_EQ(detailValue("Supplier"), "-");
    EXPECT_EQ(detailValue("Item Number"), "-");
    EXPECT_EQ(detailValue("On Hand"), "6");
}

TEST_F(ProductsViewTest, DeleteAsksFirstAndClearsTheSelection) {
    addCatalogue();
    show();
    selectRow(QStringLiteral("cherry"));

    click(m_view.get(), QStringLiteral("Delete"));
    QMessageBox* confirmation = openDialog<QMessageBox>(m_view.get());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->text(), "Delete this product?");
    EXPECT_EQ(confirmation->informativeText(),
              "Existing orders keep their product snapshots, but this catalog product will be removed.");
    // Cancel keeps all four products and leaves cherry in the detail pane.
    click(confirmation, QStringLiteral("Cancel"));
    // Processes posted events and deferred deletions, so the closed box is gone before the next
    // checks.
    settle();
    EXPECT_EQ(context().count<Product>(), 4u);
    EXPECT_EQ(detailTitle(), "cherry");

    click(m_view.get(), QStringLiteral("Delete"));
    // Confirming removes cherry and clears the selection, so the detail pane falls back to apple,
    // the first listed row.
    click(openDialog<QMessageBox>(m_view.get()), QStringLiteral("Delete Product"));
    settle();
    EXPECT_EQ(context().count<Product>(), 3u);
    EXPECT_EQ(listedNames(), (QStringList{"apple", "Banana", "Date"}));
    EXPECT_EQ(detailTitle(), "apple");
    EXPECT_FALSE(selectedRow().isValid());
}

TEST_F(ProductsViewTest, EditorRefusesABlankNameAndStoresATrimmedOne) {
    show();
    click(m_view.get(), QStringLiteral("Add Product"));
    auto* editor = openDialog<ProductEditorView>(m_view.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Add Product");

    // setText puts the newline in directly. A name made only of spaces and a newline must be
    // refused with the red validation text, and nothing is stored.
    static_cast<QLineEdit*>(formField(editor, QStringLiteral("Product name")))
        ->setText(QStringLiteral(" \n "));
    click(editor, QStringLiteral("Save"));
    EXPECT_EQ(validationText(editor), "Enter a product name before saving.");
    EXPECT_EQ(context().count<Product>(), 0u);

    static_cast<QLineEdit*>(formField(editor, QStringLiteral("Product name")))
        ->setText(QStringLiteral("  Mug\n"));
    // The supplier keeps its surrounding spaces when saved, unlike the name, which is trimmed.
    typeInto(editor, QStringLiteral("Supplier"), QStringLiteral(" Blanks "));
    // Taken just before saving, so the creation date must be no earlier than this moment.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    // Pressing Return in a field saves the sheet as the Save button does, and the sheet closes.
    QTest::keyClick(formField(editor, QStringLiteral("Supplier")), Qt::Key_Return);
    settle();
    EXPECT_EQ(openDialog<ProductEditorView>(m_view.get()), nullptr);

    ASSERT_EQ(context().count<Product>(), 1u);
    const Product& saved = *context().fetch<Product>().front();
    EXPECT_EQ(saved.name, "Mug");
    EXPECT_EQ(saved.supplier, " Blanks ");
    // Fields left untouched take the editor's defaults: Custom Products, a 60 % margin, zero price
    // and quantity, active, and no photo.
    EXPECT_EQ(saved.categoryRawValue, "Custom Products");
    EXPECT_EQ(saved.defaultProfitMarginPercent, Decimal(60));
    EXPECT_EQ(saved.suggestedRetailPrice, Decimal(0));
    EXPECT_EQ(saved.currentQuantity, 0);
    EXPECT_TRUE(saved.isActive);
    EXPECT_FALSE(saved.productPhotoBookmark.has_value());
    EXPECT_GE(saved.dateCreated, before);
    EXPECT_EQ(listedNames(), QStringList{"Mug"});
}

TEST_F(ProductsViewTest, SuggestedPricesComeFromTheCalculatorWithTypedValues) {
    // The blank cost is accepted with a dollar sign, and results come back in dollars with two
    // decimals. With only a blank cost of 10, margins of 0 and -5 both leave retail at cost, and
    // 95 gives $200.00, which is 10 / (1 - 0.95).
    const struct {
        const char* blank;
        const char* overhead;
        const char* material;
        const char* packaging;
        const char* minutes;
        const char* margin;
        const char* retail;
        const char* wholesale;
    } cases[] = {
        {"$3.00", "0.50", "1.25", "0.40", "10", "60", "$23.29", "$16.94"},
        {"0", "0", "0", "0", "0", "60", "$0.00", "$0.00"},
        {"10", "0", "0", "0", "0", "0", "$10.00", "$10.00"},
        {"10", "0", "0", "0", "0", "-5", "$10.00", "$10.00"},
        {"10", "0", "0", "0", "0", "95", "$200.00", "$18.18"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.margin);
        // A null product opens the editor in add mode. Each case builds a fresh editor, so no
        // typed value carries over.
        ProductEditorView editor(context(), systemClock(), nullptr);
        editor.show();
        typeInto(&editor, QStringLiteral("Blank-product cost"), QString::fromUtf8(c.blank));
        typeInto(&editor, QStringLiteral("Overhead allowance"), QString::fromUtf8(c.overhead));
        typeInto(&editor, QStringLiteral("Standard material cost"), QString::fromUtf8(c.material));
        typeInto(&editor, QStringLiteral("Packaging cost"), QString::fromUtf8(c.packaging));
        typeInto(&editor, QStringLiteral("Standard labor time in minutes"), QString::fromUtf8(c.minutes));
        // The margin is typed but not yet committed: the button takes it as it stands.
        auto* margin =
            static_cast<QLineEdit*>(formField(&editor, QStringLiteral("Default profit margin percent")));
        // selectAll followed by key clicks replaces the whole margin text.
        margin->selectAll();
        QTest::keyClicks(margin, QString::fromUtf8(c.margin));
        click(&editor, QStringLiteral("Calculate Suggested Retail"));
        EXPECT_EQ(
            static_cast<QLineEdit*>(formField(&editor, QStringLiteral("Suggested retail price")))->text(),
            c.retail);
        EXPECT_EQ(static_cast<QLineEdit*>(formField(&editor, QStringLiteral("Wholesale price")))->text(),
                  c.wholesale);
    }
    // Calculating only fills the price fields, and each editor closes without Save, so nothing is
    // stored.
    EXPECT_EQ(context().count<Product>(), 0u);
}

TEST_F(ProductsViewTest, EditingKeepsIdentityAndReadsAnUnknownCategoryAsCustomProducts) {
    // The product starts with a category outside the known list, a retail price of 5, a photo and
    // a fixed creation date, which the edits below are checked against.
    Product* product = addProduct({"Sign", "Retired Category", "", "", "5"});
    const QUuid id = product->id;
    context().modify(product, [](Product& p) {
        p.productPhotoBookmark = QByteArray("photo");
        p.dateCreated = utc("2025-01-01T00:00:00.000Z");
    });

    {
        ProductEditorView editor(context(), systemClock(), product);
        editor.show();
        EXPECT_EQ(editor.windowTitle(), "Edit Product");
        EXPECT_EQ(static_cast<QComboBox*>(formField(&editor, QStringLiteral("Category")))->currentText(),
                  "Custom Products");
        click(&editor, QStringLiteral("Calculate Suggested Retail"));
        click(&editor, QStringLiteral("Cancel"));
    }
    // Calculating and then cancelling leaves the stored price and raw category unchanged.
    EXPECT_EQ(product->suggestedRetailPrice, Decimal(5));
    EXPECT_EQ(product->categoryRawValue, "Retired Category");

    ProductEditorView editor(context(), systemClock(), product);
    editor.show();
    // Typed with a dollar sign and three decimals. The stored decimal keeps 7.125 without rounding
    // to cents.
    typeInto(&editor, QStringLiteral("Suggested retail price"), QStringLiteral("$7.125"));
    click(&editor, QStringLiteral("Save"));
    EXPECT_EQ(product->id, id);
    // Saving writes the category the picker showed, so the unknown raw value becomes Custom
    // Products, while the id, photo and creation date stay as they were.
    EXPECT_EQ(product->categoryRawValue, "Custom Products");
    EXPECT_EQ(product->suggestedRetailPrice.toString(), "7.125");
    EXPECT_EQ(product->productPhotoBookmark, QByteArray("photo"));
    EXPECT_EQ(product->dateCreated, utc("2025-01-01T00:00:00.000Z"));
}

} // namespace
} // namespace tallowmere
