/*
 * Drives the settings screen through its widgets the way an owner would, then checks both what the
 * form shows and what lands in the model context's BusinessSettings and AIConfiguration records.
 * The fixture builds the view against a fixed clock and finds fields by their form label or
 * checkbox text. It then types, pastes or clicks into them, and most helpers that read the screen
 * first run the event loop so that forms rebuilt by the last action are found. Tests cover
 * creating defaults, editing the business form, and parsing AI number fields under different
 * locales. They also cover the AI actions, connection-mode switching, and reaching every control
 * in a cramped window.
 */
#include "views/settings/SettingsView.h"

#include "DecimalText.h"
#include "ScopedDefaultLocale.h"
#include "models/AIProjectModels.h"
#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "models/Product.h"
#include "services/OrderActions.h"
#include "services/SettingsActions.h"
#include "services/StarterData.h"
#include "views/ProductsAndInventoryTestSupport.h"
#include "views/Reachable.h"
#include "views/TestScreenEnvironment.h"
#include "views/settings/AINumberLineEdit.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/Labels.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using testing::buttonNamed;
using testing::click;
using testing::dec;
using testing::formField;
using testing::germanLocale;
using testing::ScopedDefaultLocale;

// Fixed moment used as the clock in every test except where a test creates defaults with its own
// earlier clock; updatedAt and month identifiers are compared against it, and the order number in
// one test takes its date part, 20261214, from it.
const QDateTime editTime(QDate(2026, 12, 14), QTime(9, 15), QTimeZone::utc());

// Each test gets a fresh screen environment and model context; view stays null until open() runs,
// so every helper that reaches into view must be called after it.
struct SettingsViewTest : ::testing::Test {
    TestScreenEnvironment env;
    ModelContext& context = env.context();
    std::unique_ptr<SettingsView> view;

    // The clock is set on the environment before the view is built from it; the window must become
    // active so that focus changes and key clicks reach its widgets.
    void open(QSize size = {1200, 900}) {
        env.environment().clock = fixedClock(editTime);
        view = std::make_unique<SettingsView>(env.environment());
        view->resize(size);
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }
    // Lets a form made or changed by the last action appear, as the next turn of the event loop does.
    void settle() const { QApplication::processEvents(); }
    // Titles of every empty-state panel now in the view; an empty list means both forms are shown.
    QStringList emptyStates() const {
        QStringList titles;
        for (const EmptyStateView* state : view->findChildren<EmptyStateView*>())
            titles << state->title();
        return titles;
    }
    // Reports which of the two header actions exists, checking Save first; an empty string means
    // neither button was found.
    QString headerButton() const {
        for (const QString& title : {QStringLiteral("Save"), QStringLiteral("Create Defaults")}) {
            if (buttonNamed(view.get(), title))
                return title;
        }
        return QString();
    }
    // The markers let a test tell a row that exists but is not visible within the view from a
    // label that has no row at all.
    QString row(const QString& label) const {
        settle();
        for (const InfoRow* info : view->findChildren<InfoRow*>()) {
            if (info->label() == label)
                return info->isVisibleTo(view.get()) ? info->value() : QStringLiteral("<hidden>");
        }
        return QStringLiteral("<no row>");
    }
    // Null when the field under that label is not a line edit, which one test uses to show that a
    // value is only displayed, not editable.
    QLineEdit* line(const QString& label) const {
        return qobject_cast<QLineEdit*>(formField(view.get(), label));
    }
    QComboBox* picker(const QString& label) const {
        return qobject_cast<QComboBox*>(formField(view.get(), label));
    }
    // First checkbox whose text matches exactly, or null when none does.
    QCheckBox* toggle(const QString& text) const {
        settle();
        for (QCheckBox* box : view->findChildren<QCheckBox*>()) {
            if (box->text() == text)
                return box;
        }
        return nullptr;
    }
    // Clicks a toggle's box, as the owner does.
    void clickToggle(const QString& text) {
        QCheckBox* box = toggle(text);
        ASSERT_NE(box, nullptr) << text.toStdString();
        // The click lands at the box's leading edge, two pixels past half the icon width and at
        // mid-height, so it hits the indicator rather than the text.
        QTest::mouseClick(box, Qt::LeftButton, {},
                          QPoint(box->iconSize().width() / 2 + 2, box->height() / 2));
    }
    // Types into a field as the owner does and leaves it.
    void type(QLineEdit* field, const QString& text) {
        // Old text is removed by select-all and delete, then the new text goes in key by key, so
        // the field's own input handling sees it as typed.
        field->setFocus();
        field->selectAll();
        field->del();
        QTest::keyClicks(field, text);
        field->clearFocus();
        // Emitted directly so the view's commit on editing finished runs at this point, before the
        // test reads the model.
        emit field->editingFinished();
    }
    // Pastes a text over a field's whole text and leaves it.
    void paste(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        // insert puts the whole text in as one edit instead of key by key.
        field->insert(text);
        field->clearFocus();
        emit field->editingFinished();
    }
    // Both accessors take the first fetched record, so a record of that type must exist before
    // they are called.
    BusinessSettings& settings() const { return *context.fetch<BusinessSettings>().front(); }
    AIConfiguration& ai() const { return *context.fetch<AIConfiguration>().front(); }
    // Text of the first visible label named statusLine, or empty when none is visible.
    QString status() const {
        settle();
        for (const QLabel* label : view->findChildren<QLabel*>(QStringLiteral("statusLine"))) {
            if (label->isVisibleTo(view.get()))
                return label->text();
        }
        return QString();
    }
};

