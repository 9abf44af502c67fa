// The object store against raw SQLite on the same rows of a generated shop (10,000 customers,
// 100,000 orders, 300,000 lines, 2,000 materials, 200 products), each measured as the owner feels it.
// Every figure but the last comes from a child process of its own, one per repetition:
//   - opening and loading everything against a raw SELECT of every row (goal: within 3x), and the
//     resident memory the load adds against the store file's size (goal: within 1.3x);
//   - the first edit after opening (one order field, saved) against a raw one-row UPDATE and commit
//     (goal: within 3x);
//   - start-up as the application does it (the records read in the background), offscreen with grab()
//     from the start of main: the first window drawn, the records loaded, the dashboard drawn with them;
//   - the real application started on Xvfb until its window is mapped and drawn (goal: about 1 s) and
//     until its dashboard is drawn with the records, and its whole resident memory once idle against
//     the store file (goal: within 1.7x), beside the same for an empty store;
//   - saving 10,000 new orders with their lines against prepared INSERTs in one transaction.
//
//   store_bench [--repetitions N] [--shop FOLDER]
// --shop keeps the generated shop in FOLDER (made when it holds no store) for later runs.
#include "app/MainWindow.h"
#include "app/SystemDesktop.h"
#include "app/WindowGroup.h"
#include "models/Order.h"
#include "models/TallowmereSchema.h"
#include "store/ModelContainer.h"
#include "support/FreshProcess.h"
#include "support/RawOrderRows.h"
#include "support/ShopGenerator.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace tallowmere;

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point processStart = Clock::now();

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string storePath(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(ModelContainer::storeFileName)).toStdString();
}

// Opens and loads the store: the time, the resident memory before and after, and the peak.
bench::Figures openAndLoad(const QString& folder) {
    const double before = bench::residentKilobytes();
    const auto start = Clock::now();
    ModelContainer container(folder, recordTypes(TallowmereSchema()));
    const double milliseconds = millisecondsSince(start);
    return {milliseconds, before, bench::residentKilobytes(), bench::peakResidentKilobytes()};
}

// The same rows through SQLite alone, every column of every row read.
bench::Figures rawSelect(const QString& folder) {
    const auto start = Clock::now();
    std::size_t bytes = 0;
    SQLite::Database database(storePath(folder), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
    for (const RecordType& model : recordTypes(TallowmereSchema())) {
        const std::string sql = "SELECT * FROM \"" + model.name.toStdString() + "\" ORDER BY rowid";
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(database.getHandle(), sql.c_str(), -1, &select, nullptr);
        const int columns = sqlite3_column_count(select);
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int i = 0; i < columns; ++i) {
                if (sqlite3_column_type(select, i) == SQLITE_INTEGER)
                    bytes += std::size_t(sqlite3_column_int64(select, i) & 1);
                else if (sqlite3_column_text(select, i))
                    bytes += std::size_t(sqlite3_column_bytes(select, i));
            }
        }
        sqlite3_finalize(select);
    }
    return {millisecondsSince(start), double(bytes % 2)};
}

// The first change after opening: one order field, saved.
bench::Figures firstEdit(const QString& folder, int round) {
    ModelContainer container(folder, recordTypes(TallowmereSchema()));
    ModelContext& context = container.mainContext();
    context.setAutosaveEnabled(false);
    const auto orders = context.fetch<CustomerOrder>();
    CustomerOrder* order = orders[std::size_t(round * 7919) % orders.size()];
    const auto start = Clock::now();
    context.modify(order,
                   [&](CustomerOrder& o) { o.customerNotes = QStringLiteral("Changed %1").arg(round); });
    context.save();
    return {millisecondsSince(start)};
}

// One raw UPDATE of one order row and its commit, on a connection opened beforehand.
bench::Figures rawUpdate(const QString& folder, int round) {
    SQLite::Database database(storePath(folder), SQLite::OPEN_READWRITE);
    database.exec("PRAGMA synchronous=FULL");
    const std::string id = database
                               .execAndGet("SELECT \"id\" FROM \"CustomerOrder\" LIMIT 1 OFFSET " +
                                           std::to_string(round * 7919 % 100000))
                               .getString();
    const auto start = Clock::now();
    SQLite::Statement update(database, "UPDATE \"CustomerOrder\" SET \"customerNotes\"=? WHERE \"id\"=?");
    SQLite::Transaction transaction(database);
    update.bind(1, "Raw " + std::to_string(round));
    update.bind(2, id);
    update.exec();
    transaction.commit();
    return {millisecondsSince(start)};
}

