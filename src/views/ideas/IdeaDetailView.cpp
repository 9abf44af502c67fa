/*
 * Builds an editable page for one AIProjectIdea: a header, the project fields, the prompt, proof
 * and pricing, the response workspace and, when the idea has any, its generated concept cards. The
 * view keeps only the idea's id. Every write looks the idea up again in the ModelContext and
 * passes the text through IdeaActions, so edits made after the idea is gone write nothing. Text
 * fields are registered with m_typing through writeWhenTyped, and the status combo writes when the
 * user picks an entry.
 */
#include "views/ideas/IdeaDetailView.h"

#include "core/DateText.h"
#include "core/Enumeration.h"
#include "models/AIProjectModels.h"
#include "store/ModelContext.h"
#include "views/Symbols.h"
#include "views/cards/CardGridView.h"
#include "views/cards/ConceptCards.h"
#include "views/cards/GrowingTextEdit.h"
#include "views/cards/LongTextEdit.h"
#include "views/shared/Typography.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// A plain titled group box. Callers give it its own layout.
QGroupBox* section(const QString& title) {
    auto* box = new QGroupBox(title);
    return box;
}

QFormLayout* formIn(QGroupBox* box) {
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Long rows wrap their field below the label instead of squeezing it beside it.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    return form;
}

// The flag lets the prompt editor use the system fixed-width font while the workspace keeps the
// default font. Both editors are set so that Tab changes focus.
LongTextEdit* monospacedEditor(const QString& text, int leastHeight, bool monospaced) {
    auto* editor = new LongTextEdit;
    if (monospaced) {
        editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    editor->setText(text);
    editor->setMinimumHeight(leastHeight);
    editor->setTabChangesFocus(true);
    return editor;
}

} // namespace

// The captured IdeaText tag selects which property write updates, so one write path serves every
// text field on the page.
template <class Field> void IdeaDetailView::writeWhenTyped(Field* field, IdeaText text) {
    m_typing.watch(field, [this, text](const QString& typed) { write(text, typed); });
}

