// One keystroke in the Ideas screen's description field while it holds 1 MB, as one line and as lines of
// 80 characters, until the screen has answered it and drawn itself (goal: within 50 ms). And every
// multi-line field of the application's screens and sheets, driven on an offscreen window: a paste of
// 1 MB in one line, and of as much as the field takes, in place of its text, until the window is still
// (goal: within 0.5 s); then one keystroke in the middle of a line as long as the field takes (goal:
// within 50 ms). And the screens that write a record as the owner types (an idea, a proof, a saved
// prompt, a designer's element) with every long text of the record at its limit: one keystroke in each
// of its fields (goal: within 50 ms), and the write of what was typed when the field is left.
#include "models/AIProjectModels.h"
#include "models/Order.h"
#include "models/TallowmereSchema.h"
#include "services/IdeaActions.h"
#include "services/PromptActions.h"
#include "services/PromptTemplateSeed.h"
#include "services/ProofActions.h"
#include "services/ProofProductionService.h"
#include "store/ModelContainer.h"
#include "viewmodels/ai/AIProjectBuilderModel.h"
#include "viewmodels/designer/DesignerScreenModel.h"
#include "views/ScreenEnvironment.h"
#include "views/ai/AIProjectBuilderView.h"
#include "views/cards/CardGridView.h"
#include "views/cards/LongTextEdit.h"
#include "views/customers/CustomerEditorView.h"
#include "views/designer/DesignerView.h"
#include "views/ideas/IdeasView.h"
#include "views/inventory/InventoryMaterialEditorView.h"
#include "views/orders/OrderEditorView.h"
#include "views/planning/ProductOpportunityFinderView.h"
#include "views/products/ProductEditorView.h"
#include "views/prompts/PromptLibraryView.h"
#include "views/proofs/ProofsProductionView.h"

#include "../tests/platform/FakeDesktop.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

using namespace tallowmere;

namespace {

using Clock = std::chrono::steady_clock;

constexpr qsizetype description = 1'000'000;

void settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int turn = 0; turn < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++turn) {
    }
}

QString descriptionText(qsizetype lineLength) {
    const QString words = QStringLiteral("Layered porch sign in matte white vinyl on stained pine ");
    QString text;
    text.reserve(description);
    while (text.size() < description)
        text += words;
    text.truncate(description);
    if (lineLength > 0) {
        for (qsizetype at = lineLength; at < text.size(); at += lineLength + 1)
            text[at] = u'\n';
    }
    return text;
}

void typeLetter(QWidget* field, QChar letter) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}