// As the application starts: the store opened with its records read in the background and the window
// opened at once. From the start of the process: the first window drawn (on the dashboard, or its
// loading text while the records are read), the records loaded, and the dashboard drawn with them.
bench::Figures firstWindow(const QString& folder, int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SystemDesktop desktop;
    ModelContainer container(folder, recordTypes(TallowmereSchema()), BackgroundLoad{});
    ModelContext& context = container.mainContext();
    WindowGroup windows(SharedServices{context, desktop.desktop(), systemClock()});
    MainWindow* window = windows.openWindow();
    const bool drawn = !window->grab().isNull();
    const double windowDrawn = millisecondsSince(processStart);
    if (!context.isLoaded()) {
        QEventLoop loop;
        QObject::connect(&context, &ModelContext::loaded, &loop, &QEventLoop::quit);
        QObject::connect(&context, &ModelContext::loadFailed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double loaded = millisecondsSince(processStart);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool dashboard = !window->grab().isNull();
    return {windowDrawn, loaded, millisecondsSince(processStart), double(!drawn || !dashboard)};
}

// How long the first drawing must stay the same to count as complete; the loading text stays far longer.
constexpr double settleMilliseconds = 40;

// A sample of the screen: one row of pixels every 100 rows. Grabbing the whole screen every few
// milliseconds keeps the X server and the memory so busy that it slows the application it watches;
// these rows cost a hundredth of it and still cross any window the application opens.
std::vector<QImage> sampleRows(QScreen* screen) {
    std::vector<QImage> rows;
    const QSize size = screen->geometry().size();
    for (int y = 50; y < size.height(); y += 100)
        rows.push_back(
            screen->grabWindow(0, 0, y, size.width(), 1).toImage().convertToFormat(QImage::Format_RGB32));
    return rows;
}

// Whether the sample shows more than a plain fill: a drawn window has text and edges.
bool showsDrawing(const std::vector<QImage>& rows) {
    std::optional<QRgb> firstColour;
    std::optional<QRgb> secondColour;
    for (const QImage& row : rows) {
        const auto* pixels = reinterpret_cast<const QRgb*>(row.constBits());
        for (int x = 0; x < row.width(); ++x) {
            if (!firstColour)
                firstColour = pixels[x];
            else if (pixels[x] != *firstColour && !secondColour)
                secondColour = pixels[x];
            else if (pixels[x] != *firstColour && pixels[x] != *secondColour)
                return true; // a third colour
        }
    }
    return false;
}

// A field of /proc/PID/status in kilobytes, or the process's processor time in clock ticks.
double statusKilobytesOf(qint64 pid, const char* key) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toDouble();
    return 0;
}
long long processorTicksOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name (which may hold spaces): state is the first, utime the 12th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// The real application, started on the X server this child runs on (under xvfb-run) with its data in
// `dataHome`: the time from its start until its window is mapped and drawn (the screen shows more than
// a plain fill), then until the screen next changes after that drawing is complete (the loading text gives
// way to the dashboard; the first drawing when it does not change before the application is idle), then its
// whole resident memory once it is idle (no processor time for half a second).
bench::Figures realWindow(const QString& dataHome, int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("/config"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto start = Clock::now();
    app.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tallowmere")), {});
    double drawn = -1;
    std::vector<QImage> firstDrawing;
    while (drawn < 0 && millisecondsSince(start) < 120000 && app.state() != QProcess::NotRunning) {
        std::vector<QImage> sample = sampleRows(screen);
        if (showsDrawing(sample)) {
            drawn = millisecondsSince(start);
            firstDrawing = std::move(sample);
        } else {
            QThread::msleep(3);
        }
    }
    // The first drawing may take a few frames to complete: it is the picture once it has held still
    // for a while.
    for (auto still = Clock::now(); drawn >= 0 && millisecondsSince(still) < settleMilliseconds;) {
        QThread::msleep(3);
        std::vector<QImage> sample = sampleRows(screen);
        if (sample != firstDrawing) {
            firstDrawing = std::move(sample);
            still = Clock::now();
        }
    }
    double redrawn = -1;
    long long ticks = processorTicksOf(app.processId());
    auto lastBusy = Clock::now();
    while (millisecondsSince(lastBusy) < 500 && millisecondsSince(start) < 120000) {
        QThread::msleep(redrawn < 0 ? 3 : 50);
        if (redrawn < 0 && sampleRows(screen) != firstDrawing)
            redrawn = millisecondsSince(start);
        const long long now = processorTicksOf(app.processId());
        if (now != ticks)
            lastBusy = Clock::now();
        ticks = now;
    }
    const double resident = statusKilobytesOf(app.processId(), "VmRSS:");
    app.terminate();
    if (!app.waitForFinished(10000))
        app.kill();
    return {drawn, redrawn < 0 ? drawn : redrawn, resident};
}

int runChild(const QString& mode, const QString& folder, int round, int& argc, char** argv) {
    if (mode == QLatin1String("window")) {
        bench::printFigures(firstWindow(folder, argc, argv));
        return 0;
    }
    if (mode == QLatin1String("real")) {
        bench::printFigures(realWindow(folder, argc, argv));
        return 0;
    }
    QCoreApplication application(argc, argv);
    if (mode == QLatin1String("load"))
        bench::printFigures(openAndLoad(folder));
    else if (mode == QLatin1String("select"))
        bench::printFigures(rawSelect(folder));
    else if (mode == QLatin1String("edit"))
        bench::printFigures(firstEdit(folder, round));
    else if (mode == QLatin1String("update"))
        bench::printFigures(rawUpdate(folder, round));
    else
        return 2;
    return 0;
}

// Saving 10,000 new orders with their lines through the store and through SQLite alone, in this process,
// on a copy of the shop.
void compareInserts(const QString& shop, int repetitions) {
    QTemporaryDir scratch;
    const QString folder = scratch.path();
    QFile::copy(QString::fromStdString(storePath(shop)), QString::fromStdString(storePath(folder)));
    std::vector<double> store;
    std::vector<double> raw;
    int nextNumber = 1000000;
    {
        ModelContainer container(folder, recordTypes(TallowmereSchema()));
        ModelContext& context = container.mainContext();
        context.setAutosaveEnabled(false);
        for (int i = 0; i < repetitions; ++i, nextNumber += 10000) {
            const auto start = Clock::now();
            bench::generateOrders(context, 10000, 3, nextNumber);
            context.save();
            store.push_back(millisecondsSince(start));
        }
    }
    SQLite::Database database(storePath(folder), SQLite::OPEN_READWRITE);
    database.exec("PRAGMA synchronous=FULL");
    for (int i = 0; i < repetitions; ++i, nextNumber += 10000) {
        const bench::RawOrderRows rows = bench::makeRawOrderRows(nextNumber);
        const auto start = Clock::now();
        bench::insertRawOrderRows(database, rows);
        raw.push_back(millisecondsSince(start));
    }
    bench::printComparison("Insert 10,000 orders with lines and save (this process) vs prepared INSERTs",
                           store, raw);
}

void makeShop(const QString& folder, const bench::ShopSize& size) {
    if (QFileInfo::exists(QString::fromStdString(storePath(folder))))
        return;
    std::printf("Generating the shop in %s ...\n", qPrintable(folder));
    std::fflush(stdout);
    ModelContainer container(folder, recordTypes(TallowmereSchema()));
    container.mainContext().setAutosaveEnabled(false);
    bench::generateShop(container.mainContext(), size);
    container.mainContext().save();
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--child")
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        argc >= 5 ? std::atoi(argv[4]) : 0, argc, argv);

    QCoreApplication application(argc, argv);
    int repetitions = 5;
    QString shopFolder;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--repetitions"))
            repetitions = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--shop"))
            shopFolder = arguments[i + 1];
    }
    QTemporaryDir temporary;
    const QString folder = shopFolder.isEmpty() ? temporary.path() : shopFolder;
    const bench::ShopSize size;
    makeShop(folder, size);
    const double fileMegabytes = double(QFileInfo(QString::fromStdString(storePath(folder))).size()) / 1e6;
    std::printf("Shop: %d customers, %d orders, %d lines, %d materials, %d products; store file %.1f MB\n",
                size.customers, size.orders, size.orders * size.linesPerOrder, size.materials, size.products,
                fileMegabytes);

    // The real application reads its store from its data folder; an empty one is the floor of an
    // application without records.
    QTemporaryDir dataHomes;
    const QString shopHome = dataHomes.filePath(QStringLiteral("shop"));
    const QString storeFolder = shopHome + QStringLiteral("/Tallowmere/Tallowmere");
    QDir().mkpath(storeFolder);
    QFile::copy(QString::fromStdString(storePath(folder)), QString::fromStdString(storePath(storeFolder)));
    const QStringList onXServer = {QStringLiteral("xvfb-run"), QStringLiteral("-a"), QStringLiteral("-s"),
                                   QStringLiteral("-screen 0 1600x1000x24 -br")};

    std::vector<double> load, select, memory, peak, edit, update, window, windowLoaded, windowDashboard;
    std::vector<double> realStart, realDashboard, realMemory, emptyStart, emptyMemory;
    for (int i = 0; i < repetitions; ++i) {
        const QString round = QString::number(i);
        // Alternating which goes first spreads what the page cache and a busy machine do to both.
        bench::Figures store;
        bench::Figures raw;
        if (i % 2) {
            raw = bench::runFreshProcess({"--child", "select", folder});
            store = bench::runFreshProcess({"--child", "load", folder});
        } else {
            store = bench::runFreshProcess({"--child", "load", folder});
            raw = bench::runFreshProcess({"--child", "select", folder});
        }
        load.push_back(store[0]);
        select.push_back(raw[0]);
        memory.push_back((store[2] - store[1]) * 1024 / 1e6);
        peak.push_back(store[3] * 1024 / 1e6);
        edit.push_back(bench::runFreshProcess({"--child", "edit", folder, round})[0]);
        update.push_back(bench::runFreshProcess({"--child", "update", folder, round})[0]);
        const bench::Figures offscreen = bench::runFreshProcess({"--child", "window", folder});
        window.push_back(offscreen[0]);
        windowLoaded.push_back(offscreen[1]);
        windowDashboard.push_back(offscreen[2]);
        const bench::Figures real = bench::runFreshProcess({"--child", "real", shopHome}, onXServer);
        realStart.push_back(real[0]);
        realDashboard.push_back(real[1]);
        realMemory.push_back(real[2] * 1024 / 1e6);
        const QString emptyHome = dataHomes.filePath(QStringLiteral("empty") + round);
        const bench::Figures empty = bench::runFreshProcess({"--child", "real", emptyHome}, onXServer);
        emptyStart.push_back(empty[0]);
        emptyMemory.push_back(empty[2] * 1024 / 1e6);
    }
    bench::printComparison("Open and load everything (fresh process) vs raw SELECT of every row (goal: 3x)",
                           load, select);
    bench::printComparison("First edit after opening, saved vs raw one-row UPDATE and commit (goal: 3x)",
                           edit, update);
    const std::vector<double> file(memory.size(), fileMegabytes);
    bench::printComparison("Resident memory added by the load vs the store file (goal: 1.3x)", memory, file,
                           "MB");
    std::printf("  peak resident memory of the loading process: min %.1f MB, median %.1f MB\n",
                bench::minimum(peak), bench::median(peak));
    std::printf(
        "\nStart-up offscreen with grab(), from the start of main: the first window drawn min %.0f ms, "
        "median %.0f ms; the records loaded min %.0f ms, median %.0f ms; the dashboard drawn with "
        "them min %.0f ms, median %.0f ms\n",
        bench::minimum(window), bench::median(window), bench::minimum(windowLoaded),
        bench::median(windowLoaded), bench::minimum(windowDashboard), bench::median(windowDashboard));
    std::printf(
        "\nThe real application on Xvfb (xcb), from its start until its window is mapped and drawn (the "
        "dashboard, or its loading text while the records are read)\n");
    bench::printComparison("Start-up, big shop (goal: about 1 s) vs raw SELECT of every row", realStart,
                           select);
    bench::printComparison("Until the dashboard is drawn with the records vs raw SELECT of every row",
                           realDashboard, select);
    std::printf("  an empty store: min %.0f ms, median %.0f ms\n", bench::minimum(emptyStart),
                bench::median(emptyStart));
    bench::printComparison("Whole resident memory once idle vs the store file (goal: 1.7x)", realMemory, file,
                           "MB");
    std::printf("  an empty store: min %.1f MB, median %.1f MB\n", bench::minimum(emptyMemory),
                bench::median(emptyMemory));

    compareInserts(folder, std::min(repetitions, 3));
    return 0;
}
