/*
 * Walks every .h and .cpp file under src/ and checks each #include line against a table of layer
 * ranks, where a file's layer is the first folder of its path under src/. A file may include only
 * from its own rank or lower, never the store from viewmodels, and widget headers only from views
 * and app. Quoted includes must name a layer folder, while other angle-bracket includes count as
 * library headers. One test scans the real tree; the other writes single fixture files into a
 * temporary folder and runs the same scan to pin down exactly which messages each kind of include
 * produces.
 */
#include "TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Used as the cut-off rank below which widget headers are refused, so moving views in the table
// moves that cut-off too.
const QString viewsLayer = QStringLiteral("views");

// Each folder of src/ and its rank; a file may include from its own rank and the ranks below.
// Services and platform stand side by side.
const QHash<QString, int>& layerRanks() {
    // Built once on first call and shared by every lookup. Services and platform share rank 3, so
    // each may include the other.
    static const QHash<QString, int> ranks = {
        {QStringLiteral("core"), 0},
        {QStringLiteral("models"), 1},
        {QStringLiteral("store"), 2},
        {QStringLiteral("services"), 3},
        {QStringLiteral("platform"), 3},
        {QStringLiteral("viewmodels"), 4},
        {viewsLayer, 5},
        {QStringLiteral("app"), 6},
    };
    return ranks;
}

// Layers a folder may not include from although they rank below it: screen models are handed records
// and call services, they never reach the store.
bool isRefused(const QString& layer, const QString& included) {
    // The only exception to the rank rule: store ranks 2, below viewmodels at 4, yet is still
    // refused there.
    return layer == QStringLiteral("viewmodels") && included == QStringLiteral("store");
}

// The Qt modules that build on Qt Widgets; only views and app may include their headers.
const QStringList& widgetModules() {
    static const QStringList modules = {QStringLiteral("QtWidgets"), QStringLiteral("QtSvgWidgets"),
                                        QStringLiteral("QtPrintSupport"), QStringLiteral("QtCharts"),
                                        QStringLiteral("QtOpenGLWidgets")};
    return modules;
}

// True for <QtWidgets/QWidget> and for <QWidget>, a header that one of the widget modules holds.
bool isWidgetHeader(const QString& included) {
    // The first path segment decides for forms like "QtWidgets/QWidget", which yields "QtWidgets".
    if (widgetModules().contains(included.section(u'/', 0, 0))) {
        return true;
    }
    // A folder-qualified name outside the widget modules, or a name not starting with Q such as
    // "vector", is never a widget header.
    if (included.contains(u'/') || !included.startsWith(u'Q')) {
        return false;
    }
    // A bare name like "QWidget" is looked up under each widget module of the installed Qt
    // headers. "QString" sits in none of them, so it passes; the result depends on the Qt
    // installation the test runs against.
    const QDir headers(QLibraryInfo::path(QLibraryInfo::HeadersPath));
    return std::any_of(widgetModules().begin(), widgetModules().end(), [&](const QString& module) {
        return QFileInfo::exists(headers.filePath(module + u'/' + included));
    });
}

// canonicalPath gives an empty string when the folder does not exist, which the test below asserts
// against.
QString sourceRoot() {
    return QDir(tallowmere::testing::testDataDir() + QStringLiteral("/../src")).canonicalPath();
}

// What one file of the layer includes that it may not: "services/Rule.cpp includes viewmodels".
QStringList refusedIncludes(const QString& relative, const QString& layer, const QString& text) {
    // Group 1 is the opening delimiter and group 2 the path. With the multiline option, ^ matches
    // at each line start, so an indented include or one with spaces after # is found too.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*(["<])([^">]+)[">])"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    for (auto match = include.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        const bool quoted = next.captured(1) == QStringLiteral("\"");
        const QString included = next.captured(2);
        // "core/Decimal.h" yields "core", while "QWidget" or "Local.h" yields an empty folder,
        // which is never a layer.
        const QString folder = included.contains(u'/') ? included.section(u'/', 0, 0) : QString();
        if (layerRanks().contains(folder)) {
            // One message per offending include, naming only the folder, so two includes from the
            // same higher layer give two equal lines.
            if (layerRanks().value(folder) > layerRanks().value(layer) || isRefused(layer, folder)) {
                found << QStringLiteral("%1 includes %2").arg(relative, folder);
            }
        } else if (quoted) {
            // A quoted include must carry a layer folder; only angle-bracket includes outside the
            // layers are treated as library headers.
            found << QStringLiteral("%1 includes %2, which is in no layer").arg(relative, included);
        } else if (layerRanks().value(layer) < layerRanks().value(viewsLayer) && isWidgetHeader(included)) {
            found << QStringLiteral("%1 includes the widget header %2").arg(relative, included);
        }
    }
    return found;
}

