/*
 * Checks that figures shown on screen use the digits of the current locale, under an Egyptian
 * Arabic and a Persian locale. digitSystems names each digit set in a text by its zero, and
 * expectLocaleDigitsOnly requires that set to be within the locale's own. Fixed application texts
 * that keep ASCII digits are cut out of each text first. The texts come from three places: a walk
 * over the visible widgets of each section, the order editor's line row, and messages and panel
 * models built directly. Each test sets the default locale with ScopedDefaultLocale before
 * building any screen, so every view formats under it.
 */
#include "ScopedDefaultLocale.h"
#include "core/Enumeration.h"
#include "models/AIProjectModels.h"
#include "models/InventoryMaterial.h"
#include "services/BusinessGrowthPlannerService.h"
#include "services/InventoryService.h"
#include "services/library/TemplateLibraryValidator.h"
#include "viewmodels/library/TemplateLibraryPanels.h"
#include "viewmodels/orders/OrdersTestSupport.h"
#include "viewmodels/planning/BusinessLaunchCenterModel.h"
#include "viewmodels/planning/ProductBundleBuilderModel.h"
#include "viewmodels/settings/AISettingsForm.h"
#include "viewmodels/settings/BusinessSettingsForm.h"
#include "views/AppSection.h"
#include "views/RootView.h"
#include "views/TestScreenEnvironment.h"
#include "views/orders/OrderEditorView.h"
#include "views/orders/OrderLineItemEditorRow.h"
#include "views/shared/Labels.h"
#include "views/shared/StatusBadge.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QSet>
#include <QSpinBox>

namespace tallowmere {
namespace {

using namespace orders_testing;
using testing::ScopedDefaultLocale;

const QLocale egyptianArabic(QLocale::Arabic, QLocale::Egypt);
const QLocale persian(QLocale::Persian, QLocale::Iran);

// The digit systems a text writes in, each named by its zero.
QSet<char32_t> digitSystems(const QString& text) {
    // A text with no digits gives an empty set, which every locale accepts.
    QSet<char32_t> zeros;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            zeros.insert(c - char32_t(QChar::digitValue(c)));
    }
    return zeros;
}

// Texts that keep their ASCII digits in every locale: the application's own texts where a digit is part
// of a word or name, records it seeds, template numbers and a machine format (a view box).
const QStringList ownTexts = {
    QStringLiteral("Build a practical 30-day path from product focus to sales targets."),
    QStringLiteral("Phase 1 Architecture"),
    QStringLiteral("30-Day Actions"),
    QStringLiteral("Use starter data for demos, seed the 500-template catalog, and export a local backup "
                   "before larger changes."),
    QStringLiteral("500-project library"),
    QStringLiteral("Cricut 4.0 Ardenne of Millbrook Wall Sign"),
    QStringLiteral(
        "Return a clean SVG-style Cricut build plan with separate labeled layers, tileable cut-panel "
        "instructions, registration marks, 1-inch grid guidance, material notes, and no raster "
        "effects or extra graphics."),
    QStringLiteral("Template numbers must run continuously from 001 through 500."),
    QStringLiteral("0 0 864 864"),
};

// The texts of a list's first rows, in every role that holds text.
QStringList modelTexts(const QAbstractItemModel& model) {
    QStringList texts;
    // Reads at most the first five rows, which is enough to see how the rows write their figures.
    for (int row = 0; row < std::min(model.rowCount(), 5); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            // Tries every role up to Qt::UserRole + 32 and keeps any string or string list it
            // returns.
            for (int role = 0; role < Qt::UserRole + 32; ++role) {
                const QVariant value = model.data(index, role);
                if (value.typeId() == QMetaType::QString)
                    texts << value.toString();
                else if (value.typeId() == QMetaType::QStringList)
                    texts << value.toStringList();
            }
        }
    }
    return texts;
}

// Every text the page shows: labels, badges, buttons, steppers and the rows of its lists.
QStringList shownTexts(QWidget* page) {
    QStringList texts;
    // Only widgets visible within the page count, so hidden rows cannot fail the check.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(page))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* fitting = qobject_cast<FittingLabel*>(widget))
            texts << fitting->text();
        else if (auto* elided = qobject_cast<ElidedLabel*>(widget))
            texts << elided->text();
        else if (auto* badge = qobject_cast<StatusBadge*>(widget))
            texts << badge->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* stepper = qobject_cast<QAbstractSpinBox*>(widget))
            texts << stepper->text();
        else if (auto* list = qobject_cast<QAbstractItemView*>(widget); list && list->model())
            texts << modelTexts(*list->model());
    }
    return texts;
}

void expectLocaleDigitsOnly(const QStringList& texts, const QLocale& locale, const QString& where) {
    // The locale's way of writing 0 gives its own digit set.
    const QSet<char32_t> localeDigits = digitSystems(locale.toString(0));
    for (const QString& text : texts) {
        QString figures = text;
        for (const QString& own : ownTexts)
            figures.remove(own);
        // The text's digit sets must all be in the locale's set, so one ASCII digit outside the
        // own texts fails under these locales.
        EXPECT_TRUE(localeDigits.contains(digitSystems(figures)))
            << where.toStdString() << ": " << text.toStdString();
    }
}