// Ten keystrokes in the middle of the description of the shown idea, each until the screen is still.
void descriptionKeystroke(benchmark::State& state, qsizetype lineLength) {
    QTemporaryDir folder;
    ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
    ModelContext& context = container.mainContext();
    context.setAutosaveEnabled(false);
    AIProjectIdea* idea = IdeaActions::createQuickIdea(context, QStringLiteral("Porch sign"), systemClock());
    IdeaActions::setText(context, *idea, IdeaText::originalDescription, descriptionText(lineLength));
    for (int i = 0; i < 20; ++i)
        IdeaActions::createQuickIdea(context, QStringLiteral("Idea %1").arg(i), systemClock());
    FakeDesktop desktop;
    ScreenNavigation navigation;
    ScreenEnvironment environment{context, desktop.desktop, navigation, systemClock()};
    IdeasView view(environment);
    view.resize(1280, 800);
    view.show();
    settle();
    auto* list = view.findChild<QListView*>(QStringLiteral("ideaList"));
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->model()->index(row, 0).data().toString() == QStringLiteral("Porch sign"))
            list->setCurrentIndex(list->model()->index(row, 0));
    }
    settle();
    auto* field = view.findChild<QPlainTextEdit*>(QStringLiteral("ideaDescription"));
    if (!field || field->document()->characterCount() <= description) {
        state.SkipWithError("the description field does not hold the idea's description");
        return;
    }
    field->setFocus();
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(int(description / 2));
    field->setTextCursor(cursor);
    settle();
    for (auto _ : state) {
        const auto start = Clock::now();
        typeLetter(field, u'x');
        settle();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// A store of its own, with one idea and one order in production, and what a screen needs around it.
struct Shop {
    QTemporaryDir folder;
    ModelContainer container{folder.path(), recordTypes(TallowmereSchema())};
    ModelContext& context = container.mainContext();
    FakeDesktop desktop;
    ScreenNavigation navigation;
    ScreenEnvironment environment{context, desktop.desktop, navigation, systemClock()};
    AIProjectBuilderModel builderWork;
    DesignerScreenModel design;

    Shop() {
        IdeaActions::createQuickIdea(context, QStringLiteral("Porch sign"), systemClock());
        const QDateTime due = QDateTime::currentDateTimeUtc().addDays(7);
        context.insert(CustomerOrder(QUuid::createUuid(), QStringLiteral("FHW-1"), nullptr, due.addDays(-7),
                                     due, FulfillmentMethod::pickup, OrderStatus::inProduction,
                                     PaymentStatus::unpaid, Decimal(0), {}, {},
                                     ProofApprovalStatus::notStarted, {}, Decimal(0), Decimal(0), Decimal(0),
                                     Decimal(0), Decimal(0), {}, {}));
        // The designer shows its text layer.
        for (const DesignElementDTO& element : design.elements()) {
            if (element.kind == DesignElementKind::text)
                design.select(element.id);
        }
    }

    CustomerOrder& order() { return *context.fetch<CustomerOrder>().front(); }
    std::vector<ProofRecord*> proofs() { return context.fetch<ProofRecord>(); }
    AIProjectIdea& idea() { return *context.fetch<AIProjectIdea>().front(); }
};

// A line of prose as long as a field takes.
QString textAtLimit() {
    return descriptionText(0).repeated(3).left(LongTextEdit::defaultMaxLength);
}

void clickButton(QWidget* screen, const QString& text) {
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        if (button->text() == text && button->isVisible()) {
            button->click();
            return;
        }
    }
}

// A screen or sheet as the owner opens it, with the parts that hold multi-line fields shown. A screen
// that writes a record as the owner types names the class of the record's editor, and fills every
// long text of the record up to its limit (before the screen opens).
struct FieldScreen {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Shop&)> open;
    const char* recordEditor = nullptr;
    std::function<void(Shop&)> fillRecord = {};
};

// The proofs screen on the order, with a proof to edit.
std::unique_ptr<QWidget> openProofs(Shop& shop) {
    auto screen = std::make_unique<ProofsProductionView>(shop.environment);
    screen->show();
    settle();
    if (shop.proofs().empty())
        clickButton(screen.get(), QStringLiteral("New Proof"));
    return screen;
}

// The prompt library with the saved prompt's card open for typing.
std::unique_ptr<QWidget> openPromptCard(Shop& shop) {
    if (shop.context.count<AIPromptTemplate>() == 0)
        PromptActions::saveStarter(shop.context, PromptTemplateSeed::starters()[0], systemClock());
    auto screen = std::make_unique<PromptLibraryView>(shop.environment);
    screen->resize(1280, 800);
    screen->show();
    settle();
    auto* cards = screen->findChild<CardGridView*>(QStringLiteral("savedPromptGrid"));
    cards->edit(cards->model()->index(0, 0));
    return screen;
}

