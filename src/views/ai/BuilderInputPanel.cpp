/*
 * Builds the builder's input column and binds each widget to one field of AIProjectBuilderModel by
 * pointer. Line fields, multi-line fields and combos write their text or choice into the model as
 * the owner types or picks, then emit edited(). The field helpers record each widget with its
 * answer pointer in m_lines and m_texts, so sync() can push model state back into the widgets.
 * sync() raises m_syncing while it writes, which keeps the textChanged handlers from copying that
 * text back into the model. Paste, Build, Analyze and Prompt only emit signals; Clear and the menu
 * choices change the model here.
 */
#include "views/ai/BuilderInputPanel.h"

#include "core/MoneyText.h"
#include "models/Customer.h"
#include "models/Product.h"
#include "viewmodels/ai/AIProjectBuilderModel.h"
#include "views/Symbols.h"
#include "views/ai/Panel.h"
#include "views/cards/GrowingTextEdit.h"
#include "views/cards/LongTextEdit.h"
#include "views/shared/ShownText.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Fields stretch to the box width, and a row whose label and field don't fit side by side puts the
// label above the field.
QFormLayout* formIn(QGroupBox* box) {
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    return form;
}

// The button starts hidden; setProducts and setCustomers show it only when they have at least one
// entry. InstantPopup opens the menu on any click, since the button has no action of its own, and
// the menu is a child of the button so it goes when the button goes.
QToolButton* menuButton(const QString& text, const QString& symbol, const QString& name) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(Symbols::icon(symbol));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(new QMenu(button));
    button->hide();
    return button;
}

} // namespace

// The paste panel and structured fields must be built before sync() is called, since they create
// m_pasted, m_build and the field lists it walks; m_status is created here after them.
BuilderInputPanel::BuilderInputPanel(AIProjectBuilderModel& model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->setSpacing(14);
    layout->addWidget(makePastePanel());
    layout->addWidget(makeStructuredFields());

    auto* analyze =
        new QPushButton(Symbols::icon(QStringLiteral("questionmark.circle")), tr("Analyze Details"));
    auto* prompt = new QPushButton(Symbols::icon(QStringLiteral("sparkles")), tr("Build My Perfect Prompt"));
    prompt->setObjectName(QStringLiteral("buildPrompt"));
    analyze->setObjectName(QStringLiteral("analyzeDetails"));
    // Analyze and Prompt are only forwarded as signals; the panel runs neither.
    connect(analyze, &QPushButton::clicked, this, &BuilderInputPanel::analyzeRequested);
    connect(prompt, &QPushButton::clicked, this, &BuilderInputPanel::promptRequested);
    auto* actions = new QHBoxLayout;
    actions->addWidget(analyze);
    actions->addWidget(prompt);
    actions->addStretch(1);
    layout->addLayout(actions);

    m_status = new StatusLine;
    m_status->setObjectName(QStringLiteral("builderStatus"));
    layout->addWidget(m_status);
    // The trailing stretch keeps the content packed at the top when the column is taller than it.
    layout->addStretch(1);
}

QWidget* BuilderInputPanel::makePastePanel() {
    auto* panel = new Panel;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);

    QLabel* title = plainLabel(tr("Paste Prompt"), TextStyle::title2);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QLabel* line =
        plainLabel(tr("Paste the full customer or production prompt here, then build the project locally."),
                   TextStyle::body);
    line->setWordWrap(true);
    applySecondaryStyle(line);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(title);
    titles->addWidget(line);
    // Starts as Ready; sync() turns it to Built in green once the model holds a build result.
    m_buildBadge = new StatusBadge(tr("Ready"), secondaryTextColor());
    m_buildBadge->setObjectName(QStringLiteral("buildBadge"));
    auto* header = new QHBoxLayout;
    header->addLayout(titles, 1);
    header->addWidget(m_buildBadge, 0, Qt::AlignTop);
    layout->addLayout(header);

    // The editor is capped at the model's maxPastedLength; its refused signal is handled below.
    m_pasted = new LongTextEdit(AIProjectBuilderModel::maxPastedLength);
    m_pasted->setObjectName(QStringLiteral("pastedPrompt"));
    m_pasted->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pasted->setMinimumHeight(240);
    m_pasted->setTabChangesFocus(true);
    // The guard matters because sync() sets this text from the model; without it each sync would
    // hand the model its own text back through editPaste and emit edited.
    connect(m_pasted, &LongTextEdit::textChanged, this, [this] {
        if (!m_syncing) {
            m_model.editPaste(m_pasted->text());
            emit edited();
        }
    });
    // Not guarded by m_syncing, so a refusal is always reported to the model.
    connect(m_pasted, &LongTextEdit::refused, this, [this] {
        m_model.refuseLongPaste();
        emit edited();
    });
    layout->addWidget(m_pasted);

    auto* paste = new QPushButton(Symbols::icon(QStringLiteral("doc.on.clipboard")), tr("Paste"));
    paste->setObjectName(QStringLiteral("paste"));
    m_build = new QPushButton(Symbols::icon(QStringLiteral("hammer")), tr("Build Project"));
    m_build->setObjectName(QStringLiteral("pasteBuild"));
    m_build->setDefault(true);
    auto* clear = new QPushButton(Symbols::icon(QStringLiteral("xmark.circle")), tr("Clear"));
    clear->setObjectName(QStringLiteral("clearPaste"));
    connect(paste, &QPushButton::clicked, this, &BuilderInputPanel::pasteRequested);
    connect(m_build, &QPushButton::clicked, this, &BuilderInputPanel::buildRequested);
    // Only the model is cleared here; the editor empties when the owner next calls sync().
    connect(clear, &QPushButton::clicked, this, [this] {
        m_model.clearPaste();
        emit edited();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(paste);
    buttons->addWidget(m_build);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return panel;
}

// A collapsible group: the toggle is checkable and its toggled state drives the fields'
// visibility, so they start hidden with the toggle unchecked. Building the four sections here is
// also what registers their widgets in m_lines, m_texts and m_pickers.
QWidget* BuilderInputPanel::makeStructuredFields() {
    auto* toggle = new QToolButton;
    toggle->setObjectName(QStringLiteral("structuredFieldsToggle"));
    toggle->setText(tr("Optional Structured Fields"));
    toggle->setIcon(Symbols::icon(QStringLiteral("slider.horizontal.3")));
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setCheckable(true);
    toggle->setAutoRaise(true);
    toggle->setFont(textStyleFont(TextStyle::headline));

    auto* fields = new QWidget;
    fields->setObjectName(QStringLiteral("structuredFields"));
    auto* layout = new QVBoxLayout(fields);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeIdeaSection());
    layout->addWidget(makeBusinessSection());
    layout->addWidget(makeDesignSection());
    layout->addWidget(makeControlsSection());
    fields->hide();
    connect(toggle, &QToolButton::toggled, fields, &QWidget::setVisible);

    auto* group = new QWidget;
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(toggle, 0, Qt::AlignLeft);
    groupLayout->addWidget(fields);
    return group;
}