TEST_F(SettingsViewTest, CreateDefaultsMakesOneRecordOfEachAndShowsBothForms) {
    open();
    // Before any record exists, both forms are replaced by empty states and the header offers
    // Create Defaults instead of Save.
    EXPECT_EQ(emptyStates(), (QStringList{"No settings record yet", "No AI settings yet"}));
    EXPECT_EQ(headerButton(), "Create Defaults");

    click(view.get(), "Create Defaults");
    EXPECT_EQ(emptyStates(), QStringList());
    EXPECT_EQ(headerButton(), "Save");
    EXPECT_EQ(line("Business name")->text(), "Tallowmere");
    EXPECT_EQ(line("Owner name")->text(), "");
    EXPECT_EQ(line("Order prefix")->text(), "FHW");
    EXPECT_EQ(picker("Measurement unit")->currentText(), "Inches");
    EXPECT_EQ(row("Monthly revenue goal"), "$12,000.00");
    EXPECT_EQ(row("Monthly profit goal"), "$6,000.00");
    EXPECT_EQ(row("Default labor rate"), "$25.00");
    EXPECT_EQ(row("Default profit margin"), "60%");
    EXPECT_FALSE(toggle("Automatic local backups")->isChecked());

    EXPECT_FALSE(toggle("Enable AI features")->isChecked());
    EXPECT_EQ(picker("Connection mode")->currentText(), "Owner-Controlled Backend");
    EXPECT_EQ(picker("Selected model")->currentText(), "gpt-5.6");
    EXPECT_TRUE(line("Backend service URL")->isEnabled());
    EXPECT_FALSE(toggle("Single-owner Keychain mode")->isEnabled());
    EXPECT_EQ(line("Monthly budget")->text(), "25");
    EXPECT_EQ(line("Monthly request limit")->text(), "500");
    EXPECT_EQ(line("Monthly token limit")->text(), "1000000");
    EXPECT_EQ(line("Estimated average cost per request")->text(), "0.05");
    EXPECT_EQ(row("Estimated cost this month"), "$0.00");
    EXPECT_EQ(row("Last status"), "Not connected");
    // Last tested stays hidden until an action records a test time.
    EXPECT_EQ(row("Last tested"), "<hidden>");
    EXPECT_EQ(status(), "");

    // Saving twice must not add records: each type stays at exactly one.
    click(view.get(), "Save");
    click(view.get(), "Save");
    EXPECT_EQ(context.count<BusinessSettings>(), 1u);
    EXPECT_EQ(context.count<AIConfiguration>(), 1u);
}

