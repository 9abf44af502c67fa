/*
 * Tests three shared view pieces apart from any real screen: the confirmDestructive message box,
 * ScreenRefresh's watching of store changes, and EditorSheet's fit to the screen and its save
 * flow. Each confirmation case builds a fresh shown host widget, answers the box in one way, then
 * settles deferred events before counting calls to the destroy callback. ScreenRefresh is driven
 * through a TemporaryStore's context while the watched widget is shown and hidden. EditorSheet is
 * exercised through TallSheet, a subclass whose submit refuses an empty name.
 */
#include "ProductsAndInventoryTestSupport.h"
#include "models/Customer.h"
#include "models/Product.h"
#include "store/StoreTestSupport.h"
#include "views/Confirmation.h"
#include "views/EditorFields.h"
#include "views/EditorSheet.h"
#include "views/ScreenRefresh.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

// ---- confirmDestructive

struct ConfirmationCase {
    // Printed with every failure, since all cases run in one loop.
    const char* label;
    // What the owner does in the open box: returns the key pressed or the button clicked.
    std::function<void(QMessageBox&)> answer;
    // Whether this answer must run the destroy callback exactly once.
    bool destroys;
};

TEST(ConfirmDestructive, OnlyTheDestructiveButtonDestroys) {
    const ConfirmationCase cases[] = {
        {"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
        {"Return while the destructive button has the focus",
         [](QMessageBox& box) {
             // Focus is moved to the destructive button first; even then, Return must not destroy.
             QAbstractButton* destroy = buttonNamed(&box, QStringLiteral("Delete Thing"));
             destroy->setFocus();
             QTest::keyClick(destroy, Qt::Key_Return);
         },
         false},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"Cancel", [](QMessageBox& box) { click(&box, QStringLiteral("Cancel")); }, false},
        {"the destructive button", [](QMessageBox& box) { click(&box, QStringLiteral("Delete Thing")); },
         true},
    };
    for (const ConfirmationCase& c : cases) {
        QWidget screen;
        screen.show();
        int destroyed = 0;
        // The callback runs only on confirmation, and the counter records how often.
        QMessageBox* box = confirmDestructive(&screen,
                                              {QStringLiteral("Delete this thing?"),
                                               QStringLiteral("It goes."), QStringLiteral("Delete Thing")},
                                              [&] { ++destroyed; });
        ASSERT_TRUE(box->isVisible()) << c.label;
        // Cancel is the default button, so Return with no other focus answers no.
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel)) << c.label;
        c.answer(*box);
        // Lets the box close and be deleted; the last check needs it gone from the host's
        // children.
        settle();
        EXPECT_EQ(destroyed, c.destroys ? 1 : 0) << c.label;
        EXPECT_EQ(screen.findChild<QMessageBox*>(), nullptr) << c.label << ": the box is gone once answered";
    }
}

TEST(ConfirmDestructive, ShowsItsTextsAsTyped) {
    QWidget screen;
    screen.show();
    QMessageBox* box =
        confirmDestructive(&screen,
                           {QStringLiteral("Delete <i>this</i>?"), QStringLiteral("<b>Bold</b> & co goes."),
                            QStringLiteral("Delete")},
                           [] {});
    // Tags and an ampersand must come back unchanged, and every non-empty label must be plain
    // text, so markup in the texts shows literally.
    EXPECT_EQ(box->text(), "Delete <i>this</i>?");
    EXPECT_EQ(box->informativeText(), "<b>Bold</b> & co goes.");
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        }
    }
    // Rejecting closes the box without calling the callback, then settle removes it before the
    // host is destroyed.
    box->reject();
    settle();
}

// ---- ScreenRefresh

