#include "TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The files under src/ that read the wall clock through `systemClock()` other than where the
// application starts and where the clock is defined: every other reader is handed its clock.
QStringList wallClockReaders() {
    const QString root = QDir(tallowmere::testing::testDataDir() + QStringLiteral("/../src")).canonicalPath();
    static const QRegularExpression call(QStringLiteral(R"(\bsystemClock\s*\(\s*\))"));
    QStringList found;
    QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = QDir(root).relativeFilePath(files.next());
        if (relative.startsWith(QStringLiteral("app/")) ||
            relative.startsWith(QStringLiteral("core/Calendar.")))
            continue;
        QFile file(QDir(root).filePath(relative));
        if (file.open(QIODevice::ReadOnly) && call.match(QString::fromUtf8(file.readAll())).hasMatch())
            found << relative;
    }
    found.sort();
    return found;
}

TEST(ClockInjection, OnlyTheApplicationReadsTheWallClock) {
    const QStringList readers = wallClockReaders();
    EXPECT_TRUE(readers.isEmpty()) << readers.join(u'\n').toStdString();
}

} // namespace