TEST_F(SettingsViewTest, TheNextOrderIsNumberedWithThePrefixTheOwnerTyped) {
    open();
    click(view.get(), "Create Defaults");
    type(line("Business name"), "Rose & Thorn");
    // The prefix is stored with its spaces and lowercase; the order number uses it trimmed and
    // uppercased, so " rt " becomes RT, followed by the edit date and the sequence 001.
    type(line("Order prefix"), " rt ");
    // Starter data supplies the customer; it leaves the settings just edited in place, as the
    // business name check below confirms.
    StarterData::insertIfMissing(context, fixedClock(editTime));

    OrderEditorState state;
    state.selectedCustomerID = context.fetch<Customer>().front()->id;
    state.dueDate = editTime.addDays(7);
    OrderLineItemDraft line;
    line.productNameSnapshot = QStringLiteral("Cutting board");
    line.unitRetailPrice = dec("40");
    state.lineItems = {line};
    // The edited settings record is passed in, so the order number takes its prefix from it.
    const SaveOutcome<CustomerOrder> saved =
        OrderActions::save(context,
                           {nullptr, context.fetch<Customer>(), context.fetch<Product>(),
                            context.fetch<CustomerOrder>(), &settings()},
                           state, fixedClock(editTime), Calendar(QTimeZone::utc(), Qt::Sunday));
    ASSERT_TRUE(saved.succeeded());
    EXPECT_EQ(saved.record->orderNumber, "RT-20261214-001");
    EXPECT_EQ(settings().businessName, "Rose & Thorn");
}

TEST_F(SettingsViewTest, WithTheStarterSettingsOnlyTheAIConfigurationIsCreated) {
    // With starter business settings already present, Create Defaults only adds the AI
    // configuration and leaves the existing name alone.
    StarterData::insertIfMissing(context, fixedClock(editTime));
    open();
    EXPECT_EQ(emptyStates(), QStringList{"No AI settings yet"});
    EXPECT_EQ(headerButton(), "Create Defaults");
    const QString starterName = settings().businessName;
    EXPECT_EQ(line("Business name")->text(), starterName);
    click(view.get(), "Create Defaults");
    EXPECT_EQ(context.count<BusinessSettings>(), 1u);
    EXPECT_EQ(context.count<AIConfiguration>(), 1u);
    EXPECT_EQ(settings().businessName, starterName);
}

TEST_F(SettingsViewTest, TheBusinessFormStoresWhatIsTypedAndPicked) {
    SettingsActions::createDefaults(context, fixedClock(editTime));
    // A unit value the picker does not list leaves it with no selection, index -1, while the raw
    // value is kept until the owner picks one.
    context.modify(&settings(), [](BusinessSettings& s) { s.measurementUnitRawValue = "Furlongs"; });
    open();
    EXPECT_EQ(picker("Measurement unit")->currentIndex(), -1);

    type(line("Business name"), "Rose & Thorn Engraving");
    type(line("Order prefix"), " rt x ");
    type(line("Owner name"), "");
    EXPECT_EQ(settings().businessName, "Rose & Thorn Engraving");
    // Unlike the order number, the stored prefix keeps its spaces exactly as typed.
    EXPECT_EQ(settings().orderNumberPrefix, " rt x ");
    EXPECT_EQ(settings().ownerName, "");
    EXPECT_EQ(settings().measurementUnitRawValue, "Furlongs");

    QComboBox* unit = picker("Measurement unit");
    unit->setFocus();
    // From no selection, Down picks the first unit, and each further Down stores the next unit at
    // once.
    QTest::keyClick(unit, Qt::Key_Down); // the first unit, from no selection
    EXPECT_EQ(settings().measurementUnitRawValue, "Inches");
    QTest::keyClick(unit, Qt::Key_Down);
    EXPECT_EQ(settings().measurementUnitRawValue, "Millimeters");

    clickToggle("Automatic local backups");
    EXPECT_TRUE(settings().automaticBackupsEnabled);

    // A change made elsewhere shows at once; the goals are shown, never edited here.
    context.modify(&settings(), [](BusinessSettings& s) { s.defaultProfitMarginPercentage = dec("62.5"); });
    EXPECT_EQ(row("Default profit margin"), "62.5%");
    // The revenue goal is shown as an info row, not a line edit, so no field is found under its
    // label.
    EXPECT_EQ(line("Monthly revenue goal"), nullptr);
}

