// One keystroke in the Ideas screen's description field while it holds 1 MB, as one line and as lines of
// 80 characters, until the screen has answered it and drawn itself (goal: within 50 ms). And every
// multi-line field of the application's screens and sheets, driven on an offscreen window: a paste of
// 1 MB in one line, and of as much as the field takes, in place of its text, until the window is still
// (goal: within 0.5 s); then one keystroke in the middle of that line (goal: within 50 ms).
#include "models/AIProjectModels.h"
#include "models/Order.h"
#include "models/TallowmereSchema.h"
#include "services/IdeaActions.h"
#include "store/ModelContainer.h"
#include "viewmodels/ai/AIProjectBuilderModel.h"
#include "views/ScreenEnvironment.h"
#include "views/ai/AIProjectBuilderView.h"
#include "views/cards/LongTextEdit.h"
#include "views/customers/CustomerEditorView.h"
#include "views/ideas/IdeasView.h"
#include "views/inventory/InventoryMaterialEditorView.h"
#include "views/orders/OrderEditorView.h"
#include "views/planning/ProductOpportunityFinderView.h"
#include "views/products/ProductEditorView.h"
#include "views/proofs/ProofsProductionView.h"

#include "../tests/platform/FakeDesktop.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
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

    Shop() {
        IdeaActions::createQuickIdea(context, QStringLiteral("Porch sign"), systemClock());
        const QDateTime due = QDateTime::currentDateTimeUtc().addDays(7);
        context.insert(CustomerOrder(QUuid::createUuid(), QStringLiteral("FHW-1"), nullptr, due.addDays(-7),
                                     due, FulfillmentMethod::pickup, OrderStatus::inProduction,
                                     PaymentStatus::unpaid, Decimal(0), {}, {},
                                     ProofApprovalStatus::notStarted, {}, Decimal(0), Decimal(0), Decimal(0),
                                     Decimal(0), Decimal(0), {}, {}));
    }
};

void clickButton(QWidget* screen, const QString& text) {
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        if (button->text() == text && button->isVisible()) {
            button->click();
            return;
        }
    }
}

// A screen or sheet as the owner opens it, with the parts that hold multi-line fields shown.
struct FieldScreen {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Shop&)> open;
};

const std::vector<FieldScreen>& fieldScreens() {
    static const std::vector<FieldScreen> screens{
        {"idea",
         [](Shop& shop) -> std::unique_ptr<QWidget> {
             return std::make_unique<IdeasView>(shop.environment);
         }},
        {"proof",
         [](Shop& shop) -> std::unique_ptr<QWidget> {
             auto screen = std::make_unique<ProofsProductionView>(shop.environment);
             screen->show();
             settle();
             clickButton(screen.get(), QStringLiteral("New Proof"));
             return screen;
         }},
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

// The field's name, else the label of its row, else its place among the screen's fields.
QString fieldName(QWidget* screen, LongTextEdit* field, std::size_t index) {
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

// One keystroke in the middle of a pasted megabyte in one line, until the window is still.
void fieldKeystroke(benchmark::State& state, const FieldScreen& kind, std::size_t index) {
    OpenField open(kind, index);
    if (!open.field) {
        state.SkipWithError("the field is not shown");
        return;
    }
    QApplication::clipboard()->setText(descriptionText(0));
    open.field->paste();
    settle();
    QTextCursor cursor = open.field->textCursor();
    cursor.setPosition(open.field->document()->characterCount() / 2);
    open.field->setTextCursor(cursor);
    settle();
    for (auto _ : state) {
        const auto start = Clock::now();
        typeLetter(open.field, u'x');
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
                ("fields/keystroke, 1 MB in one line: " + name).c_str(),
                [&kind, index](benchmark::State& state) { fieldKeystroke(state, kind, index); })
                ->UseManualTime()
                ->Iterations(10)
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