// A shop whose records hold no digits in their texts: every digit on a page is then a figure it writes.
void addShop(ModelContext& context) {
    Customer* ann = addCustomer(context, QStringLiteral("Ann Adams"));
    // Product, material and order values are all numbers, so they reach the pages only as
    // formatted figures.
    Product* mug = addProduct(context, QStringLiteral("Mug"), true, {"18", "4", "1", "0.5", "0.5"});
    context.modify(mug, [](Product& product) {
        product.currentQuantity = 7;
        product.reorderPoint = 3;
    });
    context.insert(
        InventoryMaterial(QUuid::createUuid(), QStringLiteral("Gold vinyl"), InventoryCategory::adhesiveVinyl,
                          QStringLiteral("Gold"), QStringLiteral("Oracal"), QStringLiteral("Supplies Co"),
                          QString(), UnitOfMeasure::yard, dec("10.5"), dec("2.25"), dec("3.20"), dec("4"),
                          dec("20"), QStringLiteral("Shelf B"), utc("2025-02-28T12:00:00.000Z"), QString()));
    const QDateTime soon = QDateTime::currentDateTimeUtc().addDays(2);
    // The order's due date is two days from now, so it appears among current work.
    addOrder(context, QStringLiteral("ROSE"), ann, soon, OrderStatus::inProduction, "49.99",
             {addLine(context, QStringLiteral("Mug"), 12, "18", mug)}, PaymentStatus::depositPaid);
}

// Each section writes the figures it shows (counts, scores, minutes, sizes) in the digits it writes the
// money in. The template library, which seeds 520 records when first shown, is left to the panel checks
// below.
TEST(DigitSystemTest, EachSectionWritesItsFiguresInTheLocalesDigits) {
    std::vector<AppSection> every;
    for (const AppSection section : allCases<AppSection>()) {
        // The template library is left out here and covered by the panel test below.
        if (section != AppSection::templateLibrary)
            every.push_back(section);
    }
    const std::vector<std::pair<QLocale, std::vector<AppSection>>> cases = {
        {egyptianArabic, every}, {persian, {AppSection::dashboard, AppSection::businessLaunchCenter}}};
    for (const auto& [locale, sections] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        const ScopedDefaultLocale scoped(locale);
        TestScreenEnvironment env;
        addShop(env.context());
        // The root view is built after the locale is set, so its sections format under it.
        RootView root{env.services()};
        for (const AppSection section : sections) {
            root.setSelectedSection(section);
            expectLocaleDigitsOnly(shownTexts(root.selectedContent()), locale, rawValue(section));
        }
    }
}

// An order line's quantity reads as its stepper shows it.
TEST(DigitSystemTest, AnOrderLinesQuantityIsWrittenAsItsStepperShowsIt) {
    // Each locale is paired with its own written form of 3.
    for (const auto& [locale, three] : {std::pair{egyptianArabic, "٣"}, std::pair{persian, "۳"}}) {
        SCOPED_TRACE(locale.name().toStdString());
        const ScopedDefaultLocale scoped(locale);
        TestScreenEnvironment env;
        ModelContext& context = env.context();
        addSettings(context);
        Product* sign = addProduct(context, QStringLiteral("Sign"), true, {"10", "2", "1", "0.50", "0.50"});
        OrderEditorView sheet(context, systemClock(),
                              OrderEditorInputs{nullptr,
                                                {addCustomer(context, QStringLiteral("Ann"))},
                                                {sign},
                                                ordersByDueDate(context),
                                                nullptr});
        auto* row = sheet.findChild<OrderLineItemEditorRow*>();
        ASSERT_NE(row, nullptr);
        // Setting the stepper's value updates both its text and the row's quantity label.
        row->findChild<QSpinBox*>()->setValue(3);
        EXPECT_EQ(row->findChild<QSpinBox*>()->text(), QString::fromUtf8(three));
        QStringList labels;
        for (const QLabel* label : row->findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(QStringLiteral("Quantity: ") + QString::fromUtf8(three)))
            << labels.join(u'|').toStdString();
        // Also walks the whole editor, so any other figure on the sheet must use the locale's
        // digits.
        expectLocaleDigitsOnly(shownTexts(&sheet), locale, QStringLiteral("order editor"));
    }
}

// Figures that reach a screen through a message or a panel model, away from the walk above.
TEST(DigitSystemTest, MessagesAndPanelsWriteTheirFiguresInTheLocalesDigits) {
    AIConfiguration usage;
    usage.currentMonthRequestCount = 12;
    usage.currentMonthInputTokens = 3400;
    for (const QLocale& locale : {egyptianArabic, persian}) {
        const ScopedDefaultLocale scoped(locale);
        const BusinessGrowthPlan plan = BusinessLaunchCenterModel().growthPlan();
        QStringList texts = plan.actionPlan;
        for (const GrowthMetric& metric : growthMetrics(plan))
            texts << metric.value;
        const ProductBundleBuilderModel bundle;
        texts << bundle.badgeText() << bundle.itemLines();
        for (const auto& [label, value] : bundle.pricingRows())
            texts << value;
        for (const SettingsInfoRow& row : AISettingsForm::usageRows(usage))
            texts << row.value;
        for (const SettingsInfoRow& row :
             BusinessSettingsForm::readOnlyRows(BusinessSettings::defaults(utc("2025-01-01T00:00:00.000Z"))))
            texts << row.value;
        // Empty inputs give the panel's metrics with zero counts, which must still be written in
        // the locale's digits.
        for (const auto& row : TemplateLibraryPanels::metrics({}, {}, {}, {}).rows)
            texts << row.value;
        // Validating an empty master list yields errors whose figures are checked as well.
        texts << TemplateLibraryValidator::validateMasterList(std::vector<const TemplateMasterRecord*>())
                     .errors;
        texts << InventoryServiceError::insufficientAvailable(dec("2.5"), dec("1.25")).message();
        expectLocaleDigitsOnly(texts, locale, locale.name());
        EXPECT_TRUE(texts.join(u'\n').contains(locale.toString(118))) << "the monthly orders";
    }
}

} // namespace
} // namespace tallowmere