TEST_F(SettingsViewTest, TheAINumberFieldsTakeWhatTheyCanHoldAndSayAtTheFieldWhatTheyCannot) {
    // Defaults are stamped with an earlier clock, so the updatedAt check shows that the edit
    // restamped the record with the view's clock.
    SettingsActions::createDefaults(context,
                                    fixedClock(QDateTime(QDate(2026, 1, 2), QTime(8, 0), QTimeZone::utc())));
    open();
    QLineEdit* requests = line("Monthly request limit");
    // Surrounding spaces are trimmed: 750 is stored, the field is rewritten without them, and no
    // tooltip is set.
    type(requests, " 750 ");
    EXPECT_EQ(ai().monthlyRequestLimit, 750);
    EXPECT_EQ(ai().updatedAt, editTime);
    EXPECT_EQ(requests->text(), "750");
    EXPECT_TRUE(requests->toolTip().isEmpty());

    type(requests, "7.5"); // the 7 typed first is given back when the fraction follows
    EXPECT_EQ(ai().monthlyRequestLimit, 750);
    EXPECT_EQ(requests->text(), "750");
    EXPECT_TRUE(requests->toolTip().contains("7.5")) << requests->toolTip().toStdString();

    // Text that is no number keeps the last good value and explains itself in the tooltip.
    type(requests, "many");
    EXPECT_EQ(ai().monthlyRequestLimit, 750);
    EXPECT_FALSE(requests->toolTip().isEmpty());

    // Twenty digits are more than the token limit can hold, so the default of 1000000 stays.
    paste(line("Monthly token limit"), "99999999999999999999");
    EXPECT_EQ(ai().monthlyTokenLimit, 1000000);
    EXPECT_FALSE(line("Monthly token limit")->toolTip().isEmpty());

    QLineEdit* budget = line("Monthly budget");
    // 12.50 is stored as 12.5 and shown back without the trailing zero.
    type(budget, "12.50");
    EXPECT_EQ(ai().monthlyBudget, dec("12.5"));
    EXPECT_EQ(budget->text(), "12.5");
    // A forty-digit whole part is beyond what the budget accepts, so 12.5 is kept and named in the
    // tooltip.
    paste(budget, "1234567890123456789012345678901234567890.5");
    EXPECT_EQ(ai().monthlyBudget, dec("12.5"));
    EXPECT_TRUE(budget->toolTip().contains("12.5")) << budget->toolTip().toStdString();
    // Blank input is not taken as zero; the budget stays at 12.5.
    type(budget, "   ");
    EXPECT_EQ(ai().monthlyBudget, dec("12.5"));
}

TEST_F(SettingsViewTest, TheAINumberFieldsReadTheLocalesDecimalComma) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SettingsActions::createDefaults(context, fixedClock(editTime));
    open();
    QLineEdit* cost = line("Estimated average cost per request");
    // Under a German default locale the stored 0.05 shows as 0,05, and 0,125 is read as 0.125.
    EXPECT_EQ(cost->text(), "0,05");
    type(cost, "0,125");
    EXPECT_EQ(ai().estimatedAverageCostPerRequest, dec("0.125"));
    EXPECT_EQ(cost->text(), "0,125");
    // Puts back the locale saved at the start, so later tests parse with it.
    QLocale::setDefault(previous);
}