// Uses textEdited, which Qt emits only for the owner's own edits and not for setText, so sync()
// writing the field never reaches this handler and no m_syncing guard is needed. The answer
// pointer points into the model, which the panel holds by reference.
QLineEdit* BuilderInputPanel::lineField(QString* answer, const QString& name) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    connect(field, &QLineEdit::textEdited, this, [this, answer](const QString& text) {
        *answer = text;
        emit edited();
    });
    m_lines.emplace_back(field, answer);
    return field;
}

// textChanged also fires when sync() calls setText, hence the m_syncing guard. The entry is found
// by its index, taken before the push_back below, rather than by pointer, because later push_backs
// can reallocate m_texts.
LongTextEdit* BuilderInputPanel::multiLineField(QString* answer, int minLines, int maxLines,
                                                const QString& name) {
    auto* field = new GrowingTextEdit(minLines, maxLines);
    field->setObjectName(name);
    const std::size_t index = m_texts.size();
    connect(field, &LongTextEdit::textChanged, this, [this, field, answer, index] {
        if (!m_syncing) {
            *answer = field->text();
            // Recording what was just written means the next sync() sees no difference and leaves
            // this field alone.
            m_texts[index].shown = *answer;
            emit edited();
        }
    });
    m_texts.push_back({field, answer, QString()});
    return field;
}

QWidget* BuilderInputPanel::makeIdeaSection() {
    auto* box = new QGroupBox(tr("Idea"));
    QFormLayout* form = formIn(box);
    // Most fields point into model.answers; the working title points at the model's own ideaTitle.
    AIProjectInput& answers = m_model.answers;
    form->addRow(tr("Working title"), lineField(&m_model.ideaTitle, QStringLiteral("ideaTitle")));
    form->addRow(tr("Describe the project"), multiLineField(&answers.idea, 3, 6, QStringLiteral("ideaText")));
    form->addRow(tr("Occasion"), lineField(&answers.occasion, QStringLiteral("occasion")));
    form->addRow(tr("Audience"), lineField(&answers.audience, QStringLiteral("audience")));
    return box;
}

QWidget* BuilderInputPanel::makeBusinessSection() {
    auto* box = new QGroupBox(tr("Business Context"));
    QFormLayout* form = formIn(box);
    AIProjectInput& answers = m_model.answers;
    m_products = menuButton(tr("Products"), QStringLiteral("shippingbox"), QStringLiteral("productsMenu"));
    m_customers = menuButton(tr("Customers"), QStringLiteral("person.2"), QStringLiteral("customersMenu"));
    // The field takes the spare width and the menu button sits at its right.
    const auto withMenu = [](QLineEdit* field, QToolButton* menu) {
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(menu);
        return row;
    };
    form->addRow(tr("Product or blank"),
                 withMenu(lineField(&answers.productType, QStringLiteral("productContext")), m_products));
    form->addRow(
        tr("Customer context"),
        withMenu(lineField(&answers.customerContext, QStringLiteral("customerContext")), m_customers));
    form->addRow(tr("Budget or price target"), lineField(&answers.budget, QStringLiteral("budget")));
    form->addRow(tr("Deadline"), lineField(&answers.deadline, QStringLiteral("deadline")));
    return box;
}

