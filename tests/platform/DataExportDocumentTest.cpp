/*
 * Checks that DataExportDocument writes its bytes unchanged and reads them back. A folder reads as
 * empty data, and a write into a missing folder throws a FileSystemError naming the path.
 */
#include "platform/DataExportDocument.h"

#include "platform/FileManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tallowmere {
namespace {

TEST(DataExportDocumentTest, WritesTheBytesExactlyAndReadsThemBack) {
    QTemporaryDir folder;
    // The length 10 is given so that the NUL and the 0xff bytes are kept. The empty array checks a
    // zero-length write.
    for (const QByteArray& bytes : {QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10), QByteArray()}) {
        const QString path = folder.filePath(QStringLiteral("proof.png"));
        DataExportDocument{bytes}.write(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
        EXPECT_EQ(DataExportDocument::fromFile(path).data, bytes);
    }
}

TEST(DataExportDocumentTest, AFolderReadsAsEmptyDataAndAFailedWriteNamesThePath) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("package")));
    EXPECT_TRUE(DataExportDocument::fromFile(folder.filePath(QStringLiteral("package"))).data.isEmpty());
    const QString path = folder.filePath(QStringLiteral("missing/design.svg"));
    try {
        DataExportDocument{"<svg/>"}.write(path);
        FAIL() << "the write should fail";
    } catch (const FileSystemError& error) {
        // Only the prefix is compared, because the system's reason follows the colon.
        EXPECT_TRUE(error.description().startsWith("Could not save \"" + path + "\": "));
    }
}

} // namespace
} // namespace tallowmere
