/*
 * Builds the opportunity finder around one ProductOpportunityFinderModel, shown through an
 * OpportunityListModel in a card grid. The idea, category, customer, price and sort inputs each
 * write into the model and call refresh. refresh gives the list model the model's current
 * opportunities, which resets it so the grid redraws every card. The header's Detect Category
 * button has the model pick a category and moves the picker to it. That handler uses m_category,
 * which inputsSection sets during construction.
 */
#include "views/planning/ProductOpportunityFinderView.h"

#include "views/Symbols.h"
#include "views/cards/LongTextEdit.h"
#include "views/planning/CardGrid.h"
#include "views/planning/OpportunityCardDelegate.h"
#include "views/planning/OpportunityListModel.h"
#include "views/planning/PlanningNumberField.h"
#include "views/planning/PlanningPanels.h"
#include "views/shared/PageLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {

namespace {

// A text field that wraps and grows from two to four lines as its text does.
LongTextEdit* growingTextField(const QString& text) {
    auto* field = new LongTextEdit;
    field->setText(text);
    field->setTabChangesFocus(true);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const auto fit = [field] {
        // With a plain-text layout, the height of the document size counts lines, not pixels.
        const int lines = static_cast<int>(field->document()->documentLayout()->documentSize().height());
        // The frame covers both frame edges, the document margin at top and bottom, and one
        // descent, so the last line is not clipped. Example: 3 lines at 18-px spacing, with frame
        // 1, margin 4 and descent 4, give 54 + 2 + 8 + 4 = 68.
        const int frame = 2 * field->frameWidth() +
                          static_cast<int>(2 * field->document()->documentMargin()) +
                          field->fontMetrics().descent();
        // Fewer than 2 lines still takes two; more than 4 stays at four and scrolls with the
        // scroll bar shown as needed.
        field->setFixedHeight(std::clamp(lines, 2, 4) * field->fontMetrics().lineSpacing() + frame);
    };
    // Re-fits each time the layout's size changes, with the field as context so the connection
    // ends with it. The call below sizes the field before any change happens.
    QObject::connect(field->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                     field, fit);
    fit();
    return field;
}

} // namespace

ProductOpportunityFinderView::ProductOpportunityFinderView(QWidget* parent)
    : QWidget(parent), m_opportunities(new OpportunityListModel(this)) {
    QVBoxLayout* page = scrollingPageLayout(this);
    auto* detect = new QPushButton(Symbols::icon(QStringLiteral("scope")), QStringLiteral("Detect Category"));
    // Makes Detect Category the button that Enter presses.
    detect->setDefault(true);
    connect(detect, &QPushButton::clicked, this, [this] {
        m_model.detectCategory();
        // Items store the case as an int, so findData looks the category up the same way. If the
        // index changes, the picker's own handler also stores the category and refreshes.
        m_category->setCurrentIndex(m_category->findData(static_cast<int>(m_model.category)));
        refresh();
    });
    page->addWidget(new PageHeader(
        QStringLiteral("Product Opportunity Finder"),
        QStringLiteral("Compare profitable products by customer, category, time, and margin."), detect));
    page->addWidget(inputsSection());

    m_cards = new CardGrid(280, 12);
    m_cards->setItemDelegate(new OpportunityCardDelegate(m_cards));
    m_cards->setModel(m_opportunities);
    page->addWidget(m_cards);
    page->addStretch(1);
    refresh();
}

QWidget* ProductOpportunityFinderView::inputsSection() {
    auto* section = new FormSection(QStringLiteral("Opportunity Inputs"));
    QFormLayout* form = section->form();

    auto* idea = growingTextField(m_model.idea);
    idea->setAccessibleName(QStringLiteral("Idea"));
    connect(idea, &LongTextEdit::textChanged, this, [this, idea] {
        m_model.idea = idea->text();
        refresh();
    });
    form->addRow(QStringLiteral("Idea"), idea);

    // Kept as a member, unlike the other pickers, because the Detect Category handler moves it.
    m_category = enumPicker(QStringLiteral("Category"), m_model.category);
    connect(m_category, &QComboBox::currentIndexChanged, this, [this] {
        m_model.category = pickedCase<CommercialBusinessCategory>(m_category);
        refresh();
    });
    form->addRow(QStringLiteral("Category"), m_category);

    auto* customer = new QLineEdit(m_model.targetCustomer);
    customer->setAccessibleName(QStringLiteral("Target customer"));
    // textEdited ignores programmatic changes, so only typing reaches the model.
    connect(customer, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.targetCustomer = text;
        refresh();
    });
    form->addRow(QStringLiteral("Target customer"), customer);

    auto* price = new PlanningNumberField(m_model.desiredRetailPrice);
    price->setAccessibleName(QStringLiteral("Desired retail price"));
    connect(price, &PlanningNumberField::valueEdited, this, [this](const Decimal& value) {
        m_model.desiredRetailPrice = value;
        refresh();
    });
    form->addRow(QStringLiteral("Desired retail price"), price);

    auto* sort = enumPicker(QStringLiteral("Sort"), m_model.sort);
    connect(sort, &QComboBox::currentIndexChanged, this, [this, sort] {
        m_model.sort = pickedCase<ProductOpportunitySort>(sort);
        refresh();
    });
    form->addRow(QStringLiteral("Sort"), sort);
    return section;
}

void ProductOpportunityFinderView::refresh() {
    // The model recomputes the whole list on each change, and the list model is reset with it.
    m_opportunities->setOpportunities(m_model.opportunities());
}

} // namespace tallowmere