QWidget* BuilderInputPanel::makeDesignSection() {
    auto* box = new QGroupBox(tr("Design Requirements"));
    QFormLayout* form = formIn(box);
    AIProjectInput& answers = m_model.answers;
    form->addRow(tr("Exact wording"),
                 multiLineField(&answers.exactWording, 2, 5, QStringLiteral("exactWording")));
    form->addRow(tr("Dimensions"), lineField(&answers.dimensions, QStringLiteral("dimensions")));
    form->addRow(tr("Materials"), multiLineField(&answers.materials, 2, 4, QStringLiteral("materials")));
    form->addRow(tr("Colors"), lineField(&answers.colors, QStringLiteral("colors")));
    form->addRow(tr("Style"), lineField(&answers.style, QStringLiteral("style")));
    form->addRow(tr("Notes"), multiLineField(&answers.notes, 2, 5, QStringLiteral("notes")));
    return box;
}

QWidget* BuilderInputPanel::makeControlsSection() {
    auto* box = new QGroupBox(tr("Prompt Controls"));
    QFormLayout* form = formIn(box);
    // Option is deduced from the pointed-to enum. Items are added in allCases order, so a combo
    // index and a position in allCases are the same number in both directions.
    const auto picker = [&](const QString& label, auto* value) {
        using Option = std::remove_reference_t<decltype(*value)>;
        auto* combo = new QComboBox;
        combo->setAccessibleName(label);
        for (Option option : allCases<Option>()) {
            combo->addItem(rawValue(option));
        }
        // activated fires only for the owner's choice, not for setCurrentIndex, so showing the
        // model's value never writes back.
        connect(combo, &QComboBox::activated, this, [this, value](int index) {
            *value = allCases<Option>().at(std::size_t(index));
            emit edited();
        });
        // Selects the entry at the position of the model's current value in allCases; it runs once
        // here to show the initial value.
        const auto show = [combo, value] {
            const auto& cases = allCases<Option>();
            combo->setCurrentIndex(int(std::find(cases.begin(), cases.end(), *value) - cases.begin()));
        };
        show();
        m_pickers.push_back(combo);
        form->addRow(label, combo);
    };
    picker(tr("Mode"), &m_model.promptMode);
    picker(tr("Detail"), &m_model.detailLevel);
    picker(tr("Creativity"), &m_model.creativity);
    picker(tr("Priority"), &m_model.productionPriority);
    picker(tr("Output"), &m_model.outputType);
    return box;
}

// Each call rebuilds the menu from scratch. The action captures copies of the product's strings,
// so choosing it later doesn't read the Product again. After chooseProduct, sync() runs so the
// fields show what the model filled in before edited is emitted.
void BuilderInputPanel::setProducts(const std::vector<Product*>& productsByName) {
    QMenu* menu = m_products->menu();
    menu->clear();
    for (const Product* product : productsByName) {
        const QString name = product->name;
        const QString category = rawValue(product->category());
        const QString price = currencyString(product->suggestedRetailPrice);
        const QString description = product->productDescription;
        menu->addAction(shownText(name), this, [this, name, category, price, description] {
            m_model.chooseProduct(name, category, price, description);
            sync();
            emit edited();
        });
    }
    // With an empty list the button is hidden, leaving the plain field.
    m_products->setVisible(!productsByName.empty());
}

// Only the customer type reaches the model; the name is just the menu label.
void BuilderInputPanel::setCustomers(const std::vector<Customer*>& customersByName) {
    QMenu* menu = m_customers->menu();
    menu->clear();
    for (const Customer* customer : customersByName) {
        const QString type = rawValue(customer->customerType());
        menu->addAction(shownText(customer->name), this, [this, type] {
            m_model.chooseCustomer(type);
            sync();
            emit edited();
        });
    }
    m_customers->setVisible(!customersByName.empty());
}

// While m_syncing is set, the paste and multi-line handlers ignore the setText calls below. Line
// fields are rewritten only when they differ from their answer.
void BuilderInputPanel::sync() {
    m_syncing = true;
    m_pasted->setText(m_model.pastedPrompt);
    for (auto& [field, answer] : m_lines) {
        if (field->text() != *answer) {
            field->setText(*answer);
        }
    }
    // Compared with the answer last shown, not with the field, which holds its line ends as "\n".
    for (MultiLineAnswer& text : m_texts) {
        if (text.shown != *text.answer) {
            text.field->setText(*text.answer);
            text.shown = *text.answer;
        }
    }
    // The flag drops once every text widget has been written; the badge, button and status below
    // have no handlers that write to the model.
    m_syncing = false;
    // The badge reads Built in green when a build result exists, otherwise Ready in the secondary
    // color.
    const bool built = m_model.buildResult().has_value();
    m_buildBadge->setBadge(built ? tr("Built") : tr("Ready"),
                           built ? namedColor(NamedColor::green) : secondaryTextColor());
    m_build->setEnabled(m_model.canBuild());
    m_status->showMessage(m_model.saveMessage);
}

} // namespace tallowmere
