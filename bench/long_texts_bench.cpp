// Records whose every free-text field is as long as its editor takes (two million characters in a
// multi-line field, 32,767 in a one-line field), shown by the real screens in an offscreen window of
// 1024 by 700 points after a restart. For each section: opening it (`open/…`), selecting the long
// record after a short one in each of its lists (`select/…`), and saving the long record from its
// editor sheet with one character of its name changed (`save/…`), each until the window is still,
// drawing included. Goal: each within 100 ms.
#include "models/TallowmereSchema.h"
#include "services/library/TemplateLibrarySeeder.h"
#include "store/ModelContainer.h"
#include "views/EditorSheet.h"
#include "views/RootView.h"
#include "views/cards/LongTextEdit.h"

#include "../tests/platform/FakeDesktop.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace tallowmere;

namespace {

using Clock = std::chrono::steady_clock;

// The editor's own default limit, so each multi-line field of a long record is filled to the most
// that its editor takes.
constexpr qsizetype multiLineCap = LongTextEdit::defaultMaxLength;
// A one-line field (QLineEdit) takes at most this many characters.
constexpr qsizetype lineCap = 32767;

// The rows of the long records begin with this word, those of the short ones with "Short".
const QString longMark = QStringLiteral("Long");

// main reads this from --iterations before registerBenchmarks runs, because every benchmark takes
// its iteration count at registration.
int iterations = 3;

// `length` characters of prose in one line, beginning with `lead`.
QString prose(const QString& lead, qsizetype length) {
    // One sentence of filler, repeated as often as needed. It is static, so it is built once for
    // every call.
    static const QString words = QStringLiteral(
        " layered porch sign in matte white vinyl on stained pine, with the family name and the year ");
    // Reserving the full length up front means a two-million-character text grows without repeated
    // reallocations.
    QString text = lead;
    text.reserve(length);
    // The loop appends whole copies until the text is at least `length` long, and truncate then
    // cuts it to exactly `length`. A lead longer than `length` is cut as well, so the result never
    // exceeds a field's cap.
    while (text.size() < length)
        text += words;
    text.truncate(length);
    return text;
}

// A one-line field filled to its cap, for example "Long customer" followed by filler up to 32,767
// characters.
QString line(const QString& lead) {
    return prose(lead, lineCap);
}

// A multi-line field filled to the multi-line editor's cap.
QString lines(const QString& lead) {
    return prose(lead, multiLineCap);
}

// Runs events until none are left, so that layouts, repaints and deletions triggered by a step all
// finish inside it. Deferred deletions are sent explicitly before and after every turn, so deleted
// widgets are gone before timing stops.
void settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // processEvents returns false once a pass handled nothing, which ends the loop. The limit of
    // 1000 turns bounds it if something keeps posting work.
    for (int turn = 0; turn < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A single fixed instant for every timestamp, so each run builds identical records.
const QDateTime moment = QDateTime(QDate(2025, 3, 7), QTime(9, 0), QTimeZone::utc());

// Converts cents to a currency amount, for example money(4500) is 4500 / 100 = 45.
Decimal money(int cents) {
    return Decimal(cents) / Decimal(100);
}

// A short record and a long one of every kind, the long ones related to each other as an order of
// the shop relates them.
void fillShop(ModelContext& context) {
    // The batch object stays alive until fillShop returns, spanning every insert and the seeding
    // below.
    auto batch = context.batch();
    // There are two passes, short then long, and each inserts one record of every kind. The short
    // one gives recordRows a second row to select first.
    for (const bool long_ : {false, true}) {
        // Both passes use the same leads. The short pass keeps each lead as it is, and the long
        // pass pads it: text to the one-line cap and longText to the multi-line cap.
        const auto text = [long_](const QString& lead) { return long_ ? line(lead) : lead; };
        const auto longText = [long_](const QString& lead) { return long_ ? lines(lead) : lead; };
        // Every record name begins with this mark, which is how recordRows and saveRecord tell the
        // long row and field from the short ones.
        const QString mark = long_ ? longMark : QStringLiteral("Short");

        Customer* customer = context.insert(
            Customer(QUuid::createUuid(), text(mark + QStringLiteral(" customer")),
                     text(QStringLiteral("Business")), text(QStringLiteral("buyer@example.com")),
                     text(QStringLiteral("555-0100")), longText(QStringLiteral("Billing address")),
                     longText(QStringLiteral("Shipping address")), PreferredContactMethod::email,
                     CustomerType::individual, longText(QStringLiteral("Notes")), moment));
        Product* product = context.insert(Product(
            QUuid::createUuid(), text(mark + QStringLiteral(" product")), ProductCategory::tumblers,
            longText(QStringLiteral("Description")), std::nullopt, money(500), Decimal(30), money(200),
            money(100), money(50), money(4500), money(3000), Decimal(40), text(QStringLiteral("Supplier")),
            text(QStringLiteral("Item number")), 4, 2, true, moment));
        InventoryMaterial* material = context.insert(InventoryMaterial(
            QUuid::createUuid(), text(mark + QStringLiteral(" material")), InventoryCategory::adhesiveVinyl,
            text(QStringLiteral("White")), text(QStringLiteral("Brand")),
            text(mark + QStringLiteral(" supplier")), text(QStringLiteral("Item number")),
            UnitOfMeasure::sheet, Decimal(10), Decimal(2), money(150), Decimal(3), Decimal(10),
            text(QStringLiteral("Shelf")), moment, longText(QStringLiteral("Material notes"))));
        // The line item points at the product of the same pass, so the long order refers only to
        // long records.
        auto* lineItem = context.insert(
            OrderLineItem(QUuid::createUuid(), product, text(mark + QStringLiteral(" product")), 2,
                          longText(QStringLiteral("Personalization")), text(QStringLiteral("Material notes")),
                          money(4500), money(850)));
        // The reservation likewise points at this pass's material.
        auto* reservation = context.insert(InventoryReservation(QUuid::createUuid(), material,
                                                                text(mark + QStringLiteral(" material")),
                                                                Decimal(2), moment, std::nullopt));
        // The order links this pass's customer, line item and reservation.
        auto* order = context.insert(CustomerOrder(
            QUuid::createUuid(), text(mark + QStringLiteral(" order")), customer, moment, moment.addDays(7),
            FulfillmentMethod::pickup, OrderStatus::inProduction, PaymentStatus::unpaid, money(1000),
            longText(QStringLiteral("Customer notes")), longText(QStringLiteral("Production notes")),
            ProofApprovalStatus::sentToCustomer, text(QStringLiteral("Tracking")), Decimal(0), Decimal(0),
            money(9000), money(1700), money(7300), {lineItem}, {reservation}));
        // The proof copies the order's id and number and the customer's name, all taken from
        // records of this pass.
        context.insert(ProofRecord(
            QUuid::createUuid(), order->id, order->orderNumber, customer->name,
            text(mark + QStringLiteral(" proof")), 1, ProofRecordStatus::sent,
            longText(QStringLiteral("Proof message")), longText(QStringLiteral("Approval terms")),
            longText(QStringLiteral("Customer response")), moment, moment, std::nullopt, moment, moment));
        // A single text element, whose sign text is a multi-line field.
        DesignElementDTO element{QUuid::createUuid(),
                                 DesignElementKind::text,
                                 text(QStringLiteral("Name")),
                                 Decimal(10),
                                 Decimal(10),
                                 Decimal(200),
                                 Decimal(40),
                                 Decimal(0),
                                 false,
                                 false,
                                 longText(QStringLiteral("Sign text")),
                                 QStringLiteral("Helvetica"),
                                 QStringLiteral("#000000")};
        context.insert(DesignTemplate(QUuid::createUuid(), text(mark + QStringLiteral(" template")),
                                      TemplateCategory::weddingWelcomeSigns, {text(QStringLiteral("tag"))},
                                      false, false, Decimal(12), Decimal(8), MeasurementUnit::inches,
                                      {element}, moment, moment));
        // The idea refers to this pass's order by its id.
        context.insert(AIProjectIdea(
            QUuid::createUuid(), text(mark + QStringLiteral(" idea")),
            longText(QStringLiteral("Description")), text(QStringLiteral("Customer")),
            text(QStringLiteral("Product")), text(QStringLiteral("Occasion")),
            longText(QStringLiteral("Dimensions")), longText(QStringLiteral("Materials")),
            longText(QStringLiteral("Colors")), longText(QStringLiteral("Style")),
            longText(QStringLiteral("Budget")), longText(QStringLiteral("Deadline")), AIProjectStatus::idea,
            {}, std::nullopt, longText(QStringLiteral("Prompt")), longText(QStringLiteral("Workspace")),
            longText(QStringLiteral("Proof wording")), longText(QStringLiteral("Pricing notes")),
            {text(QStringLiteral("tag"))}, order->id, moment, moment));
        context.insert(AIPromptTemplate(QUuid::createUuid(), text(mark + QStringLiteral(" prompt")),
                                        AIPromptTemplateCategory::custom, longText(QStringLiteral("Purpose")),
                                        longText(QStringLiteral("Instructions")),
                                        longText(QStringLiteral("Output")), {}, {},
                                        AIPromptMode::cricutProjectPlan, true, false, moment, moment));
    }
    // There is only one settings record, so it is written once, after both passes. Its one-line
    // fields are filled to the cap.
    BusinessSettings settings = BusinessSettings::defaults(moment);
    for (QString* field : {&settings.businessName, &settings.ownerName, &settings.email, &settings.phone,
                           &settings.address, &settings.website})
        *field = line(QStringLiteral("Settings"));
    context.insert(std::move(settings));
    // The template library is seeded into the same context after the shop records.
    TemplateLibrarySeeder::seedIfNeeded(context, {}, {}, {});
}

// The shop, saved once into a folder that every benchmark opens again, as after a restart.
const QString& shopFolder() {
    // The static folder lives until the program exits, so every Window can copy from it.
    static QTemporaryDir folder;
    // The fill and save run only on the first call. That first call happens in a Window
    // constructor, before any timing starts.
    static const QString path = [] {
        ModelContainer container(folder.path(), recordTypes(TallowmereSchema()));
        fillShop(container.mainContext());
        container.mainContext().save();
        return folder.path();
    }();
    return path;
}

// The window's content on the shop opened again, showing `section`.
struct Window {
    QTemporaryDir folder;
    std::unique_ptr<ModelContainer> container;
    FakeDesktop desktop;
    std::unique_ptr<RootView> root;

    explicit Window(std::optional<AppSection> section) {
        // Only files are copied, each into this window's own folder. A save in one benchmark
        // therefore never changes the shop that later benchmarks open.
        for (const QString& name : QDir(shopFolder()).entryList(QDir::Files))
            QFile::copy(shopFolder() + u'/' + name, folder.path() + u'/' + name);
        // Members are destroyed in reverse order, so root goes before container, and container
        // goes before the folder that holds its files.
        container = std::make_unique<ModelContainer>(folder.path(), recordTypes(TallowmereSchema()));
        root = std::make_unique<RootView>(
            SharedServices(container->mainContext(), desktop.desktop, systemClock()));
        // The size matches the header's window.
        root->resize(1024, 700);
        root->show();
        // Settling here lets the first show, with its layout and painting, finish before any step
        // is timed.
        settle();
        // Without a section, the root view keeps whichever section it shows first.
        if (section) {
            root->setSelectedSection(*section);
            settle();
        }
    }

    // The content widget of whichever section is currently selected.
    QWidget* screen() const { return root->selectedContent(); }
};

// Times one step per iteration: the benchmark reports their mean, its counters the smallest and the
// median, which a busy machine disturbs less.
class StepTimes {
public:
    // Holds a reference to the state, so it must not outlive the benchmark function.
    explicit StepTimes(benchmark::State& state) : m_state(state) {}
    // A benchmark that skips before its loop records no times and sets no counters.
    ~StepTimes() {
        if (m_times.empty())
            return;
        std::sort(m_times.begin(), m_times.end());
        m_state.counters["min_ms"] = m_times.front();
        // The element at size / 2 of the sorted times: with 3 times it is the middle one (index
        // 1), and with an even count it is the upper of the two middle values.
        m_state.counters["median_ms"] = m_times[m_times.size() / 2];
    }
    void start() { m_start = Clock::now(); }
    void stop() {
        const double seconds = std::chrono::duration<double>(Clock::now() - m_start).count();
        // With UseManualTime, this reported duration replaces the wall time of the iteration.
        m_state.SetIterationTime(seconds);
        m_times.push_back(seconds * 1000);
    }

private:
    benchmark::State& m_state;
    Clock::time_point m_start;
    std::vector<double> m_times;
};

// A section that shows no records, to come from.
constexpr AppSection elsewhere = AppSection::helpTraining;

// Each round switches from the empty section to `section`, which is timed, and back again, which
// is not. Every timed switch therefore builds the screen fresh.
void openSection(benchmark::State& state, AppSection section) {
    Window window(elsewhere);
    StepTimes times(state);
    for (auto _ : state) {
        times.start();
        window.root->setSelectedSection(section);
        settle();
        times.stop();
        window.root->setSelectedSection(elsewhere);
        settle();
    }
}

// Null view means no usable list was found. Callers check it and return.
struct Rows {
    QAbstractItemView* view = nullptr;
    QModelIndex shortRow;
    QModelIndex longRow;
};

// A shown list of the screen that holds the long record beside another one; without one, the benchmark
// is skipped.
Rows recordRows(benchmark::State& state, QWidget* screen) {
    // Takes the first list that is visible, has a model and selection model, and allows selection,
    // and whose column 0 shows both a long row and another row.
    for (QAbstractItemView* view : screen->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !view->model() || !view->selectionModel() ||
            view->selectionMode() == QAbstractItemView::NoSelection)
            continue;
        Rows rows{view, {}, {}};
        QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // Each row goes to longRow or shortRow according to its text. When several rows match,
            // the last one wins.
            const QModelIndex index = model->index(row, 0);
            (index.data().toString().startsWith(longMark) ? rows.longRow : rows.shortRow) = index;
        }
        if (rows.longRow.isValid() && rows.shortRow.isValid())
            return rows;
    }
    // Skipping marks the benchmark as failed with this message. The empty Rows returned has a null
    // view.
    state.SkipWithError("no list shows the long record");
    return {};
}

