#include "platform/FileManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tallowmere {
namespace {

// A folder that cannot be made is refused with the path and the reason.
TEST(FileManagerTest, AFolderThatCannotBeMadeSaysWhy) {
    QTemporaryDir parent;
    const QString file = parent.filePath(QStringLiteral("notes.txt"));
    QFile notes(file);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {file + QStringLiteral("/Tallowmere"), "Not a directory"},
        {file, "Not a directory"},
    };
    FileManager fileManager;
    for (const auto& c : cases) {
        try {
            fileManager.createDirectory(c.path);
            ADD_FAILURE() << "made " << c.path.toStdString();
        } catch (const FileSystemError& error) {
            EXPECT_EQ(error.description(),
                      QStringLiteral("Could not create the folder \"%1\": %2").arg(c.path, c.reason));
        }
    }
    fileManager.createDirectory(parent.filePath(QStringLiteral("a/b")));
    EXPECT_TRUE(QDir(parent.filePath(QStringLiteral("a/b"))).exists());
}

// A copy or a move that fails says why, in the system's words, and leaves nothing at the destination.
TEST(FileManagerTest, ACopyOrAMoveThatFailsSaysWhy) {
    QTemporaryDir folder;
    const auto at = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
    for (const char* name : {"notes.txt", "taken.txt"}) {
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    FileManager fileManager;
    const struct {
        const char* operation;
        QString source;
        QString destination;
        const char* reason;
    } cases[] = {
        {"move", at("notes.txt"), at("taken.txt"), "File exists"},
        {"move", at("missing.txt"), at("moved.txt"), "No such file or directory"},
        {"move", at("notes.txt"), at("missing/moved.txt"), "No such file or directory"},
        {"copy", at("missing.txt"), at("copied.txt"), "No such file or directory"},
        {"copy", at("notes.txt"), at("missing/copied.txt"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        const bool move = QByteArray(c.operation) == "move";
        try {
            if (move)
                fileManager.moveItem(c.source, c.destination);
            else
                fileManager.copyItem(c.source, c.destination, folder.path());
            ADD_FAILURE() << c.operation << " " << c.source.toStdString();
        } catch (const FileSystemError& error) {
            EXPECT_EQ(error.description(), QStringLiteral("Could not %1 \"%2\" to \"%3\": %4")
                                               .arg(QString::fromUtf8(c.operation), c.source, c.destination,
                                                    QString::fromUtf8(c.reason)));
        }
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"notes.txt", "taken.txt"}));
    QFile taken(at("taken.txt"));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), "taken.txt");
}

} // namespace
} // namespace tallowmere