const std::vector<FieldScreen>& fieldScreens() {
    static const std::vector<FieldScreen> screens{
        {"idea",
         [](Shop& shop) -> std::unique_ptr<QWidget> {
             return std::make_unique<IdeasView>(shop.environment);
         }},
        {"designer",
         [](Shop& shop) -> std::unique_ptr<QWidget> {
             return std::make_unique<DesignerView>(shop.environment, shop.design);
         }},
        {"prompt card", openPromptCard},
        {"proof", openProofs},
        {"AI builder",
         [](Shop& shop) -> std::unique_ptr<QWidget> {
             auto screen = std::make_unique<AIProjectBuilderView>(shop.environment, shop.builderWork);
             screen->findChild<QToolButton*>(QStringLiteral("structuredFieldsToggle"))->setChecked(true);
             return screen;
         }},
        {"order editor",
         [](Shop& shop) -> std::unique_ptr<QWidget> {
             auto sheet = std::make_unique<OrderEditorView>(shop.context, systemClock(), OrderEditorInputs{});
             sheet->show();
             settle();
             clickButton(sheet.get(), QStringLiteral("Add Product Line"));
             return sheet;
         }},
        {"customer editor",
         [](Shop& shop) -> std::unique_ptr<QWidget> {
             return std::make_unique<CustomerEditorView>(shop.context, systemClock(), nullptr);
         }},
        {"product editor",
         [](Shop& shop) -> std::unique_ptr<QWidget> {
             return std::make_unique<ProductEditorView>(shop.context, systemClock(), nullptr);
         }},
        {"material editor",
         [](Shop& shop) -> std::unique_ptr<QWidget> {
             return std::make_unique<InventoryMaterialEditorView>(shop.context, nullptr);
         }},
        {"opportunity finder",
         [](Shop&) -> std::unique_ptr<QWidget> { return std::make_unique<ProductOpportunityFinderView>(); }},
    };
    return screens;
}

// The screens that write a record as the owner types, with the record's long texts at their limits.
const std::vector<FieldScreen>& fullRecordScreens() {
    static const std::vector<FieldScreen> screens{
        {"idea",
         [](Shop& shop) -> std::unique_ptr<QWidget> { return std::make_unique<IdeasView>(shop.environment); },
         "tallowmere::IdeaDetailView",
         [](Shop& shop) {
             for (IdeaText field :
                  {IdeaText::originalDescription, IdeaText::finalPrompt, IdeaText::proofWording,
                   IdeaText::pricingNotes, IdeaText::responseWorkspace})
                 IdeaActions::setText(shop.context, shop.idea(), field, textAtLimit());
         }},
        {"proof", openProofs, "tallowmere::ProofPanel",
         [](Shop& shop) {
             ProofRecord* created = ProofActions::createProof(shop.context, ProofProductionService(),
                                                              shop.order(), shop.proofs(), systemClock())
                                        .proof;
             for (ProofText field : {ProofText::message, ProofText::customerResponse})
                 ProofActions::editText(shop.context, field, textAtLimit(), *created, systemClock());
         }},
        {"prompt card", openPromptCard, "tallowmere::PromptCardEditor",
         [](Shop& shop) {
             PromptActions::saveStarter(shop.context, PromptTemplateSeed::starters()[0], systemClock());
             AIPromptTemplate& saved = *shop.context.fetch<AIPromptTemplate>().front();
             for (PromptTemplateText field : {PromptTemplateText::purpose, PromptTemplateText::instructions})
                 PromptActions::setText(shop.context, saved, field, textAtLimit());
         }},
        {"designer",
         [](Shop& shop) -> std::unique_ptr<QWidget> {
             return std::make_unique<DesignerView>(shop.environment, shop.design);
         },
         "tallowmere::ElementInspector",
         [](Shop& shop) {
             DesignElementDTO element = *shop.design.selectedElement();
             element.text = textAtLimit();
             shop.design.replaceElement(element);
         }},
    };
    return screens;
}

// The multi-line fields the owner can type into on a shown screen, in the order they were made.
std::vector<LongTextEdit*> editableFields(QWidget* screen) {
    std::vector<LongTextEdit*> fields;
    for (LongTextEdit* field : screen->findChildren<LongTextEdit*>()) {
        if (field->isVisible() && !field->isReadOnly()) {
            fields.push_back(field);
        }
    }
    return fields;
}