// Files outside any layer folder, or that cannot be read, are reported rather than skipped, so
// they fail the test.
QStringList refusedIncludes(const QString& root) {
    QStringList found;
    QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // A file lying directly in src/ gets its own file name as its layer, which is never in the
        // table.
        const QString layer = relative.section(u'/', 0, 0);
        if (!layerRanks().contains(layer)) {
            found << QStringLiteral("%1 is in no layer").arg(relative);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            found << QStringLiteral("%1 cannot be read").arg(relative);
            continue;
        }
        found << refusedIncludes(relative, layer, QString::fromUtf8(file.readAll()));
    }
    // Sorting makes the output independent of directory order, so it can be compared with the
    // expected lists.
    found.sort();
    return found;
}

TEST(LayerOrder, NoSourceFileIncludesWhatItsLayerMayNot) {
    const QString root = sourceRoot();
    // Without this check, a missing src/ folder would scan nothing and the test would pass.
    ASSERT_FALSE(root.isEmpty());
    const QStringList refused = refusedIncludes(root);
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
}

struct IncludeCase {
    const char* what;
    QString file;
    QByteArray text;
    QStringList refused; // empty: the file passes
};

// In "two upward includes", services shares platform's rank 3 and passes, and only views at rank 5
// is reported.
TEST(LayerOrder, EachRefusedIncludeIsFound) {
    const IncludeCase cases[] = {
        {"a quoted include from a higher layer",
         QStringLiteral("models/Thing.h"),
         "#include \"core/Decimal.h\"\n#include \"services/Rule.h\"\n",
         {QStringLiteral("models/Thing.h includes services")}},
        {"two upward includes in one file",
         QStringLiteral("platform/Clip.cpp"),
         "#include \"services/Rule.h\"\n#include \"views/X.h\"\n",
         {QStringLiteral("platform/Clip.cpp includes views")}},
        {"an angle-bracket include from a higher layer",
         QStringLiteral("services/Rule.cpp"),
         "#include <viewmodels/orders/OrdersScreenModel.h>\n",
         {QStringLiteral("services/Rule.cpp includes viewmodels")}},
        {"a widget header in a screen model",
         QStringLiteral("viewmodels/orders/Orders.h"),
         "#include <QString>\n#include <QWidget>\n",
         {QStringLiteral("viewmodels/orders/Orders.h includes the widget header QWidget")}},
        {"a widget header by its module's folder",
         QStringLiteral("core/Text.cpp"),
         "#include <QtCore/QString>\n#include <QtWidgets/QWidget>\n",
         {QStringLiteral("core/Text.cpp includes the widget header QtWidgets/QWidget")}},
        {"the store in a screen model",
         QStringLiteral("viewmodels/orders/Board.cpp"),
         "#include \"services/OrderSave.h\"\n#include \"store/ModelContext.h\"\n",
         {QStringLiteral("viewmodels/orders/Board.cpp includes store")}},
        {"a view may include widgets and every layer below it",
         QStringLiteral("views/orders/OrdersView.cpp"),
         "#include \"viewmodels/orders/Orders.h\"\n#include \"store/ModelContext.h\"\n#include <QWidget>\n",
         {}},
        {"library headers",
         QStringLiteral("store/Db.cpp"),
         "#include <SQLiteCpp/Database.h>\n#include <vector>\n",
         {}},
    };
    for (const IncludeCase& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        // Creates the layer folders so the fixture's relative path starts with its layer, as in
        // the real tree.
        QDir(root.path()).mkpath(QFileInfo(c.file).path());
        QFile file(root.filePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        EXPECT_EQ(refusedIncludes(root.path()), c.refused) << c.what;
    }
}

} // namespace
