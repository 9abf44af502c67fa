/*
 * Builds the add and edit sheet for one product: a null product means Add, anything else means
 * Edit. Fields are seeded from that product, or from a blank one in the custom-products category
 * with a 60 percent margin and marked active. Four sections are filled through formSection, which
 * points the shared form pointer at each new section's layout, and are then added in order.
 * Calculate prices the typed costs with the first BusinessSettings, if there is one, and writes
 * the retail and wholesale prices into their fields. submit copies every field into a ProductForm,
 * saves it through ProductActions, and shows any refusal on the sheet.
 */
#include "views/products/ProductEditorView.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/BusinessSettings.h"
#include "models/Product.h"
#include "services/PricingCalculator.h"
#include "services/ProductActions.h"
#include "store/ModelContext.h"
#include "views/DecimalField.h"
#include "views/EditorFields.h"
#include "views/Symbols.h"
#include "views/cards/LongTextEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace tallowmere {

namespace {

// The top of both steppers. A stored quantity above it is shown clamped and is saved as the
// clamped value if the sheet is submitted.
constexpr int stepperMaximum = 100000;

// A whole-number stepper whose row label names its current value ("Reorder point: 5").
QSpinBox* stepperRow(QFormLayout* form, const QString& caption, qint64 value) {
    auto* stepper = new QSpinBox;
    stepper->setRange(0, stepperMaximum);
    // The clamp is done in qint64 before the int cast, so huge values cannot wrap. For example,
    // 250000 shows as 100000 and −3 shows as 0.
    stepper->setValue(int(std::clamp<qint64>(value, 0, stepperMaximum)));
    auto* label = new QLabel;
    // Plain text keeps a caption or number from being taken as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    auto showValue = [label, caption](int current) { label->setText(caption + plainNumberText(current)); };
    // The label is the context object, so the connection ends when the label is destroyed.
    QObject::connect(stepper, &QSpinBox::valueChanged, label, showValue);
    // The value was set before the connection was made, so the label gets its first text here.
    showValue(stepper->value());
    form->addRow(label, stepper);
    return stepper;
}

} // namespace

ProductEditorView::ProductEditorView(ModelContext& context, Clock clock, Product* product, QWidget* parent)
    : EditorSheet(product ? tr("Edit Product") : tr("Add Product"), QSize(560, 680), parent),
      m_context(context), m_clock(std::move(clock)), m_product(product) {

    // Read only when no product is given; the fields copy from it during the constructor, so it
    // does not have to outlive it.
    Product blank;
    blank.categoryRawValue = rawValue(ProductCategory::customProducts);
    blank.defaultProfitMarginPercent = 60;
    blank.isActive = true;
    const Product& source = product ? *product : blank;

    m_name = new QLineEdit(source.name);
    m_category = new BoundedPicker;
    for (ProductCategory category : allCases<ProductCategory>()) {
        // Items are added in allCases order, so each item's index is the case's position in that
        // list.
        m_category->addItem(rawValue(category));
    }
    const auto categories = allCases<ProductCategory>();
    // Selects the item at the position of the source's category in the same order the items were
    // added.
    m_category->setCurrentIndex(
        int(std::find(categories.begin(), categories.end(), source.category()) - categories.begin()));
    m_productDescription = growingTextField(source.productDescription);
    m_isActive = new QCheckBox;
    m_isActive->setChecked(source.isActive);

    m_blankProductCost = decimalField(DecimalField::Style::money, source.blankProductCost);
    m_standardMaterialCost = decimalField(DecimalField::Style::money, source.standardMaterialCost);
    m_standardLaborMinutes = decimalField(DecimalField::Style::number, source.standardLaborMinutes);
    m_packagingCost = decimalField(DecimalField::Style::money, source.packagingCost);
    m_overheadAllowance = decimalField(DecimalField::Style::money, source.overheadAllowance);
    m_defaultProfitMarginPercent =
        decimalField(DecimalField::Style::number, source.defaultProfitMarginPercent);
    m_suggestedRetailPrice = decimalField(DecimalField::Style::money, source.suggestedRetailPrice);
    m_wholesalePrice = decimalField(DecimalField::Style::money, source.wholesalePrice);
    m_supplier = new QLineEdit(source.supplier);
    m_supplierItemNumber = new QLineEdit(source.supplierItemNumber);

    // formSection fills this pointer with the new section's layout, so each group of addRow calls
    // lands in the section created just before it.
    QFormLayout* form = nullptr;
    auto* productSection = formSection(tr("Product"), form);
    form->addRow(tr("Product name"), m_name);
    form->addRow(tr("Category"), m_category);
    form->addRow(tr("Description"), m_productDescription);
    form->addRow(tr("Active"), m_isActive);

    auto* inputsSection = formSection(tr("Pricing Inputs"), form);
    form->addRow(tr("Blank-product cost"), m_blankProductCost);
    form->addRow(tr("Standard material cost"), m_standardMaterialCost);
    form->addRow(tr("Standard labor time in minutes"), m_standardLaborMinutes);
    form->addRow(tr("Packaging cost"), m_packagingCost);
    form->addRow(tr("Overhead allowance"), m_overheadAllowance);
    form->addRow(tr("Default profit margin percent"), m_defaultProfitMarginPercent);
    auto* calculate =
        new QPushButton(Symbols::icon(QStringLiteral("function")), tr("Calculate Suggested Retail"));
    // Keeps the button from becoming an auto-default button, so it only calculates when pressed.
    calculate->setAutoDefault(false);
    connect(calculate, &QPushButton::clicked, this, &ProductEditorView::applySuggestedPricing);
    form->addRow(calculate);

    auto* pricesSection = formSection(tr("Prices"), form);
    form->addRow(tr("Suggested retail price"), m_suggestedRetailPrice);
    form->addRow(tr("Wholesale price"), m_wholesalePrice);

    auto* stockSection = formSection(tr("Supplier and Stock"), form);
    form->addRow(tr("Supplier"), m_supplier);
    form->addRow(tr("Supplier item number"), m_supplierItemNumber);
    m_currentQuantity = stepperRow(form, tr("Current quantity: "), source.currentQuantity);
    m_reorderPoint = stepperRow(form, tr("Reorder point: "), source.reorderPoint);

    addSection(productSection);
    addSection(inputsSection);
    addSection(pricesSection);
    addSection(stockSection);
}

