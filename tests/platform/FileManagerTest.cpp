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

} // namespace
} // namespace tallowmere
