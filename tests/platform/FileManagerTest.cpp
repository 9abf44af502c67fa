#include "platform/FileManager.h"

#include "platform/DiskCallLog.h"
#include "platform/FailingLook.h"
#include "platform/FailingRename.h"
#include "platform/QtTestPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <optional>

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

// A look at an item that fails for another reason than that nothing is there is no answer: whatever looks
// says so, with the path and the system's reason, and a removal removes nothing. Where nothing is there,
// the look says so, and a removal does nothing.
TEST(FileManagerTest, ALookThatFailsIsNeverTakenForNothingThere) {
    QTemporaryDir folder;
    const QString notes = folder.filePath(QStringLiteral("notes"));
    const QString inner = notes + QStringLiteral("/inner");
    ASSERT_TRUE(QDir().mkpath(inner));
    QFile file(inner + QStringLiteral("/a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        QString lookFailsAt;
        int errorNumber;
        QString said; // empty where the look answers that nothing is there
    } cases[] = {
        {notes, EIO, "Could not look at \"" + notes + "\": Input/output error"},
        {inner, EACCES, "Could not look at \"" + inner + "\": Permission denied"},
        {notes, ENOENT, {}},
    };
    FileManager fileManager;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        const testing::FailingLook failingLook(c.lookFailsAt, c.errorNumber);
        const auto said = [](const std::function<void()>& look) {
            try {
                look();
                return QString();
            } catch (const FileSystemError& error) {
                return error.description();
            }
        };
        EXPECT_EQ(said([&] { EXPECT_FALSE(fileManager.itemExists(c.lookFailsAt)); }), c.said);
        EXPECT_EQ(said([&] { EXPECT_TRUE(fileManager.visibleEntryNames(c.lookFailsAt).isEmpty()); }), c.said);
        EXPECT_EQ(said([&] { fileManager.removeItem(notes); }), c.said);
        EXPECT_TRUE(QFileInfo::exists(inner + QStringLiteral("/a.txt")));
    }
    fileManager.removeItem(notes);
    EXPECT_FALSE(QFileInfo::exists(notes));
}

// A copy or a move that fails says why, in the system's words, and leaves nothing at the destination; so
// does a move where the system cannot refuse to replace in the rename itself (an older kernel): a file
// then never replaces what is there, and a folder is not moved where a look at its destination fails.
TEST(FileManagerTest, ACopyOrAMoveThatFailsSaysWhy) {
    QTemporaryDir folder;
    const auto at = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
    for (const char* name : {"notes.txt", "taken.txt"}) {
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("drafts")));
    FileManager fileManager;
    const struct {
        const char* operation;
        QString source;
        QString destination;
        const char* reason;
        bool renameCannotRefuse = false;
        bool lookAtDestinationFails = false;
    } cases[] = {
        {"move", at("notes.txt"), at("taken.txt"), "File exists"},
        {"move", at("missing.txt"), at("moved.txt"), "No such file or directory"},
        {"move", at("notes.txt"), at("missing/moved.txt"), "No such file or directory"},
        {"copy", at("missing.txt"), at("copied.txt"), "No such file or directory"},
        {"copy", at("notes.txt"), at("missing/copied.txt"), "No such file or directory"},
        {"move", at("notes.txt"), at("taken.txt"), "File exists", true},
        {"move", at("drafts"), at("taken.txt"), "File exists", true},
        {"move", at("drafts"), at("moved"), "Input/output error", true, true},
    };
    for (const auto& c : cases) {
        const bool move = QByteArray(c.operation) == "move";
        std::optional<testing::FailingRename> olderKernel;
        if (c.renameCannotRefuse)
            olderKernel.emplace(ENOSYS);
        std::optional<testing::FailingLook> failingLook;
        if (c.lookAtDestinationFails)
            failingLook.emplace(c.destination);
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
              QStringList({"drafts", "notes.txt", "taken.txt"}));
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

// A copy whose data cannot be synced to the disk, or a move whose folder cannot be, says why and leaves
// nothing at the destination: the copy goes before it has its name, the moved file goes back.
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
            EXPECT_EQ(dynamic_cast<const UnsyncedMoveError*>(&error), nullptr);
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"notes.txt"});
    }
}

// A copy that has its name when its folder cannot be synced to the disk keeps it, whole, and a folder
// being copied is copied to its end; the error names the copy, the first folder that could not be synced
// (the folder copy has two that cannot be) and the system's reason.
TEST(FileManagerTest, ACopyWhoseFolderCannotBeSyncedStaysWholeAndSaysSo) {
    QTemporaryDir temporary;
    const QString folder = QFileInfo(temporary.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("notes/inner")));
    for (const char* name : {"notes/a.txt", "notes/inner/b.txt"}) {
        QFile file(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("copies")));
    const QString copies = folder + QStringLiteral("/copies");
    const struct {
        QString source;
        QString destination;
        QStringList unsyncedFolders; // the first, in the order copied, is the one named
        QStringList copied; // the files the copy made, each holding its source's path within `folder`
    } cases[] = {
        {folder + QStringLiteral("/notes/a.txt"), copies + QStringLiteral("/a.txt"), {copies}, {"a.txt"}},
        {folder + QStringLiteral("/notes"),
         copies + QStringLiteral("/notes"),
         {copies + QStringLiteral("/notes"), copies + QStringLiteral("/notes/inner")},
         {"notes/a.txt", "notes/inner/b.txt"}},
    };
    FileManager fileManager;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        try {
            const testing::DiskCallLog failingFolders(ENOSPC, c.unsyncedFolders);
            fileManager.copyItem(c.source, c.destination, folder);
            ADD_FAILURE() << "copied without a word";
        } catch (const UnsyncedCopyError& error) {
            EXPECT_EQ(
                error.description(),
                QStringLiteral("Copied \"%1\" to \"%2\", whole, but could not sync the folder \"%3\" to "
                               "the disk: No space left on device")
                    .arg(c.source, c.destination, c.unsyncedFolders.first()));
            EXPECT_TRUE(error.leftOut().isEmpty());
        }
        for (const QString& file : c.copied) {
            QFile copied(copies + u'/' + file);
            ASSERT_TRUE(copied.open(QIODevice::ReadOnly)) << file.toStdString();
            EXPECT_EQ(copied.readAll(), file == "a.txt" ? QByteArray("notes/a.txt") : file.toUtf8());
        }
        for (const QString& unsynced : c.unsyncedFolders) {
            EXPECT_TRUE(QDir(unsynced)
                            .entryList({QStringLiteral(".copying-*")}, QDir::Hidden | QDir::Files)
                            .isEmpty());
        }
    }
}

// A move whose folder cannot be synced, and which then cannot be taken back, says so, as a move that
// stands at its destination: where the item is, and the system's reasons for both.
TEST(FileManagerTest, AMoveThatCannotBeTakenBackSaysWhereTheItemIs) {
    QTemporaryDir folder;
    QFile notes(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    const QString destination = folder.filePath(QStringLiteral("moved.txt"));
    FileManager fileManager;
    try {
        const testing::DiskCallLog failingDisk(EIO);
        const testing::FailingRename renamesBackFail(EACCES, 1);
        fileManager.moveItem(notes.fileName(), destination);
        ADD_FAILURE() << "moved without a word";
    } catch (const UnsyncedMoveError& error) {
        EXPECT_EQ(error.description(),
                  QStringLiteral("Could not move \"%1\" to \"%2\": Input/output error. It could not be moved "
                                 "back and is at \"%2\": Permission denied")
                      .arg(notes.fileName(), destination));
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"moved.txt"});
}

} // namespace
} // namespace tallowmere
