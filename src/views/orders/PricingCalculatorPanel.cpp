/*
 * Builds a collapsible what-if calculator: a header toggle reveals a grid holding a preset picker,
 * input fields bound to PricingPanelModel members through member pointers, result rows and a
 * margin badge. Committing a field writes its member and recomputes only the results; choosing a
 * different preset applies it to the model and reloads every field. Each show that the application
 * causes reloads the model's defaults from the current settings pointer. showModel pushes every
 * recorded field and then the results, and showResults reads everything from the model's result.
 */
#include "views/orders/PricingCalculatorPanel.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "views/DecimalField.h"
#include "views/EditorFields.h"
#include "views/Symbols.h"
#include "views/shared/Labels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

using Panel = PricingPanelModel;

// The label becomes the field's buddy, so its mnemonic moves focus to the field; the stretch
// pushes the field to the right edge of the cell.
QWidget* titled(const QString& title, QWidget* field) {
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = plainLabel(title, TextStyle::body);
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addStretch(1);
    layout->addWidget(field);
    return cell;
}

} // namespace

PricingCalculatorPanel::PricingCalculatorPanel(const BusinessSettings* settings, QWidget* parent)
    : QFrame(parent), m_settings(settings) {
    m_disclosure = new QToolButton;
    m_disclosure->setText(tr("Pricing Calculator"));
    m_disclosure->setIcon(Symbols::icon(QStringLiteral("function")));
    m_disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_disclosure->setCheckable(true);
    m_disclosure->setAutoRaise(true);
    m_disclosure->setFont(textStyleFont(TextStyle::headline));
    auto* arrow = new QToolButton;
    arrow->setAutoRaise(true);
    arrow->setArrowType(Qt::RightArrow);
    arrow->setAccessibleName(tr("Show or hide the pricing calculator"));
    // The arrow clicks the disclosure button, so both share one checked state and the toggled
    // handler below updates both.
    connect(arrow, &QToolButton::clicked, m_disclosure, &QToolButton::click);

    m_content = new QWidget;
    auto* grid = new QGridLayout(m_content);
    grid->setContentsMargins(0, 10, 0, 0);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(12);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // The picker starts at the model's current preset.
    m_preset = casePicker(m_model.preset);
    grid->addWidget(titled(tr("Preset"), m_preset), 0, 0);
    // The last argument picks money formatting; percentages and minutes use plain numbers.
    addField(grid, 0, 1, tr("Entered retail"), &Panel::enteredRetailPrice, true);
    addField(grid, 1, 0, tr("Blank cost"), &Panel::blankProductCost, true);
    addField(grid, 1, 1, tr("Material cost"), &Panel::materialCost, true);
    addField(grid, 2, 0, tr("Waste %"), &Panel::materialWastePercentage, false);
    addField(grid, 2, 1, tr("Desired margin %"), &Panel::desiredMargin, false);
    addField(grid, 3, 0, tr("Design minutes"), &Panel::designTimeMinutes, false);
    addField(grid, 3, 1, tr("Production minutes"), &Panel::productionTimeMinutes, false);
    addField(grid, 4, 0, tr("Labor rate"), &Panel::laborHourlyRate, true);
    addField(grid, 4, 1, tr("Packaging"), &Panel::packagingCost, true);
    addField(grid, 5, 0, tr("Marketplace fee %"), &Panel::marketplaceFeePercentage, false);
    addField(grid, 5, 1, tr("Payment fee %"), &Panel::paymentProcessingFeePercentage, false);
    m_totalCost = addResult(grid, 6, 0, tr("Total cost"));
    m_breakEven = addResult(grid, 6, 1, tr("Break-even price"));
    m_suggestedRetail = addResult(grid, 7, 0, tr("Suggested retail"));
    m_suggestedWholesale = addResult(grid, 7, 1, tr("Suggested wholesale"));
    m_grossProfit = addResult(grid, 8, 0, tr("Gross profit"));
    m_grossMargin = addResult(grid, 8, 1, tr("Gross margin"));
    m_netAfterFees = addResult(grid, 9, 0, tr("Net after fees"));
    m_badge = new StatusBadge(QString(), QColor());
    grid->addWidget(m_badge, 9, 1, Qt::AlignLeft);
    // The grid starts hidden and appears only when the disclosure is toggled on.
    m_content->setVisible(false);

    connect(m_preset, &QComboBox::currentIndexChanged, this, [this] {
        const auto preset = chosenCase<PricingPreset>(m_preset);
        // The comparison skips re-applying the preset already in the model, so the values already
        // typed stay as they are.
        if (preset != m_model.preset) {
            m_model.apply(preset);
            showModel();
        }
    });
    connect(m_disclosure, &QToolButton::toggled, this, [this, arrow](bool expanded) {
        arrow->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
        m_content->setVisible(expanded);
    });

    auto* header = new QHBoxLayout;
    header->setSpacing(2);
    header->addWidget(arrow);
    header->addWidget(m_disclosure);
    header->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(header);
    layout->addWidget(m_content);
    // Fills the fields and results from the freshly built model before the panel is ever shown.
    showModel();
}

