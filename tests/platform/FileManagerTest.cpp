#include "platform/FileManager.h"

#include "platform/DiskCallLog.h"
#include "platform/QtTestPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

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

// A copy is written under a hidden name, synced to the disk, and only then given its name, after which
// its folder is synced; a move is followed by a sync of the folder it went into.
TEST(FileManagerTest, ACopyOrAMoveIsOnTheDiskBeforeItHasItsNameAndItsFolderAfter) {
    QTemporaryDir temporary;
    const QString folder = QFileInfo(temporary.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("inner")));
    QFile notes(folder + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("notes");
    notes.close();
    const QString copied = folder + QStringLiteral("/inner/copied.txt");
    const QString moved = folder + QStringLiteral("/moved.txt");

    FileManager fileManager;
    const testing::DiskCallLog log;
    fileManager.copyItem(notes.fileName(), copied, folder);
    fileManager.moveItem(copied, moved);

    // The copy's data is synced before it has a name, be it its hidden one.
    using Kind = testing::DiskCall::Kind;
    const QList<testing::DiskCall> calls = log.calls();
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[0].kind, Kind::sync);
    EXPECT_EQ(calls[1].kind, Kind::rename);
    EXPECT_EQ(calls[1].file, calls[0].file);
    EXPECT_TRUE(calls[1].path.startsWith(folder + QStringLiteral("/inner/.copying-")))
        << calls[1].path.toStdString();
    EXPECT_EQ(calls[1].destination, copied);
    EXPECT_EQ(calls[2].kind, Kind::sync);
    EXPECT_EQ(calls[2].path, folder + QStringLiteral("/inner"));
    EXPECT_EQ(calls[3].kind, Kind::rename);
    EXPECT_EQ(calls[3].path + " -> " + calls[3].destination, copied + " -> " + moved);
    EXPECT_EQ(calls[4].kind, Kind::sync);
    EXPECT_EQ(calls[4].path, folder);
}

// A copy or a move whose sync to the disk fails says why and leaves nothing at the destination: the copy
// goes, the moved file goes back.
TEST(FileManagerTest, ACopyOrAMoveWhoseSyncFailsLeavesNothingAtTheDestination) {
    QTemporaryDir folder;
    QFile notes(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("notes");
    notes.close();
    const QString destination = folder.filePath(QStringLiteral("elsewhere.txt"));
    FileManager fileManager;
    const testing::DiskCallLog failingDisk(EIO);
    for (const bool move : {false, true}) {
        try {
            if (move)
                fileManager.moveItem(notes.fileName(), destination);
            else
                fileManager.copyItem(notes.fileName(), destination, folder.path());
            ADD_FAILURE() << (move ? "moved" : "copied");
        } catch (const FileSystemError& error) {
            EXPECT_TRUE(error.description().endsWith(QStringLiteral("\": Input/output error")))
                << error.description().toStdString();
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"notes.txt"});
    }
}

} // namespace
} // namespace tallowmere
