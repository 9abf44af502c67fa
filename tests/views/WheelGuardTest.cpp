#include "views/WheelGuard.h"

#include "viewmodels/orders/OrdersTestSupport.h"
#include "views/ProductsAndInventoryTestSupport.h"
#include "views/TestScreenEnvironment.h"
#include "views/orders/OrderEditorView.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace orders_testing;

// One notch of a real mouse wheel (downwards for a negative count) over the middle of `field`,
// delivered to the widget under the pointer as the window system delivers it.
void turnWheelOver(QWidget* field, int notches) {
    QPoint position = field->rect().center();
    QWidget* target = field;
    if (QWidget* child = field->childAt(position)) {
        position = child->mapFrom(field, position);
        target = child;
    }
    QWheelEvent wheel(position, target->mapToGlobal(position), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // As Qt Test delivers its own input events: sendEvent would mark the event as not coming from
    // the window system, and such wheel events are not handed on to the parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

template <class W> W* named(QWidget* root, const QString& name) {
    for (W* widget : root->findChildren<W*>())
        if (widget->accessibleName() == name)
            return widget;
    return nullptr;
}

QString shownValue(QWidget* field) {
    if (auto* picker = qobject_cast<QComboBox*>(field))
        return picker->currentText();
    return qobject_cast<QAbstractSpinBox*>(field)->text();
}

struct WheelGuardTest : ::testing::Test {
    WheelGuard guard;
    TestScreenEnvironment env;
    ModelContext& context = env.context();
    Customer* ann = addCustomer(context, QStringLiteral("Ann"));
    Customer* bob = addCustomer(context, QStringLiteral("Bob"));
    Product* mug = addProduct(context, QStringLiteral("Mug"), true, {"15", "1", "1", "1", "1"});
    Product* sign = addProduct(context, QStringLiteral("Sign"), true, {"85", "2", "1", "0.50", "0.50"});
    BusinessSettings* settings = addSettings(context, "8", QStringLiteral("ABC"));
    OrderEditorView sheet{context, systemClock(),
                          OrderEditorInputs{nullptr, {ann, bob}, {mug, sign}, {}, settings}};

    void SetUp() override {
        testing::click(&sheet, "Add Product Line");
        testing::click(&sheet, "Add Product Line");
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        // The owner last typed a tracking number, then scrolls down the sheet.
        testing::formField(&sheet, "Shipping tracking number")->setFocus();
    }
};

// A long order editor scrolled with the wheel: the pickers, the quantity and the due date the pointer
// passes over keep their values and the sheet scrolls; a field clicked into takes the wheel.
TEST_F(WheelGuardTest, AWheelOverAnUnfocusedFieldScrollsTheSheetInstead) {
    auto* scroll = sheet.findChild<QScrollArea*>();
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const QList<QWidget*> fields = {
        testing::formField(&sheet, "Customer"),     testing::formField(&sheet, "Due date"),
        testing::formField(&sheet, "Order status"), named<QComboBox>(&sheet, "Product"),
        named<QSpinBox>(&sheet, "Quantity"),
    };
    for (QWidget* field : fields) {
        ASSERT_NE(field, nullptr);
        SCOPED_TRACE(field->metaObject()->className());
        bar->setValue(0);
        scroll->ensureWidgetVisible(field);
        const int scrolled = bar->value();
        const QString before = shownValue(field);
        turnWheelOver(field, -1);
        EXPECT_EQ(shownValue(field), before);
        EXPECT_FALSE(field->hasFocus());
        EXPECT_GT(bar->value(), scrolled);
    }

    QWidget* status = testing::formField(&sheet, "Order status");
    status->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(status->hasFocus());
    const QString before = shownValue(status);
    turnWheelOver(status, -1);
    EXPECT_NE(shownValue(status), before);
}

} // namespace
} // namespace tallowmere
