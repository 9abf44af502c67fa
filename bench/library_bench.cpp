// The craft template library against raw SQLite on the same rows: generating and checking the 500
// masters against INSERTing their 500 rows, writing and reading 500 full content documents against
// INSERTing the 500 documents' JSON, and seeding an empty store (10 categories, 500 masters, 10
// detailed templates), saving it and checking the whole library against INSERTing the same rows into
// the same tables. Prints each as a ratio (goal: within 3× of raw) and the time of one document read
// (goal: within 1 ms).
// Then the library screen's services: one keystroke of search (typing "wood sign", one search per
// letter) and of search with the category and material filters on, over the 500 seeded masters with
// their sample templates, over 500 masters that each have a detailed template, and over synthetic
// libraries of 5,000 and 50,000 masters (goal: one 16 ms frame at 5,000); and the duplicate review's
// scan of neighbouring masters over 500, 5,000 and 50,000 masters, beside every pair of the 500; and
// the check of pasted texts: 100 MB with an unterminated string, a record of 200,000 characters, and
// JSON arrays of 1 MB and 10 MB; and a paste of 100,000 and 200,000 characters on one line into the
// screen's JSON field, until the window is drawn (goal: within 0.5 s).
// Last the library screen itself: one keystroke of "wood sign" in its search field over the 500
// seeded masters shown as a grid of cards, until the list is laid out and the window drawn (goal:
// one 16 ms frame).
#include "models/TallowmereSchema.h"
#include "services/library/TemplateDuplicateDetector.h"
#include "services/library/TemplateLibraryImportExportService.h"
#include "services/library/TemplateLibraryOrderings.h"
#include "services/library/TemplateLibrarySearchService.h"
#include "services/library/TemplateLibrarySeeder.h"
#include "services/library/TemplateLibraryValidator.h"
#include "store/ModelContainer.h"
#include "store/SqlColumns.h"
#include "support/ContentGenerator.h"
#include "viewmodels/library/TemplateLibraryPanels.h"
#include "views/ScreenEnvironment.h"
#include "views/library/TemplateLibraryView.h"

#include "../tests/platform/FakeDesktop.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace tallowmere;

