/*
 * Tests the supplier screen, which groups inventory materials by their supplier into cards that
 * show each supplier's name, material count and inventory value, plus a badge with the supplier
 * count. Materials go straight into the environment's model context, and the view is expected to
 * redraw with no further call. cards reads the list's model rather than the painted widgets, so it
 * checks the figures and their order, while the layout test checks that card geometry fits narrow
 * windows and larger text. The last test feeds rows to the list model directly.
 */
#include "views/suppliers/SuppliersView.h"

#include "DecimalText.h"
#include "models/InventoryMaterial.h"
#include "views/FatalModelTester.h"
#include "views/Reachable.h"
#include "views/TestScreenEnvironment.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"
#include "views/suppliers/SupplierListModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListView>

#include <memory>
#include <optional>

namespace tallowmere {
namespace {

using testing::dec;

class SuppliersViewTest : public ::testing::Test {
protected:
    void open(QSize size = QSize(900, 700)) {
        view = std::make_unique<SuppliersView>(env.environment());
        view->resize(size);
        view->show();
        // Processes pending events so layout and visibility have settled before anything is
        // checked.
        QApplication::processEvents();
    }

    // Each material is inserted into the context at once; the supplier text is used as given, so
    // an empty string yields the unassigned group.
    void addMaterial(const char* supplier, const char* onHand, const char* cost) {
        InventoryMaterial material;
        material.name = QStringLiteral("Material");
        material.supplier = QString::fromUtf8(supplier);
        material.quantityOnHand = dec(onHand);
        material.averageUnitCost = dec(cost);
        env.context().insert(std::move(material));
    }

    QListView* list() const { return view->findChild<QListView*>(QStringLiteral("supplierList")); }
    StatusBadge* badge() const { return view->findChild<StatusBadge*>(); }
    EmptyStateView* emptyState() const { return view->findChild<EmptyStateView*>(); }

    QStringList cards() const {
        QStringList shown;
        const QAbstractItemModel* model = list()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            shown << index.data().toString() + " | " +
                         index.data(SupplierListModel::materialCountRole).toString() + " | " +
                         index.data(SupplierListModel::inventoryValueRole).toString();
        }
        return shown;
    }

    TestScreenEnvironment env;
    std::unique_ptr<SuppliersView> view;
};

TEST_F(SuppliersViewTest, WithoutMaterialsTheBadgeReadsZeroAndTheEmptyStateShows) {
    open();
    EXPECT_EQ(badge()->text(), "0 suppliers");
    EXPECT_EQ(badge()->color(), namedColor(NamedColor::blue));
    EXPECT_TRUE(emptyState()->isVisible());
    EXPECT_EQ(emptyState()->title(), "No suppliers yet");
    EXPECT_FALSE(list()->isVisible());
}

TEST_F(SuppliersViewTest, ShowsOneCardPerSupplierAndRedrawsWhenAMaterialChanges) {
    open();
    // An empty supplier groups under "Unassigned Supplier"; its value is 3 on hand at 2 each,
    // which is $6.00.
    addMaterial("", "3", "2");
    EXPECT_EQ(badge()->text(), "1 suppliers");
    EXPECT_FALSE(emptyState()->isVisible());
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(cards(), QStringList{"Unassigned Supplier | 1 | $6.00"});

    addMaterial("craft depot", "12", "6.75");
    addMaterial("Acme", "0", "99");
    // craft depot sums to 12 × 6.75 + 1 × 0.005 = 81.005, shown as $81.00; Acme has 0 on hand, so
    // its value is $0.00.
    addMaterial("craft depot", "1", "0.005");
    EXPECT_EQ(badge()->text(), "3 suppliers");
    // Lowercase craft depot comes before Unassigned Supplier, so the order is not a plain
    // code-point sort.
    EXPECT_EQ(cards(), (QStringList{"Acme | 1 | $0.00", "craft depot | 2 | $81.00",
                                    "Unassigned Supplier | 1 | $6.00"}));
}

TEST_F(SuppliersViewTest, CardsFitNarrowWindowsAndLargerTextWithLongNames) {
    // A 300-character supplier name and large figures push the card text as wide as it can get.
    addMaterial(std::string(300, 'W').c_str(), "123456789", "12345.67");
    addMaterial("Acme", "1", "1");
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
        // The larger font lives only for one pass of the loop, so the next window starts from the
        // normal font.
        std::optional<testing::LargerFont> font;
        if (window.largerFont) {
            font.emplace();
        }
        open(window.size);
        EXPECT_TRUE(testing::reachable(badge(), view.get()));
        EXPECT_TRUE(testing::reachable(list(), view.get()));
        EXPECT_LE(list()->contentsRect().width(), view->width()) << "no card is wider than the window";
        for (int row = 0; row < 2; ++row) {
            const QRect card = list()->visualRect(list()->model()->index(row, 0));
            EXPECT_LE(card.right(), list()->viewport()->width()) << row;
            // An empty option and index give the delegate's base height, the floor for every card.
            EXPECT_GE(card.height(), list()->itemDelegate()->sizeHint({}, {}).height()) << row;
        }
        // Painting the viewport into an image must yield a picture.
        EXPECT_FALSE(list()->viewport()->grab().toImage().isNull());
    }
}

TEST(SupplierListModelTest, GivesEachCardItsCountAndValue) {
    SupplierListModel model;
    // The tester is attached before setRows so it observes the model's reset.
    FatalModelTester tester(&model);
    // Receives the raw value 81.005 and must show it as $81.00 in both the value role and the
    // accessible text.
    model.setRows({{QStringLiteral("Acme"), 2, dec("81.005")}});
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex card = model.index(0);
    EXPECT_EQ(card.data().toString(), "Acme");
    EXPECT_EQ(card.data(SupplierListModel::materialCountRole).toString(), "2");
    EXPECT_EQ(card.data(SupplierListModel::inventoryValueRole).toString(), "$81.00");
    EXPECT_EQ(card.data(Qt::AccessibleTextRole).toString(), "Acme, 2 materials, inventory value $81.00");
}

} // namespace
} // namespace tallowmere