// Every text field of the record's editor the owner can type into, in the order they were made.
std::vector<QWidget*> recordFields(QWidget* screen, const char* recordEditor) {
    std::vector<QWidget*> fields;
    for (QWidget* editor : screen->findChildren<QWidget*>()) {
        if (!editor->inherits(recordEditor) || !editor->isVisible())
            continue;
        for (QWidget* field : editor->findChildren<QWidget*>()) {
            // Line fields of text only: a number field is no QLineEdit of its own class.
            auto* line = field->metaObject() == &QLineEdit::staticMetaObject ? static_cast<QLineEdit*>(field)
                                                                             : nullptr;
            auto* text = qobject_cast<LongTextEdit*>(field);
            if (field->isVisible() && ((line && !line->isReadOnly()) || (text && !text->isReadOnly())))
                fields.push_back(field);
        }
    }
    return fields;
}

// The field's name, else the label of its row, else its place among the screen's fields.
QString fieldName(QWidget* screen, QWidget* field, std::size_t index) {
    if (!field->objectName().isEmpty()) {
        return field->objectName();
    }
    for (QFormLayout* form : screen->findChildren<QFormLayout*>()) {
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(field))) {
            return label->text();
        }
    }
    if (!field->accessibleName().isEmpty()) {
        return field->accessibleName();
    }
    if (auto* line = qobject_cast<QLineEdit*>(field); line && !line->placeholderText().isEmpty()) {
        return line->placeholderText();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(field); text && !text->placeholderText().isEmpty()) {
        return text->placeholderText();
    }
    return QStringLiteral("field %1").arg(index);
}

struct OpenField {
    Shop shop;
    std::unique_ptr<QWidget> screen;
    LongTextEdit* field = nullptr;

    OpenField(const FieldScreen& kind, std::size_t index) {
        screen = kind.open(shop);
        screen->resize(1280, 800);
        screen->show();
        settle();
        const std::vector<LongTextEdit*> fields = editableFields(screen.get());
        if (index < fields.size()) {
            field = fields[index];
            field->setFocus();
        }
    }
};

// A paste in place of the field's text, of `length` characters in one line (no more than the field
// takes), of prose or without a blank, until the window is still.
void fieldPaste(benchmark::State& state, const FieldScreen& kind, std::size_t index, qsizetype length,
                bool blanks) {
    OpenField open(kind, index);
    if (!open.field) {
        state.SkipWithError("the field is not shown");
        return;
    }
    const qsizetype shown = std::min(length, open.field->maxLength());
    const QString text = blanks ? descriptionText(0).repeated(3).left(shown) : QString(shown, u'x');
    state.SetLabel(std::to_string(text.size()) + (blanks ? " characters" : " characters without a blank"));
    QApplication::clipboard()->setText(text);
    for (auto _ : state) {
        open.field->selectAll();
        const auto start = Clock::now();
        open.field->paste();
        settle();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (open.field->text().size() != text.size()) {
            state.SkipWithError("the paste was not taken whole");
            return;
        }
    }
}

// Puts the cursor of a multi-line field in the middle of its text, of a line field at its end.
void placeCursor(QWidget* field) {
    field->setFocus();
    if (auto* text = qobject_cast<QPlainTextEdit*>(field)) {
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(text->document()->characterCount() / 2);
        text->setTextCursor(cursor);
    } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->end(false);
    }
    settle();
}