TEST(ScreenRefresh, RefreshesForShownTypesAndWaitsWhileHidden) {
    TemporaryStore store;
    QWidget screen;
    int refreshes = 0;
    // The watch is set up while the widget is still hidden, and only Customer changes are to
    // count.
    ScreenRefresh::watch<Customer>(&screen, store.context(), [&] { ++refreshes; });
    screen.show();

    Product product;
    product.name = QStringLiteral("Mug");
    store.context().insert(std::move(product));
    EXPECT_EQ(refreshes, 0) << "a type the screen does not show";

    Customer ann;
    ann.name = QStringLiteral("Ann");
    Customer* inserted = store.context().insert(std::move(ann));
    EXPECT_EQ(refreshes, 1) << "visible: at once";

    screen.hide();
    // Two changes while hidden must lead to one refresh when shown again, not one per change.
    store.context().modify(inserted, [](Customer& c) { c.name = QStringLiteral("Anne"); });
    store.context().modify(inserted, [](Customer& c) { c.notes = QStringLiteral("VIP"); });
    EXPECT_EQ(refreshes, 1) << "hidden: only marked stale";

    screen.show();
    EXPECT_EQ(refreshes, 2) << "shown again: one refresh";
    screen.hide();
    screen.show();
    EXPECT_EQ(refreshes, 2) << "nothing changed while hidden";
}

// ---- EditorSheet

// A sheet taller than any screen, as the longest editors are at a large text scale.
class TallSheet : public EditorSheet {
public:
    // The requested 5000-point height is beyond any screen, so the sheet must shrink to the
    // available geometry and scroll its form.
    TallSheet() : EditorSheet(QStringLiteral("Tall"), QSize(500, 5000), nullptr) {
        QFormLayout* form = nullptr;
        // formSection hands back the section's form layout through its reference argument, and the
        // rows are added to that layout.
        QGroupBox* section = formSection(QStringLiteral("Section"), form);
        // Sixty plain fields put the Name field far down the form.
        for (int row = 0; row < 60; ++row) {
            form->addRow(QStringLiteral("Field %1").arg(row), new QLineEdit);
        }
        m_name = new QLineEdit;
        form->addRow(QStringLiteral("Name"), m_name);
        addSection(section);
    }
    int saves = 0;

protected:
    // Refuses with a message and returns false when Name is empty; otherwise counts a save and
    // returns true, after which the sheet is expected to close.
    bool submit() override {
        if (m_name->text().isEmpty()) {
            refuse(QStringLiteral("Enter a name."));
            return false;
        }
        ++saves;
        return true;
    }

private:
    QLineEdit* m_name;
};

TEST(EditorSheet, FitsTheScreenWithItsButtonsInView) {
    TallSheet sheet;
    sheet.show();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(sheet.height(), available.height());
    EXPECT_LE(sheet.width(), available.width());
    QAbstractButton* save = buttonNamed(&sheet, QStringLiteral("Save"));
    ASSERT_NE(save, nullptr);
    // Save's rectangle, mapped into the sheet, must lie wholly inside it, so the buttons stay in
    // view outside the scrolling form.
    EXPECT_TRUE(sheet.rect().contains(QRect(save->mapTo(&sheet, QPoint(0, 0)), save->size())));
    auto* scroll = sheet.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // A positive maximum shows the form is taller than its viewport.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the form scrolls inside the sheet";
}

TEST(EditorSheet, ReturnSavesAndARefusalKeepsWhatWasTyped) {
    TallSheet sheet;
    sheet.show();
    auto* other = formField(&sheet, QStringLiteral("Field 3"));
    typeInto(other, QStringLiteral("kept"));
    // Return in any field attempts a save; the refusal keeps the sheet open and what was typed.
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(validationText(&sheet), "Enter a name.");
    EXPECT_EQ(qobject_cast<QLineEdit*>(other)->text(), "kept");
    EXPECT_EQ(sheet.saves, 0);

    typeInto(&sheet, QStringLiteral("Name"), QStringLiteral("Ann"));
    QTest::keyClick(formField(&sheet, QStringLiteral("Name")), Qt::Key_Return);
    EXPECT_EQ(sheet.saves, 1);
    // After a successful submit the sheet hides.
    EXPECT_FALSE(sheet.isVisible());
}

} // namespace
} // namespace tallowmere