// The idea reference is used only while building the page. Afterwards only m_ideaID is kept.
IdeaDetailView::IdeaDetailView(ModelContext& context, AIProjectIdea& idea, QWidget* parent)
    : QWidget(parent), m_context(context), m_ideaID(idea.id) {
    setObjectName(QStringLiteral("ideaDetail"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(18);
    layout->addWidget(makeHeader(idea));
    layout->addWidget(makeProjectSection(idea));

    QGroupBox* prompt = section(tr("Prompt"));
    auto* promptLayout = new QVBoxLayout(prompt);
    LongTextEdit* finalPrompt = monospacedEditor(idea.finalPrompt, 180, true);
    finalPrompt->setObjectName(QStringLiteral("ideaPrompt"));
    writeWhenTyped(finalPrompt, IdeaText::finalPrompt);
    promptLayout->addWidget(finalPrompt);
    layout->addWidget(prompt);

    QGroupBox* proof = section(tr("Proof and Pricing"));
    QFormLayout* proofForm = formIn(proof);
    // Sets up each editor with its text and object name and registers it for writing before the
    // form receives it.
    const auto growing = [this](IdeaText field, const QString& text, const QString& name) {
        auto* editor = new GrowingTextEdit(2, 8);
        editor->setObjectName(name);
        editor->setText(text);
        writeWhenTyped(editor, field);
        return editor;
    };
    proofForm->addRow(tr("Proof wording"),
                      growing(IdeaText::proofWording, idea.proofWording, QStringLiteral("ideaProofWording")));
    proofForm->addRow(tr("Pricing notes"),
                      growing(IdeaText::pricingNotes, idea.pricingNotes, QStringLiteral("ideaPricingNotes")));
    layout->addWidget(proof);

    QGroupBox* response = section(tr("Response Workspace"));
    auto* responseLayout = new QVBoxLayout(response);
    LongTextEdit* workspace = monospacedEditor(idea.responseWorkspace, 140, false);
    workspace->setObjectName(QStringLiteral("ideaResponseWorkspace"));
    writeWhenTyped(workspace, IdeaText::responseWorkspace);
    responseLayout->addWidget(workspace);
    layout->addWidget(response);

    // makeConcepts returns null when the idea has no concepts, and then no section is added.
    if (QWidget* concepts = makeConcepts(idea)) {
        layout->addWidget(concepts);
    }
    // The stretch keeps the sections at the top when the page is taller than its content.
    layout->addStretch(1);
}

QWidget* IdeaDetailView::makeHeader(const AIProjectIdea& idea) {
    // A line edit lays its whole text out again on each change of its look: the text comes last.
    auto* title = new QLineEdit;
    title->setObjectName(QStringLiteral("ideaTitle"));
    title->setPlaceholderText(tr("Idea title"));
    title->setFrame(false);
    QFont titleFont = textStyleFont(TextStyle::title2);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setText(idea.title);
    writeWhenTyped(title, IdeaText::title);

    // Shows the modification date as it was when the page was built. Writes made from this page do
    // not update it.
    QLabel* modified = plainLabel(longDate(idea.dateModified.date()), TextStyle::callout);
    modified->setObjectName(QStringLiteral("ideaModified"));
    applySecondaryStyle(modified);

    auto* archive = new QPushButton(Symbols::icon(QStringLiteral("archivebox"), namedColor(NamedColor::red)),
                                    tr("Archive"));
    archive->setObjectName(QStringLiteral("archiveIdea"));
    // The view only emits the idea's id. Archiving is left to whoever receives archiveRequested.
    connect(archive, &QPushButton::clicked, this, [this] { emit archiveRequested(m_ideaID); });

    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(6);
    titles->addWidget(title);
    titles->addWidget(modified);
    row->addLayout(titles, 1);
    row->addWidget(archive, 0, Qt::AlignTop);
    return header;
}

QWidget* IdeaDetailView::makeProjectSection(const AIProjectIdea& idea) {
    QGroupBox* project = section(tr("Project"));
    QFormLayout* form = formIn(project);
    auto* description = new GrowingTextEdit(3, 10);
    description->setObjectName(QStringLiteral("ideaDescription"));
    description->setText(idea.originalDescription);
    writeWhenTyped(description, IdeaText::originalDescription);
    form->addRow(tr("Description"), description);
    // line captures form by reference, so each call adds its row to this section's form.
    const auto line = [&](const QString& label, IdeaText field, const QString& text, const QString& name) {
        auto* edit = new QLineEdit;
        edit->setObjectName(name);
        edit->setText(text);
        writeWhenTyped(edit, field);
        form->addRow(label, edit);
    };
    line(tr("Product"), IdeaText::productContext, idea.productContext, QStringLiteral("ideaProduct"));
    line(tr("Customer context"), IdeaText::customerContext, idea.customerContext,
         QStringLiteral("ideaCustomer"));
    line(tr("Occasion"), IdeaText::occasion, idea.occasion, QStringLiteral("ideaOccasion"));
    line(tr("Tags"), IdeaText::tags, idea.tagsRawValue, QStringLiteral("ideaTags"));

    m_status = new QComboBox;
    m_status->setObjectName(QStringLiteral("ideaStatus"));
    // One item per status, in allCases order, shown by its raw value. The item text is exactly
    // what setStatusText receives.
    for (AIProjectStatus status : allCases<AIProjectStatus>()) {
        m_status->addItem(rawValue(status));
    }
    // A stored text that is no status selects nothing.
    m_status->setCurrentIndex(m_status->findText(idea.statusRawValue, Qt::MatchExactly));
    // activated fires only on a user's choice, not on setCurrentIndex, so building the combo
    // writes nothing.
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        if (AIProjectIdea* shown = m_context.find<AIProjectIdea>(m_ideaID)) {
            IdeaActions::setStatusText(m_context, *shown, m_status->itemText(index));
        }
    });
    form->addRow(tr("Status"), m_status);
    return project;
}

QWidget* IdeaDetailView::makeConcepts(const AIProjectIdea& idea) {
    // The card model receives the concepts as they are at build time. The cards do not follow
    // later changes to the idea.
    std::vector<AIConceptRecommendation> concepts = idea.generatedConcepts();
    if (concepts.empty()) {
        return nullptr;
    }
    // The model is parented to this view, so it lives as long as the page.
    auto* model = new ConceptListModel(this);
    model->setConcepts(std::move(concepts));
    auto* cards = new CardGridView(320, 10);
    cards->setObjectName(QStringLiteral("ideaConcepts"));
    // Cards stack in a single column.
    cards->setMaxColumns(1);
    cards->setItemDelegate(new ConceptCardDelegate(cards));
    cards->setModel(model);

    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(plainLabel(tr("Concepts"), TextStyle::headline));
    layout->addWidget(cards);
    return block;
}

void IdeaDetailView::write(IdeaText field, const QString& text) {
    // The idea is looked up on every write. If it no longer exists, the text is dropped without a
    // message.
    if (AIProjectIdea* shown = m_context.find<AIProjectIdea>(m_ideaID)) {
        IdeaActions::setText(m_context, *shown, field, text);
    }
}

} // namespace tallowmere