TEST_F(SettingsViewTest, TheAINumberFieldsReadTheLocalesGroupSeparator) {
    SettingsActions::createDefaults(context, fixedClock(editTime));
    open();
    QLineEdit* budget = line("Monthly budget");
    {
        const ScopedDefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        // In US English the comma groups thousands, so 12,500 is stored as 12500 and shown back
        // without separators.
        type(budget, "12,500");
        EXPECT_EQ(ai().monthlyBudget, dec("12500"));
        EXPECT_EQ(budget->text(), "12500");
        type(line("Monthly token limit"), "2,000,000");
        EXPECT_EQ(ai().monthlyTokenLimit, 2000000);
        // A 35-digit budget is shown back digit for digit.
        type(budget, "99999999999999999999999999999999999");
        EXPECT_EQ(budget->text(), "99999999999999999999999999999999999");
    }
    const ScopedDefaultLocale german(germanLocale());
    // In German the dot groups and the comma marks decimals: 12.500 is 12500, and 1.234,50 is
    // 1234.5, shown back as 1234,5.
    type(budget, "12.500");
    EXPECT_EQ(ai().monthlyBudget, dec("12500"));
    type(budget, "1.234,50");
    EXPECT_EQ(ai().monthlyBudget, dec("1234.5"));
    EXPECT_EQ(budget->text(), "1234,5");
    EXPECT_TRUE(budget->toolTip().isEmpty());
}

TEST_F(SettingsViewTest, TheAIActionsRecordTheirOutcomeAndTheModeDecidesWhatCanBeEdited) {
    SettingsActions::createDefaults(context, fixedClock(editTime));
    open();
    // With AI disabled, the test reports that and stamps a test time, which unhides Last tested.
    click(view.get(), "Test Configuration");
    EXPECT_EQ(status(), "AI is disabled in Settings.");
    EXPECT_EQ(row("Last status"), "AI is disabled in Settings.");
    EXPECT_NE(row("Last tested"), "<hidden>");

    // Enabling AI and giving a backend URL is enough for the local check to pass.
    clickToggle("Enable AI features");
    type(line("Backend service URL"), "https://studio.example");
    click(view.get(), "Test Configuration");
    EXPECT_EQ(status(), "Local AI configuration is ready for a backend connection test.");

    QComboBox* mode = picker("Connection mode");
    mode->setFocus();
    // One step down the mode list selects Single-Owner Keychain: the URL field is disabled but
    // keeps its text, and the keychain toggle becomes editable.
    QTest::keyClick(mode, Qt::Key_Down);
    EXPECT_EQ(ai().endpointModeRawValue, "Single-Owner Keychain");
    EXPECT_FALSE(line("Backend service URL")->isEnabled());
    EXPECT_EQ(line("Backend service URL")->text(), "https://studio.example");
    EXPECT_TRUE(toggle("Single-owner Keychain mode")->isEnabled());

    // Disconnect turns AI off and clears the URL; the status line and Last status get different
    // texts.
    click(view.get(), "Disconnect");
    EXPECT_EQ(status(), "AI connection settings cleared.");
    EXPECT_FALSE(toggle("Enable AI features")->isChecked());
    EXPECT_EQ(line("Backend service URL")->text(), "");
    EXPECT_EQ(row("Last status"), "Disconnected");

    click(view.get(), "Delete Credentials");
    EXPECT_EQ(status(), "Credential reference deleted. No API key is stored by this foundation build.");
    click(view.get(), "Reset Usage");
    EXPECT_EQ(status(), "AI usage counters reset.");
    // Reset Usage sets the month identifier to the one for the fixed clock's month.
    EXPECT_EQ(ai().currentMonthIdentifier, AIConfiguration::monthIdentifier(editTime));
}

TEST_F(SettingsViewTest, EveryFieldAndActionCanBeReachedInASmallWindowWithLargeText) {
    testing::LargerFont larger;
    SettingsActions::createDefaults(context, fixedClock(editTime));
    // A 400-character name makes the business name field ask for as much width as it can.
    context.modify(&settings(), [](BusinessSettings& s) { s.businessName = QString(400, u'W'); });
    // A window 1024 minus 220 pixels wide and 700 high, with larger text, must still let every
    // line edit and button be reached within the view.
    open({1024 - 220, 700});
    for (QWidget* field : view->findChildren<QLineEdit*>())
        EXPECT_TRUE(testing::reachable(field, view.get()));
    for (QAbstractButton* button : view->findChildren<QAbstractButton*>())
        EXPECT_TRUE(testing::reachable(button, view.get())) << button->text().toStdString();
}

} // namespace
} // namespace tallowmere