// setCurrentIndex with ClearAndSelect | Rows selects the whole row and drops any earlier
// selection, as a click would.
void select(const QModelIndex& index, QAbstractItemView* view) {
    view->selectionModel()->setCurrentIndex(index,
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void selectRecord(benchmark::State& state, AppSection section) {
    Window window(section);
    const Rows rows = recordRows(state, window.screen());
    if (!rows.view)
        return;
    StepTimes times(state);
    // The short row is selected and settled outside the timing, so every timed step is a change
    // from the short record to the long one.
    for (auto _ : state) {
        select(rows.shortRow, rows.view);
        settle();
        times.start();
        select(rows.longRow, rows.view);
        settle();
        times.stop();
    }
}

// Returns the first visible button whose text equals `text` exactly, or null.
QAbstractButton* shownButton(QWidget* screen, const QString& text) {
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// Searches every widget of the application, not only the screen, for a visible EditorSheet, and
// returns null when none is shown.
EditorSheet* openSheet() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* sheet = qobject_cast<EditorSheet*>(widget); sheet && sheet->isVisible())
            return sheet;
    return nullptr;
}

// Opens the long record's editor sheet, changes the last character of its name and saves, each time.
void saveRecord(benchmark::State& state, AppSection section) {
    Window window(section);
    const Rows rows = recordRows(state, window.screen());
    if (!rows.view)
        return;
    // The long row is selected once, before timing. Each save closes the sheet but keeps that
    // selection for the next round's Edit.
    select(rows.longRow, rows.view);
    settle();
    int round = 0;
    StepTimes times(state);
    for (auto _ : state) {
        // If no Edit button is shown, the loop still looks for an open sheet and skips only when
        // none is visible.
        QAbstractButton* edit = shownButton(window.screen(), QStringLiteral("Edit"));
        if (edit)
            edit->click();
        settle();
        EditorSheet* sheet = openSheet();
        if (!sheet) {
            state.SkipWithError("no editor sheet opens on Edit");
            return;
        }
        // The first line edit whose text begins with the long mark is taken as the name field.
        for (QLineEdit* field : sheet->findChildren<QLineEdit*>()) {
            if (field->text().startsWith(longMark)) {
                QString text = field->text();
                // The last character alternates 'a', 'b', 'a' across rounds (round 0, 1, 2), so
                // every save differs from the stored name.
                text.back() = QChar(u'a' + round++ % 2);
                field->setText(text);
                break;
            }
        }
        // The field shows the change before Save is pressed, as it does when the owner types it.
        settle();
        // Only save() and the settling after it are timed.
        times.start();
        sheet->save();
        settle();
        times.stop();
        // After a successful save no sheet should remain visible, and one still shown ends the
        // benchmark with an error.
        if (openSheet()) {
            state.SkipWithError("the sheet refused the save");
            return;
        }
    }
}

// The sections whose screens list records, and those of them that edit a record in a sheet.
constexpr AppSection listing[] = {AppSection::ideas,          AppSection::customers, AppSection::orders,
                                  AppSection::customerProofs, AppSection::products,  AppSection::templates,
                                  AppSection::inventory};
// Sections edited in a sheet, all of them also in listing. saveRecord relies on this, because it
// needs a list row first.
constexpr AppSection editing[] = {AppSection::customers, AppSection::orders, AppSection::products,
                                  AppSection::templates, AppSection::inventory};

void registerBenchmarks() {
    // Each benchmark uses manual time, a fixed iteration count read at registration, and reports
    // in milliseconds.
    const auto timed = [](benchmark::internal::Benchmark* benchmark) {
        benchmark->UseManualTime()->Iterations(iterations)->Unit(benchmark::kMillisecond);
    };
    // Every section is opened, including those that list nothing.
    for (const AppSection section : allCases<AppSection>()) {
        // Benchmark names join a step and the section's raw value, for example "open/" followed by
        // that value.
        const std::string name = rawValue(section).toStdString();
        timed(benchmark::RegisterBenchmark(
            ("open/" + name).c_str(), [section](benchmark::State& state) { openSection(state, section); }));
    }
    for (const AppSection section : listing) {
        const std::string name = rawValue(section).toStdString();
        timed(benchmark::RegisterBenchmark(("select/" + name).c_str(), [section](benchmark::State& state) {
            selectRecord(state, section);
        }));
    }
    for (const AppSection section : editing) {
        const std::string name = rawValue(section).toStdString();
        timed(benchmark::RegisterBenchmark(
            ("save/" + name).c_str(), [section](benchmark::State& state) { saveRecord(state, section); }));
    }
}

} // namespace

// --iterations=N sets how often each step is timed (3 unless given).
int main(int argc, char** argv) {
    // The platform must be chosen before QApplication is constructed, since the constructor loads
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A fixed locale keeps numbers and dates formatted the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication application(argc, argv);
    // The flag is read before registerBenchmarks, which reads `iterations`. The offset 13 is the
    // length of "--iterations=", and a value that atoi cannot parse gives 0, which max raises to
    // 1.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--iterations="))
            iterations = std::max(1, std::atoi(argument.c_str() + 13));
    }
    // The benchmark library's own flags are parsed after QApplication has taken its arguments.
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