// Ten keystrokes in `field`, each until the window is still.
void typeTenTimes(benchmark::State& state, QWidget* field) {
    placeCursor(field);
    for (auto _ : state) {
        const auto start = Clock::now();
        typeLetter(field, u'x');
        settle();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// One keystroke in the middle of a pasted line as long as the field takes, until the window is still.
void fieldKeystroke(benchmark::State& state, const FieldScreen& kind, std::size_t index) {
    OpenField open(kind, index);
    if (!open.field) {
        state.SkipWithError("the field is not shown");
        return;
    }
    QApplication::clipboard()->setText(descriptionText(0).repeated(3).left(open.field->maxLength()));
    open.field->selectAll();
    open.field->paste();
    settle();
    typeTenTimes(state, open.field);
}

// The screen of a record with every long text at its limit, and its `index`th field.
struct OpenRecordField {
    Shop shop;
    std::unique_ptr<QWidget> screen;
    QWidget* field = nullptr;

    OpenRecordField(const FieldScreen& kind, std::size_t index) {
        kind.fillRecord(shop);
        screen = kind.open(shop);
        screen->resize(1280, 800);
        screen->show();
        settle();
        const std::vector<QWidget*> fields = recordFields(screen.get(), kind.recordEditor);
        if (index < fields.size())
            field = fields[index];
    }
};

// One keystroke in a field of a record whose long texts are at their limits, until the window is still.
void recordKeystroke(benchmark::State& state, const FieldScreen& kind, std::size_t index) {
    OpenRecordField open(kind, index);
    if (!open.field) {
        state.SkipWithError("the field is not shown");
        return;
    }
    typeTenTimes(state, open.field);
}

// A keystroke in a field of a record whose long texts are at their limits, then the focus leaving the
// field: from the focus leaving until the window is still (what was typed written, the screen answered).
// Leaving may close the editor, so each time on a screen opened anew.
void recordLeave(benchmark::State& state, const FieldScreen& kind, std::size_t index) {
    for (auto _ : state) {
        OpenRecordField open(kind, index);
        if (!open.field) {
            state.SkipWithError("the field is not shown");
            return;
        }
        placeCursor(open.field);
        typeLetter(open.field, u'x');
        settle();
        const auto start = Clock::now();
        open.field->clearFocus();
        settle();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// More than any field takes: the paste is cut to the field's limit.
constexpr qsizetype limitless = qsizetype(1) << 40;

void registerFieldBenchmarks() {
    for (const FieldScreen& kind : fieldScreens()) {
        std::size_t count = 0;
        std::vector<QString> names;
        {
            OpenField open(kind, 0);
            for (LongTextEdit* field : editableFields(open.screen.get())) {
                names.push_back(fieldName(open.screen.get(), field, count++));
            }
        }
        for (std::size_t index = 0; index < names.size(); ++index) {
            const std::string name = std::string(kind.name) + " " + names[index].toStdString();
            const struct {
                const char* size;
                qsizetype length;
                bool blanks;
            } pastes[] = {{"1 MB", description, true},
                          {"its limit in prose", limitless, true},
                          {"its limit without a blank", limitless, false}};
            for (const auto& paste : pastes) {
                benchmark::RegisterBenchmark(
                    ("fields/paste " + std::string(paste.size) + ": " + name).c_str(),
                    [&kind, index, paste](benchmark::State& state) {
                        fieldPaste(state, kind, index, paste.length, paste.blanks);
                    })
                    ->UseManualTime()
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
            }
            benchmark::RegisterBenchmark(
                ("fields/keystroke at its limit: " + name).c_str(),
                [&kind, index](benchmark::State& state) { fieldKeystroke(state, kind, index); })
                ->UseManualTime()
                ->Iterations(10)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const FieldScreen& kind : fullRecordScreens()) {
        std::vector<QString> names;
        {
            OpenRecordField open(kind, 0);
            for (QWidget* field : recordFields(open.screen.get(), kind.recordEditor))
                names.push_back(fieldName(open.screen.get(), field, names.size()));
        }
        for (std::size_t index = 0; index < names.size(); ++index) {
            const std::string name = std::string(kind.name) + " " + names[index].toStdString();
            benchmark::RegisterBenchmark(
                ("fields/keystroke, record full: " + name).c_str(),
                [&kind, index](benchmark::State& state) { recordKeystroke(state, kind, index); })
                ->UseManualTime()
                ->Iterations(10)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(
                ("fields/typed and left, record full: " + name).c_str(),
                [&kind, index](benchmark::State& state) { recordLeave(state, kind, index); })
                ->UseManualTime()
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("ideas/keystroke: 1 MB description, one line",
                                 [](benchmark::State& state) { descriptionKeystroke(state, 0); })
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ideas/keystroke: 1 MB description, lines of 80",
                                 [](benchmark::State& state) { descriptionKeystroke(state, 80); })
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    registerFieldBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
