#pragma once

#include "TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace tallowmere::testing {

// Golden files live in tests/golden/<family>/<case>/: the case's input and the expected bytes.
// Setting TALLOWMERE_UPDATE_GOLDEN=1 writes the actual bytes as the new expected ones.
inline QDir goldenFamily(const char* family) {
    return QDir(testDataDir() + QStringLiteral("/golden/") + QString::fromLatin1(family));
}

inline QStringList goldenCases(const char* family) {
    return goldenFamily(family).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

inline std::optional<QByteArray> readGoldenFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Compares bytes with the expected file and reports the first differing line.
inline void expectGolden(const QByteArray& actual, const QString& expectedPath) {
    if (qEnvironmentVariableIntValue("TALLOWMERE_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(expectedPath).path());
        QFile file(expectedPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << expectedPath.toStdString();
        file.write(actual);
        return;
    }
    const std::optional<QByteArray> expected = readGoldenFile(expectedPath);
    ASSERT_TRUE(expected) << "missing " << expectedPath.toStdString();
    if (actual == *expected)
        return;
    const QList<QByteArray> want = expected->split('\n');
    const QList<QByteArray> got = actual.split('\n');
    qsizetype line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line])
        ++line;
    ADD_FAILURE() << expectedPath.toStdString() << " differs at line " << line + 1
                  << "\n  expected: " << (line < want.size() ? want[line].toStdString() : "<end>")
                  << "\n  actual:   " << (line < got.size() ? got[line].toStdString() : "<end>");
}

} // namespace tallowmere::testing