void ProductEditorView::applySuggestedPricing() {
    // Runs before any value() is read, so the values it settles are the ones priced.
    commitTypedNumbers();
    // Only the six pricing inputs are set; every other member keeps Product's defaults.
    Product typed;
    typed.blankProductCost = m_blankProductCost->value();
    typed.overheadAllowance = m_overheadAllowance->value();
    typed.standardMaterialCost = m_standardMaterialCost->value();
    typed.standardLaborMinutes = m_standardLaborMinutes->value();
    typed.packagingCost = m_packagingCost->value();
    typed.defaultProfitMarginPercent = m_defaultProfitMarginPercent->value();
    const std::vector<BusinessSettings*> settings = m_context.fetch<BusinessSettings>();
    // With no settings record, the calculation gets nullptr; otherwise only the first record
    // fetched is used.
    const PricingResult result = PricingCalculator::calculate(
        PricingCalculator::productPricingInput(typed, settings.empty() ? nullptr : settings.front()));
    // Overwrites whatever prices were typed; they stay editable until the sheet is submitted.
    m_suggestedRetailPrice->setValue(result.suggestedRetailPrice);
    m_wholesalePrice->setValue(result.suggestedWholesalePrice);
}

bool ProductEditorView::submit() {
    ProductForm form;
    form.name = m_name->text();
    // The category is saved as the picker's text, which is the raw value of the chosen case.
    form.category = m_category->currentText();
    form.productDescription = m_productDescription->text();
    form.blankProductCost = m_blankProductCost->value();
    form.standardLaborMinutes = m_standardLaborMinutes->value();
    form.standardMaterialCost = m_standardMaterialCost->value();
    form.packagingCost = m_packagingCost->value();
    form.overheadAllowance = m_overheadAllowance->value();
    form.suggestedRetailPrice = m_suggestedRetailPrice->value();
    form.wholesalePrice = m_wholesalePrice->value();
    form.defaultProfitMarginPercent = m_defaultProfitMarginPercent->value();
    form.supplier = m_supplier->text();
    form.supplierItemNumber = m_supplierItemNumber->text();
    form.currentQuantity = m_currentQuantity->value();
    form.reorderPoint = m_reorderPoint->value();
    form.isActive = m_isActive->isChecked();
    // m_product is null when adding, so the same call serves both Add and Edit.
    const SaveOutcome<Product> outcome = ProductActions::save(m_context, m_product, form, m_clock);
    if (!outcome.succeeded()) {
        // The refusal is shown on the sheet and false is returned to the caller.
        refuse(outcome.refusal);
    }
    return outcome.succeeded();
}

} // namespace tallowmere