DecimalField* PricingCalculatorPanel::addField(QGridLayout* grid, int row, int column, const QString& title,
                                               Decimal PricingPanelModel::*value, bool money) {
    DecimalField* field =
        decimalField(money ? DecimalField::Style::money : DecimalField::Style::number, m_model.*value);
    field->setAccessibleName(title);
    field->setMaximumWidth(140);
    connect(field, &DecimalField::valueCommitted, this, [this, value](const Decimal& typed) {
        // Only the results are redrawn; the other fields keep what they show.
        m_model.*value = typed;
        showResults();
    });
    grid->addWidget(titled(title, field), row, column);
    // Recorded so that showModel can refresh every field from its member after a preset or
    // defaults change.
    m_fields.emplace_back(value, field);
    return field;
}

InfoRow* PricingCalculatorPanel::addResult(QGridLayout* grid, int row, int column, const QString& label) {
    auto* result = new InfoRow(label, QString());
    grid->addWidget(result, row, column);
    return result;
}

bool PricingCalculatorPanel::isExpanded() const {
    return m_disclosure->isChecked();
}

void PricingCalculatorPanel::setExpanded(bool expanded) {
    m_disclosure->setChecked(expanded);
}

void PricingCalculatorPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // Spontaneous shows come from the window system, e.g. restoring a minimized window, and keep
    // the typed values; only shows caused inside the application reset the model to the defaults.
    if (!event->spontaneous()) {
        // m_settings may be null when no settings record exists; it is passed on as it is.
        m_model.loadDefaults(m_settings);
        showModel();
    }
}

void PricingCalculatorPanel::paintEvent(QPaintEvent*) {
    // The shared panel painter draws the background in place of QFrame's own painting.
    paintPanelBackground(this);
}

void PricingCalculatorPanel::showModel() {
    for (const auto& [value, field] : m_fields) {
        field->setValue(m_model.*value);
    }
    showResults();
}

void PricingCalculatorPanel::showResults() {
    const PricingResult result = m_model.result();
    m_totalCost->setValue(currencyString(result.totalCost));
    m_breakEven->setValue(currencyString(result.breakEvenPrice));
    m_suggestedRetail->setValue(currencyString(result.suggestedRetailPrice));
    m_suggestedWholesale->setValue(currencyString(result.suggestedWholesalePrice));
    m_grossProfit->setValue(currencyString(result.grossProfit));
    m_grossMargin->setValue(percentageText(result.grossMarginPercentage));
    m_netAfterFees->setValue(currencyString(result.netAfterFees));
    // The badge is orange when the result falls below the target margin and green otherwise.
    if (result.isBelowTargetMargin) {
        m_badge->setBadge(tr("Below Target Margin"), namedColor(NamedColor::orange));
    } else {
        m_badge->setBadge(tr("Meets Target Margin"), namedColor(NamedColor::green));
    }
}

} // namespace tallowmere
