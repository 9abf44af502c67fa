#include "TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Each folder of src/ and its rank; a file may include from its own rank and the ranks below.
// Services and platform stand side by side.
const QHash<QString, int>& layerRanks() {
    static const QHash<QString, int> ranks = {
        {QStringLiteral("core"), 0},     {QStringLiteral("models"), 1},   {QStringLiteral("store"), 2},
        {QStringLiteral("services"), 3}, {QStringLiteral("platform"), 3}, {QStringLiteral("viewmodels"), 4},
        {QStringLiteral("views"), 5},    {QStringLiteral("app"), 6},
    };
    return ranks;
}

QString sourceRoot() {
    return QDir(tallowmere::testing::testDataDir() + QStringLiteral("/../src")).canonicalPath();
}

// "views/CustomersView.cpp includes app/MainWindow.h" for every include that points to a higher layer
// or to a folder that is not a layer.
QStringList upwardIncludes(const QString& root) {
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^/"]+)/[^"]*")"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(root).relativeFilePath(path);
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
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = include.globalMatch(text); match.hasNext();) {
            const QString included = match.next().captured(1);
            if (!layerRanks().contains(included) ||
                layerRanks().value(included) > layerRanks().value(layer)) {
                found << QStringLiteral("%1 includes %2").arg(relative, included);
            }
        }
    }
    found.sort();
    return found;
}

TEST(LayerOrder, NoSourceFileIncludesFromAHigherLayer) {
    const QString root = sourceRoot();
    ASSERT_FALSE(root.isEmpty());
    const QStringList upward = upwardIncludes(root);
    EXPECT_TRUE(upward.isEmpty()) << upward.join(u'\n').toStdString();
}

TEST(LayerOrder, AnUpwardIncludeIsFound) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto write = [&](const QString& relative, const QByteArray& text) {
        QDir(root.path()).mkpath(QFileInfo(relative).path());
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("models/Thing.h"), "#include \"core/Decimal.h\"\n#include \"services/Rule.h\"\n");
    write(QStringLiteral("views/orders/OrdersView.cpp"), "#include \"viewmodels/orders/Orders.h\"\n");
    write(QStringLiteral("platform/Clip.cpp"), "#include \"services/Rule.h\"\n#include \"views/X.h\"\n");

    EXPECT_EQ(upwardIncludes(root.path()), QStringList({QStringLiteral("models/Thing.h includes services"),
                                                        QStringLiteral("platform/Clip.cpp includes views")}))
        << "only upward includes are reported";
}

} // namespace