namespace {

using Clock = std::chrono::steady_clock;

// Times each library path against a raw SQLite baseline with Google Benchmark, then the library
// screen's services, then the screen itself under an offscreen Qt application. Every benchmark
// uses manual time: timed, or a loop of its own, measures only the work under test and stores the
// mean seconds in meanSeconds. The key it uses is the one main's report reads back after
// RunSpecifiedBenchmarks. Shared inputs are built before any timing: the encoded documents once
// through function-local statics, the synthetic libraries and pasted texts in main, and the raw
// database file in a temporary folder. The two seeding runs get a fresh temporary folder in each
// iteration, so each starts from an empty store.
constexpr int documentCount = 500;
// The longest text the library's JSON field takes.
constexpr qsizetype jsonFieldCharacters = 200'000;
// Path of the raw SQLite file. main sets it and creates the file before any benchmark runs, and
// openRaw opens it without creating it.
QString databasePath;
// Mean seconds per run, keyed by the names the report reads. A name whose benchmark did not run
// reads as 0 there, which is why every ratio checks its divisor.
std::map<std::string, double> meanSeconds;

// Times only body in each iteration and reports that as the iteration's manual time. It stores the
// mean over all iterations under name, so setup placed before the call stays out of both.
template <class Body> void timed(benchmark::State& state, const std::string& name, Body&& body) {
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        body();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    meanSeconds[name] = total / double(state.iterations());
}

// Opens the shared file for each raw run. Without OPEN_CREATE the open fails unless main created
// the file first. WAL journaling and synchronous=FULL apply to every raw INSERT timed through this
// connection.
std::unique_ptr<SQLite::Database> openRaw() {
    auto database = std::make_unique<SQLite::Database>(databasePath.toStdString(), SQLite::OPEN_READWRITE);
    database->exec("PRAGMA journal_mode=WAL");
    database->exec("PRAGMA synchronous=FULL");
    return database;
}

// Times generating the 500 master records together with validating that list. The error count is
// passed to DoNotOptimize so neither call can be dropped.
void generateAndValidateMasters(benchmark::State& state) {
    timed(state, "masters/library", [] {
        const std::vector<TemplateMasterRecord> masters = TemplateLibrarySeeder::generateMasterRecords();
        const TemplateValidationReport report = TemplateLibraryValidator::validateMasterList(masters);
        benchmark::DoNotOptimize(report.errors.size());
    });
}

// The 500 masters' rows as the store writes them, bound to one prepared INSERT in one transaction.
void insertMasterRowsRaw(benchmark::State& state) {
    // Rows are built before timing, one string per declared field of each master, so the timed
    // loop only binds and executes.
    std::vector<std::vector<std::string>> rows;
    for (const TemplateMasterRecord& master : TemplateLibrarySeeder::generateMasterRecords()) {
        std::vector<std::string> row;
        // Unlike rawRow, this walks every declared field, stored or not, and keeps every value as
        // text. A bool becomes "1" or "0", a number its decimal digits, a date the store's date
        // text and an id the UUID without braces. Any other type becomes an empty string.
        for (const auto& field : TemplateMasterRecord::declaration().fields()) {
            const StoredValue value = field->value(master);
            if (const auto* text = std::get_if<QString>(&value))
                row.push_back(text->toStdString());
            else if (const auto* number = std::get_if<qint64>(&value))
                row.push_back(std::to_string(*number));
            else if (const auto* flag = std::get_if<bool>(&value))
                row.push_back(*flag ? "1" : "0");
            else if (const auto* date = std::get_if<QDateTime>(&value))
                row.push_back(storedDateText(*date).toStdString());
            else if (const auto* id = std::get_if<QUuid>(&value))
                row.push_back(id->toString(QUuid::WithoutBraces).toStdString());
            else
                row.push_back({});
        }
        rows.push_back(std::move(row));
    }
    // The 21 untyped columns match the 21 placeholders of the INSERT below.
    auto database = openRaw();
    database->exec(
        "CREATE TABLE IF NOT EXISTS rawMasters (c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13,c14,c15,"
        "c16,c17,c18,c19,c20,c21)");
    timed(state, "masters/raw", [&] {
        // One transaction and one prepared statement per iteration, so all 500 rows share a single
        // commit.
        SQLite::Transaction transaction(*database);
        SQLite::Statement insert(*database,
                                 "INSERT INTO rawMasters VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        for (const auto& row : rows) {
            // reset lets the same statement run again. bindNoCopy keeps pointers into rows, which
            // outlives every exec.
            insert.reset();
            for (int i = 0; i < int(row.size()); ++i)
                insert.bindNoCopy(i + 1, row[std::size_t(i)]);
            insert.exec();
        }
        transaction.commit();
    });
    // Runs outside timing: 20 iterations of 500 rows leave 10,000 rows in the shared file, and
    // this removes them.
    database->exec("DELETE FROM rawMasters");
}

// The 500 content documents, made on the first call from seeds 1 to 500 and kept for the whole
// run. Later calls return the same list.
std::vector<DetailedCraftTemplateContent>& documents() {
    static std::vector<DetailedCraftTemplateContent> made = [] {
        std::vector<DetailedCraftTemplateContent> list;
        for (int i = 0; i < documentCount; ++i)
            list.push_back(bench::generateContent(i + 1));
        return list;
    }();
    return made;
}

// The JSON of each document, encoded once. main calls this before registering anything, so
// encoding never lands in a timed run. The read benchmark and the raw document INSERT both use
// these bytes.
std::vector<QByteArray>& encodedDocuments() {
    static std::vector<QByteArray> encoded = [] {
        std::vector<QByteArray> list;
        for (const DetailedCraftTemplateContent& content : documents())
            list.push_back(encodeJson(content));
        return list;
    }();
    return encoded;
}

void writeDocuments(benchmark::State& state) {
    // Encodes all 500 documents on every run and sums their sizes, so each encoding's result is
    // used.
    timed(state, "documents/write", [] {
        std::size_t bytes = 0;
        for (const DetailedCraftTemplateContent& content : documents())
            bytes += std::size_t(encodeJson(content).size());
        benchmark::DoNotOptimize(bytes);
    });
}

void readDocuments(benchmark::State& state) {
    // Decodes each stored JSON back into a document. Summing the production-step counts makes
    // every decode's result count.
    timed(state, "documents/read", [] {
        std::size_t steps = 0;
        for (const QByteArray& text : encodedDocuments())
            steps += decodeJson<DetailedCraftTemplateContent>(text).productionSteps.size();
        benchmark::DoNotOptimize(steps);
    });
}

void insertDocumentRowsRaw(benchmark::State& state) {
    // Random ids are made before timing. Each id and each document's JSON stay alive in ids and in
    // the static list, which bindNoCopy needs until exec.
    auto database = openRaw();
    database->exec("CREATE TABLE IF NOT EXISTS rawDocuments (id TEXT, contentData BLOB)");
    std::vector<std::string> ids;
    for (int i = 0; i < documentCount; ++i)
        ids.push_back(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
    timed(state, "documents/raw", [&] {
        SQLite::Transaction transaction(*database);
        SQLite::Statement insert(*database, "INSERT INTO rawDocuments VALUES (?,?)");
        for (int i = 0; i < documentCount; ++i) {
            const QByteArray& text = encodedDocuments()[std::size_t(i)];
            insert.reset();
            insert.bindNoCopy(1, ids[std::size_t(i)]);
            insert.bindNoCopy(2, text.constData(), int(text.size()));
            insert.exec();
        }
        transaction.commit();
    });
    database->exec("DELETE FROM rawDocuments");
}

// One column value in the form SQLite binds it: null, an integer held in number, or text or blob
// bytes held in bytes.
struct RawValue {
    enum Type { null, integer, text, blob } type = null;
    std::int64_t number = 0;
    std::string bytes;
};
using RawRow = std::vector<RawValue>;

// Turns a record into its stored columns in declaration order, skipping fields that are not
// stored. Bools become integers 0 or 1; decimals, dates and ids become text; byte arrays become
// blobs. Any other type stays null.
template <class R> RawRow rawRow(const R& record) {
    RawRow row;
    for (const auto& field : R::declaration().fields()) {
        if (!field->isStored())
            continue;
        const StoredValue value = field->value(record);
        RawValue raw;
        if (const auto* text = std::get_if<QString>(&value))
            raw = {RawValue::text, 0, text->toStdString()};
        else if (const auto* number = std::get_if<qint64>(&value))
            raw = {RawValue::integer, *number, {}};
        else if (const auto* flag = std::get_if<bool>(&value))
            raw = {RawValue::integer, *flag ? 1 : 0, {}};
        else if (const auto* decimal = std::get_if<Decimal>(&value))
            raw = {RawValue::text, 0, decimal->toString().toStdString()};
        else if (const auto* date = std::get_if<QDateTime>(&value))
            raw = {RawValue::text, 0, storedDateText(*date).toStdString()};
        else if (const auto* id = std::get_if<QUuid>(&value))
            raw = {RawValue::text, 0, id->toString(QUuid::WithoutBraces).toStdString()};
        else if (const auto* bytes = std::get_if<QByteArray>(&value))
            raw = {RawValue::blob, 0, bytes->toStdString()};
        row.push_back(std::move(raw));
    }
    return row;
}

// Plain rows of the three seeded tables, copied out so they outlive the store they came from.
struct LibraryRows {
    std::vector<RawRow> categories, masters, templates;
};

// Seeds a throwaway store from empty existing lists and reads back the categories, masters and
// detailed templates, without saving. The temporary folder is removed on return, but the rows are
// plain values.
LibraryRows seededLibraryRows() {
    QTemporaryDir scratch;
    ModelContainer container(scratch.path(), recordTypes(TallowmereSchema()));
    ModelContext& context = container.mainContext();
    context.setAutosaveEnabled(false);
    TemplateLibrarySeeder::seedIfNeeded(context, {}, {}, {});
    LibraryRows rows;
    for (const auto* record : context.fetch<TemplateCategoryRecord>())
        rows.categories.push_back(rawRow(*record));
    for (const auto* record : context.fetch<TemplateMasterRecord>())
        rows.masters.push_back(rawRow(*record));
    for (const auto* record : context.fetch<CraftTemplate>())
        rows.templates.push_back(rawRow(*record));
    return rows;
}

// Binds each row to one INSERT that has as many placeholders as the first row has columns; three
// columns, for example, give "?,?,?". rows must not be empty, since front() is read. Text and blob
// bytes are bound straight from rows without copying.
void insertRows(SQLite::Database& database, const char* table, const std::vector<RawRow>& rows) {
    std::string placeholders;
    for (std::size_t i = 0; i < rows.front().size(); ++i)
        placeholders += i ? ",?" : "?";
    SQLite::Statement insert(database,
                             std::string("INSERT INTO \"") + table + "\" VALUES (" + placeholders + ")");
    for (const RawRow& row : rows) {
        insert.reset();
        for (int i = 0; i < int(row.size()); ++i) {
            const RawValue& value = row[std::size_t(i)];
            if (value.type == RawValue::integer)
                insert.bind(i + 1, int64_t(value.number));
            else if (value.type == RawValue::text)
                insert.bindNoCopy(i + 1, value.bytes);
            else if (value.type == RawValue::blob)
                insert.bindNoCopy(i + 1, static_cast<const void*>(value.bytes.data()),
                                  int(value.bytes.size()));
            else
                insert.bind(i + 1);
        }
        insert.exec();
    }
}

// A new folder with an empty store of every table, made outside the timing.
std::unique_ptr<QTemporaryDir> emptyStoreFolder() {
    auto folder = std::make_unique<QTemporaryDir>();
    // The container is a temporary that is destroyed at the end of this statement. Only the
    // folder, owned by the returned pointer, survives, and deleting that pointer removes the
    // files.
    ModelContainer(folder->path(), recordTypes(TallowmereSchema()));
    return folder;
}

void seedAndValidate(benchmark::State& state) {
    std::size_t invalid = 0;
    double total = 0;
    // Setup pauses the library timer, but the reported time is the manual one measured from start.
    // Making the folder and opening the container are therefore never counted.
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = emptyStoreFolder();
        auto container = std::make_unique<ModelContainer>(folder->path(), recordTypes(TallowmereSchema()));
        ModelContext& context = container->mainContext();
        context.setAutosaveEnabled(false);
        state.ResumeTiming();
        const auto start = Clock::now();
        // The fetches of the three empty tables are part of the timed work, as are the seeding,
        // the save and every check.
        TemplateLibrarySeeder::seedIfNeeded(context, context.fetch<TemplateCategoryRecord>(),
                                            context.fetch<TemplateMasterRecord>(),
                                            context.fetch<CraftTemplate>());
        context.save();
        // A failing check adds to invalid instead of stopping the loop, so every iteration still
        // gets timed.
        invalid +=
            TemplateLibraryValidator::validateMasterList(context.fetch<TemplateMasterRecord>()).isValid() ? 0
                                                                                                          : 1;
        for (const CraftTemplate* detailed : context.fetch<CraftTemplate>())
            invalid += TemplateLibraryValidator::validateDetailedTemplate(*detailed).isValid() ? 0 : 1;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    // Any failed check in any iteration marks the whole benchmark as an error once its times are
    // taken.
    if (invalid)
        state.SkipWithError("the seeded library did not pass its checks");
    meanSeconds["seed/store"] = total / double(state.iterations());
}

void rawInsertLibrary(benchmark::State& state) {
    // The rows come from a seeded store built once before the loop, so only the INSERTs are timed.
    const LibraryRows rows = seededLibraryRows();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration gets a fresh store with empty tables and opens the file the container
        // created directly as SQLite. Tables named after the three record types must already exist
        // there, or the INSERTs fail.
        auto folder = emptyStoreFolder();
        SQLite::Database database(folder->filePath(QStringLiteral("default.store")).toStdString(),
                                  SQLite::OPEN_READWRITE);
        database.exec("PRAGMA synchronous=FULL");
        state.ResumeTiming();
        const auto start = Clock::now();
        // One transaction and one commit for all three tables.
        SQLite::Transaction transaction(database);
        insertRows(database, "TemplateCategoryRecord", rows.categories);
        insertRows(database, "TemplateMasterRecord", rows.masters);
        insertRows(database, "CraftTemplate", rows.templates);
        transaction.commit();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    meanSeconds["seed/raw"] = total / double(state.iterations());
}

// A library of `count` masters made from the 500 seeded ones (numbered on, texts repeated) and one
// detailed template per `mastersPerTemplate` masters, made from the seeded samples.
struct SyntheticLibrary {
    // Deques keep each record's address fixed as more records are added. The pointers in masters
    // and templates therefore stay valid while the library is built and used.
    std::deque<TemplateMasterRecord> masterRecords;
    std::deque<CraftTemplate> templateRecords;
    std::vector<TemplateMasterRecord*> masters;
    std::vector<CraftTemplate*> templates;

    // Master i copies seeded master i modulo 500 and is then renumbered, so texts repeat every 500
    // while numbers and ids stay unique. A template is made whenever i is a multiple of
    // mastersPerTemplate. With 50, that gives 10 templates for 500 masters, 100 for 5,000 and
    // 1,000 for 50,000; with 1, it gives one per master.
    SyntheticLibrary(int count, int mastersPerTemplate) {
        const std::vector<TemplateMasterRecord> seeded = TemplateLibrarySeeder::generateMasterRecords();
        for (int i = 0; i < count; ++i) {
            TemplateMasterRecord& master = masterRecords.emplace_back(seeded[std::size_t(i) % seeded.size()]);
            master.templateNumber = i + 1;
            // The number is zero-padded to at least three digits: 7 gives 007, while 1234 stays
            // 1234.
            master.templateId = QStringLiteral("FHWL-%1").arg(i + 1, 3, 10, QLatin1Char('0'));
            masters.push_back(&master);
            if (i % mastersPerTemplate == 0) {
                templates.push_back(
                    &templateRecords.emplace_back(TemplateLibrarySeeder::detailedTemplate(master)));
            }
        }
    }
};

// Nine characters, so each keystroke run makes nine searches, one per prefix from "w" to the whole
// text.
const QString typed = QStringLiteral("wood sign");

// One search per letter of `typed`, as the screen runs it on every keystroke.
void searchKeystrokes(benchmark::State& state, const SyntheticLibrary& library, bool filtered,
                      const std::string& name) {
    std::size_t found = 0;
    double total = 0;
    for (auto _ : state) {
        for (qsizetype letters = 1; letters <= typed.size(); ++letters) {
            const auto start = Clock::now();
            found += TemplateLibrarySearchService::search(
                         library.masters, library.templates, typed.left(letters),
                         filtered ? std::optional(CraftTemplateCategory::homeDecor) : std::nullopt,
                         std::nullopt, filtered ? std::optional(QStringLiteral("wood")) : std::nullopt, false)
                         .size();
            total += std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    benchmark::DoNotOptimize(found);
    // The mean is per keystroke: total divided by iterations times nine letters, so 20 runs give
    // 180 searches.
    meanSeconds[name] = total / double(state.iterations() * typed.size());
    state.SetIterationTime(total / double(state.iterations()));
}

// The moment a duplicate flag is stamped with; the comparison's cost does not depend on it.
const tallowmere::Clock& flagClock() {
    // A fixed clock, so every flag gets the same stamp in every run.
    static const tallowmere::Clock clock = fixedClock(QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC));
    return clock;
}

// The duplicate review's comparisons: each master with the next in template-number order.
void neighbourScan(benchmark::State& state, const SyntheticLibrary& library, const std::string& name) {
    std::size_t flagged = 0;
    timed(state, name, [&] {
        // The ordering is inside the timing. After it, n masters give n − 1 comparisons: 499 for
        // 500 and 49,999 for 50,000.
        const std::vector<TemplateMasterRecord*> ordered =
            TemplateLibraryOrderings::inMasterOrder(library.masters);
        for (std::size_t i = 0; i + 1 < ordered.size(); ++i)
            flagged += TemplateDuplicateDetector::compare(*ordered[i], *ordered[i + 1], flagClock()) ? 1 : 0;
    });
    benchmark::DoNotOptimize(flagged);
}

void everyPairScan(benchmark::State& state, const SyntheticLibrary& library) {
    std::size_t flagged = 0;
    timed(state, "duplicates/all pairs 500", [&] {
        // Visits every unordered pair once, with j starting after i. 500 masters give 500 × 499 /
        // 2 = 124,750 comparisons, against 499 for the neighbour scan.
        for (std::size_t i = 0; i < library.masters.size(); ++i)
            for (std::size_t j = i + 1; j < library.masters.size(); ++j)
                flagged +=
                    TemplateDuplicateDetector::compare(*library.masters[i], *library.masters[j], flagClock())
                        ? 1
                        : 0;
    });
    benchmark::DoNotOptimize(flagged);
}

// A valid record with one more member, a text of `characters` in all; unterminated, or closed.
QString recordWithNotes(qsizetype characters, bool closed) {
    // Starts from the compact export of the first master's detailed template, so everything before
    // the notes is a record the importer can read.
    const std::vector<TemplateMasterRecord> masters = TemplateLibrarySeeder::generateMasterRecords();
    const QString record = TemplateLibraryImportExportService::exportCompactJSON(
        TemplateLibrarySeeder::detailedTemplate(masters.front()));
    // Drops the export's last two characters and continues with a notes member whose text is still
    // open.
    const QString start = record.chopped(2) + QStringLiteral(",\n  \"notes\" : \"");
    const QString end = closed ? QStringLiteral("\"\n}") : QString();
    // The x filler makes the total exactly characters long. With a start of s characters, closed
    // adds 3 characters, so the filler is characters − s − 3; unterminated, it is characters − s.
    return start + QString(characters - start.size() - end.size(), u'x') + end;
}

// The pasted-JSON check of `text`, which reads as a record or is refused as `read` says.
void pasteCheck(benchmark::State& state, const QString& text, bool read, const std::string& name) {
    bool wasRead = false;
    timed(state, name, [&] {
        // The text counts as read when the import returns a record with a non-empty template id,
        // and as refused on a JsonDecodingError. Any other exception is not caught here.
        try {
            wasRead = !TemplateLibraryImportExportService::importCompactJSON(text).templateId.isEmpty();
        } catch (const JsonDecodingError&) {
            wasRead = false;
        }
    });
    // Only the last iteration's outcome is compared with read. A mismatch marks the benchmark as
    // an error.
    if (wasRead != read)
        state.SkipWithError("the paste was not checked as expected");
}

// Runs everything a change set off: the grid's layout and drawing the window.
void settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // Runs event-loop turns until a turn finds nothing to process, up to 1,000 turns, so a steady
    // stream of events cannot keep it spinning forever.
    for (int turn = 0; turn < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++turn) {
    }
}

// A JSON array of `bytes` characters on one line: valid JSON, but not one record. Compact, it has no
// blank at which a line can break.
QString jsonArray(qsizetype bytes, bool compact = false) {
    // Both forms carry the same two members. The compact one drops the blanks and hyphenates the
    // title, so the line holds no space at all.
    const QString element =
        compact ? QStringLiteral("{\"template_id\":\"FHWL-001\",\"title\":\"Porch-sign\"},")
                : QStringLiteral("{\"template_id\": \"FHWL-001\", \"title\": \"Porch sign\"}, ");
    QString text = QStringLiteral("[");
    text.reserve(bytes + element.size());
    // Adds whole elements while room remains for the three closing characters, so the result never
    // exceeds bytes. Its length is 1 + k × element + 3 for the largest k that fits.
    while (text.size() + element.size() + 3 <= bytes)
        text += element;
    // Every element ends in a comma, so the empty object lets the list close as valid JSON.
    return text + QStringLiteral("{}]");
}

// The library screen over a seeded store of its own, shown at 1280 × 800 and drawn.
class ShownLibraryScreen {
public:
    // Members are built in declaration order: the folder before the container that uses its path,
    // the desktop and navigation before the environment that refers to them, and the view last.
    // Destruction runs in reverse, so the view goes first.
    ShownLibraryScreen()
        : m_container(m_folder.path(), recordTypes(TallowmereSchema())),
          m_environment{m_container.mainContext(), m_desktop.desktop, m_navigation, systemClock()} {
        ModelContext& context = m_container.mainContext();
        context.setAutosaveEnabled(false);
        // Seeded before the view is made, so the view opens over the seeded masters. The settle
        // after show keeps the first layout and drawing out of every timed run.
        TemplateLibrarySeeder::seedIfNeeded(context, {}, {}, {});
        m_view = std::make_unique<TemplateLibraryView>(m_environment);
        m_view->resize(1280, 800);
        m_view->show();
        settle();
    }

    // Finds a descendant of the view by object name and type. Qt's findChild returns null when
    // nothing matches.
    template <class W> W* child(const char* name) const {
        return m_view->findChild<W*>(QString::fromLatin1(name));
    }

private:
    QTemporaryDir m_folder;
    ModelContainer m_container;
    FakeDesktop m_desktop;
    ScreenNavigation m_navigation;
    ScreenEnvironment m_environment;
    // Held by pointer so it can be made after seeding, and destroyed before the environment and
    // store it relies on.
    std::unique_ptr<TemplateLibraryView> m_view;
};

// A paste into the screen's JSON field of a text of `characters` on one line, until the window is drawn.
void jsonFieldPaste(benchmark::State& state, qsizetype characters, bool compact, const std::string& name) {
    const ShownLibraryScreen screen;
    // The clipboard is filled once, outside timing. Each timed run clears the field, pastes and
    // settles, so the time runs until the window is drawn.
    auto* field = screen.child<QPlainTextEdit>("importJSON");
    QApplication::clipboard()->setText(jsonArray(characters, compact));
    timed(state, name, [&] {
        field->clear();
        field->paste();
        settle();
    });
}

// The library screen over the seeded store, as a grid, refreshed on every letter of `typed`.
void screenKeystrokes(benchmark::State& state) {
    const ShownLibraryScreen screen;
    // Each iteration starts from an empty field that is settled outside the clock. Every run thus
    // types the same nine prefixes over the same full grid.
    auto* field = screen.child<QLineEdit>("librarySearch");
    double total = 0;
    for (auto _ : state) {
        field->clear();
        settle();
        for (qsizetype letters = 1; letters <= typed.size(); ++letters) {
            const auto start = Clock::now();
            // Each prefix is set whole, as after one more keystroke, and timed until settle has
            // laid out and drawn the window.
            field->setText(typed.left(letters));
            settle();
            total += std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    // Per keystroke, as in searchKeystrokes: 10 iterations give 90 measured keystrokes.
    meanSeconds["screen/keystroke"] = total / double(state.iterations() * typed.size());
    state.SetIterationTime(total / double(state.iterations()));
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication exists, so Qt picks the offscreen platform and needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir folder;
    databasePath = folder.filePath(QStringLiteral("raw.sqlite"));
    { SQLite::Database create(databasePath.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE); }
    // Builds and encodes the 500 documents before any benchmark is registered or run.
    encodedDocuments();

    // Registers a benchmark with manual time and a fixed 20 iterations, reported in milliseconds.
    const auto add = [](const char* name, void (*run)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, run)->UseManualTime()->Iterations(20)->Unit(
            benchmark::kMillisecond);
    };
    add("masters/library: generate and validate 500", generateAndValidateMasters);
    add("masters/raw: INSERT the same 500 rows", insertMasterRowsRaw);
    add("documents/library: write 500 full documents", writeDocuments);
    add("documents/library: read 500 full documents", readDocuments);
    add("documents/raw: INSERT the 500 documents' JSON", insertDocumentRowsRaw);
    add("seed/library: seed an empty store, save, check the library", seedAndValidate);
    add("seed/raw: INSERT the same rows into the same tables", rawInsertLibrary);

    // One detailed template per 50 masters, or per master in the all-detailed case. These
    // libraries live in main until its end, so the pointers captured below stay valid while the
    // benchmarks run.
    const SyntheticLibrary seeded(500, 50), allDetailed(500, 1), large(5'000, 50), huge(50'000, 50);
    const std::pair<const char*, const SyntheticLibrary*> sizes[] = {
        {"500", &seeded}, {"500 all detailed", &allDetailed}, {"5000", &large}, {"50000", &huge}};
    std::vector<std::string> searchNames;
    // Each size gets a plain and a filtered search, for example "search/5000" and "filter/5000".
    // The names are kept for the report.
    for (const auto& [size, library] : sizes) {
        for (bool filtered : {false, true}) {
            const std::string name = std::string(filtered ? "filter" : "search") + "/" + size;
            searchNames.push_back(name);
            benchmark::RegisterBenchmark(
                ("keystroke/" + name).c_str(),
                [library = library, filtered = filtered, name](benchmark::State& state) {
                    searchKeystrokes(state, *library, filtered, name);
                })
                ->UseManualTime()
                ->Iterations(library->masters.size() > 5'000 ? 3 : 20)
                ->Unit(benchmark::kMillisecond);
        }
    }
    // Registered under the same names neighbourScan stores its means under, so the report can look
    // them up.
    const std::pair<const char*, const SyntheticLibrary*> scans[] = {{"duplicates/neighbours 500", &seeded},
                                                                     {"duplicates/neighbours 5000", &large},
                                                                     {"duplicates/neighbours 50000", &huge}};
    for (const auto& [name, library] : scans)
        benchmark::RegisterBenchmark(name,
                                     [library = library, name = std::string(name)](benchmark::State& state) {
                                         neighbourScan(state, *library, name);
                                     })
            ->UseManualTime()
            ->Iterations(library->masters.size() > 5'000 ? 3 : 20)
            ->Unit(benchmark::kMillisecond);
    // Each entry pairs a text with whether the import should read it. Only the closed record of
    // 200,000 characters should be read; the unterminated text and both arrays should be refused.
    const std::tuple<std::string, QString, bool> pastes[] = {
        {"paste/100 MB unterminated", recordWithNotes(100'000'000, false), false},
        {"paste/record of 200,000 characters", recordWithNotes(200'000, true), true},
        {"paste/1 MB array", jsonArray(1'000'000), false},
        {"paste/10 MB array", jsonArray(10'000'000), false}};
    for (const auto& [name, text, read] : pastes)
        benchmark::RegisterBenchmark(name.c_str(),
                                     [text = text, read = read, name = name](benchmark::State& state) {
                                         pasteCheck(state, text, read, name);
                                     })
            ->UseManualTime()
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);
    // The 200,000 case uses the field's own limit, jsonFieldCharacters.
    const std::tuple<qsizetype, bool, std::string> fieldPastes[] = {
        {100'000, false, "json field/100,000 with blanks"},
        {100'000, true, "json field/100,000 compact"},
        {jsonFieldCharacters, true, "json field/200,000 compact"}};
    for (const auto& [characters, compact, name] : fieldPastes)
        benchmark::RegisterBenchmark(
            name.c_str(), [characters = characters, compact = compact, name = name](
                              benchmark::State& state) { jsonFieldPaste(state, characters, compact, name); })
            ->UseManualTime()
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);
    // Captures seeded by reference. At 124,750 comparisons per run, it gets only three iterations.
    benchmark::RegisterBenchmark("duplicates/all pairs 500",
                                 [&seeded](benchmark::State& state) { everyPairScan(state, seeded); })
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/keystroke: grid of 500 masters", screenKeystrokes)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();

    const double masters = meanSeconds["masters/library"], mastersRaw = meanSeconds["masters/raw"];
    const double write = meanSeconds["documents/write"], read = meanSeconds["documents/read"];
    const double documentsRaw = meanSeconds["documents/raw"];
    // Each ratio is library time over raw time. It prints 0 when the raw mean is 0, as when that
    // benchmark was not run.
    std::printf("\nGenerate and validate 500 masters   %8.2f ms   raw INSERT %8.2f ms   ratio %5.2fx\n",
                masters * 1000, mastersRaw * 1000, mastersRaw > 0 ? masters / mastersRaw : 0.0);
    std::printf("Write 500 full documents            %8.2f ms   raw INSERT %8.2f ms   ratio %5.2fx\n",
                write * 1000, documentsRaw * 1000, documentsRaw > 0 ? write / documentsRaw : 0.0);
    std::printf("Read 500 full documents             %8.2f ms   raw INSERT %8.2f ms   ratio %5.2fx\n",
                read * 1000, documentsRaw * 1000, documentsRaw > 0 ? read / documentsRaw : 0.0);
    const double seed = meanSeconds["seed/store"], seedRaw = meanSeconds["seed/raw"];
    std::printf("Seed, save and check the library    %8.2f ms   raw INSERT %8.2f ms   ratio %5.2fx\n",
                seed * 1000, seedRaw * 1000, seedRaw > 0 ? seed / seedRaw : 0.0);
    // One document's read time is the 500-document mean divided by 500. The size printed is that
    // of the first document.
    std::printf("One document (%lld bytes) read in %.3f ms\n",
                static_cast<long long>(encodedDocuments().front().size()), read * 1000 / documentCount);
    std::printf("\nOne keystroke of \"%s\" (mean over its letters; goal at 5000: one 16 ms frame)\n",
                typed.toUtf8().constData());
    // Frames are milliseconds over 16, so 8 ms prints as 0.50 frames.
    for (const std::string& name : searchNames)
        std::printf("  %-28s %8.3f ms   %5.2f frames\n", name.c_str(), meanSeconds[name] * 1000,
                    meanSeconds[name] * 1000 / 16);
    const double scan500 = meanSeconds["duplicates/neighbours 500"];
    std::printf("Duplicate review, neighbouring pairs\n");
    // Each neighbour scan is shown as a multiple of the 500-master scan. The comparisons alone
    // grow 4,999 / 499, about 10 times, at 5,000, with the ordering's cost on top.
    for (const auto& [name, library] : scans)
        std::printf("  %-28s %8.3f ms   %6.1fx the 500\n", name, meanSeconds[name] * 1000,
                    scan500 > 0 ? meanSeconds[name] / scan500 : 0.0);
    std::printf("  %-28s %8.3f ms   %6.1fx the neighbours of 500\n", "every pair of 500",
                meanSeconds["duplicates/all pairs 500"] * 1000,
                scan500 > 0 ? meanSeconds["duplicates/all pairs 500"] / scan500 : 0.0);
    std::printf("Pasted JSON check: 100 MB unterminated, refused %.3f s; a record of 200,000 characters, "
                "read %.3f s; an array (not one record), refused: 1 MB %.3f s, 10 MB %.3f s\n",
                meanSeconds["paste/100 MB unterminated"], meanSeconds["paste/record of 200,000 characters"],
                meanSeconds["paste/1 MB array"], meanSeconds["paste/10 MB array"]);
    std::printf("A paste into the JSON field, one line, until drawn (goal: within 0.5 s): 100,000 characters "
                "with blanks %.3f s, without %.3f s; 200,000 characters without blanks %.3f s\n",
                meanSeconds["json field/100,000 with blanks"], meanSeconds["json field/100,000 compact"],
                meanSeconds["json field/200,000 compact"]);
    std::printf("Library screen, one keystroke over 500 masters as a grid (goal: one 16 ms frame)\n"
                "  %-28s %8.3f ms   %5.2f frames\n",
                "grid 500", meanSeconds["screen/keystroke"] * 1000,
                meanSeconds["screen/keystroke"] * 1000 / 16);
    // Computed after the runs and untimed: the longest compact export among the 500 masters'
    // detailed templates, to set against the field's 200,000-character limit.
    qsizetype longestWritten = 0;
    for (const TemplateMasterRecord& master : TemplateLibrarySeeder::generateMasterRecords())
        longestWritten = std::max(longestWritten, TemplateLibraryImportExportService::exportCompactJSON(
                                                      TemplateLibrarySeeder::detailedTemplate(master))
                                                      .size());
    std::printf("Longest compact JSON the library writes (of the 500 masters' templates): %lld characters\n",
                static_cast<long long>(longestWritten));
    benchmark::Shutdown();
    return 0;
}
