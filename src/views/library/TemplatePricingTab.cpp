/*
 * Shows a template's pricing as a supplier note, a material cost field, a Calculate Profit button,
 * six figures and an optional message. The tab computes nothing itself. It only emits costEdited
 * for each user edit of the field and calculateRequested for the button. Every value is taken once
 * at construction, so showing new pricing needs a new tab.
 */
#include "views/library/TemplatePricingTab.h"

#include "core/MoneyText.h"
#include "models/library/TemplateContentSelling.h"
#include "views/FieldNotes.h"
#include "views/Symbols.h"
#include "views/shared/Labels.h"
#include "views/shared/Typography.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

TemplatePricingTab::TemplatePricingTab(const TemplatePricingRecord& pricing, const QString& costText,
                                       const QString& message, const QString& fieldProblem, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(12);

    QLabel* note =
        plainLabel(tr("Actual costs and selling prices vary by supplier, region, labor rate, fees, "
                      "shipping expenses, and sales platform."),
                   TextStyle::body);
    note->setWordWrap(true);
    applySecondaryStyle(note);
    column->addWidget(note);

    m_cost = new QLineEdit(costText);
    m_cost->setObjectName(QStringLiteral("materialCostOverride"));
    m_cost->setPlaceholderText(tr("Material cost override"));
    m_cost->setAccessibleName(tr("Material cost override"));
    m_cost->setMaximumWidth(320);
    // A field problem passed in is shown as soon as the tab is built.
    showFieldProblem(m_cost, fieldProblem);
    QLabel* costLabel = plainLabel(tr("Material cost override"), TextStyle::callout);
    costLabel->setObjectName(QStringLiteral("materialCostLabel"));
    costLabel->setBuddy(m_cost);
    // textEdited fires only for user edits, so the starting costText emits nothing. The first
    // keystroke clears the shown problem and then forwards the text.
    connect(m_cost, &QLineEdit::textEdited, this, [this](const QString& text) {
        showFieldProblem(m_cost, QString());
        emit costEdited(text);
    });
    auto* costField = new QVBoxLayout;
    costField->setSpacing(4);
    costField->addWidget(costLabel);
    costField->addWidget(m_cost);
    column->addLayout(costField);

    auto* calculate =
        new QPushButton(Symbols::icon(QStringLiteral("dollarsign.circle")), tr("Calculate Profit"));
    calculate->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(calculate, &QPushButton::clicked, this, &TemplatePricingTab::calculateRequested);
    column->addWidget(calculate);

    // Three rows of two label and value pairs, laid out as a 3 by 2 grid of InfoRow widgets.
    const QString figures[3][4] = {
        {tr("Total cost"), currencyString(pricing.totalProductionCost), tr("Retail"),
         currencyString(pricing.suggestedRetailPrice)},
        {tr("Gross profit"), currencyString(pricing.estimatedGrossProfit), tr("Margin"),
         percentageText(pricing.estimatedGrossMargin.rounded(1, RoundingMode::bankers))},
        {tr("Wholesale"), currencyString(pricing.wholesalePrice), tr("Premium"),
         currencyString(pricing.premiumPersonalizedPrice)},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(10);
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new InfoRow(figures[row][0], figures[row][1]), row, 0);
        grid->addWidget(new InfoRow(figures[row][2], figures[row][3]), row, 1);
    }
    column->addLayout(grid);

    // An empty message adds no label, so the tab shows no blank line below the figures.
    if (!message.isEmpty()) {
        QLabel* outcome = plainLabel(message, TextStyle::body);
        outcome->setObjectName(QStringLiteral("pricingMessage"));
        outcome->setWordWrap(true);
        applySecondaryStyle(outcome);
        column->addWidget(outcome);
    }
}

} // namespace tallowmere
