/*
 * Checks the plain-text export both ways and the print layout. write stores text as UTF-8 with no
 * byte order mark and leaves line ends as they are. fromFileContents turns bytes back into text,
 * giving empty text when the bytes are not UTF-8. A failed write throws FileSystemError naming the
 * path. printLayout is checked for text width, scale and page height on three paper sizes.
 */
#include "platform/PlainTextExportDocument.h"

#include "platform/FileManager.h"
#include "platform/PrintLayout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace tallowmere {
namespace {

// Answers a fixed marker when the file cannot be opened, so a missing file never passes for the
// empty export the third case expects.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(PlainTextExportDocumentTest, WritesUtf8WithoutByteOrderMarkAndLineEndsAsTheyAre) {
    QTemporaryDir folder;
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("Crème brûlée\n"), QByteArray("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                                      "e\n")},
        {QStringLiteral("a\r\nb\rc\nd"), QByteArray("a\r\nb\rc\nd")},
        {QString(), QByteArray()},
    };
    // Every case writes to the same path, so the empty case also shows that write replaces what an
    // earlier case left there.
    for (const auto& [text, bytes] : cases) {
        const QString path = folder.filePath(QStringLiteral("export.txt"));
        PlainTextExportDocument{text}.write(path);
        EXPECT_EQ(readFile(path), bytes);
        EXPECT_EQ(PlainTextExportDocument::fromFileContents(bytes).text, text);
    }
}

TEST(PlainTextExportDocumentTest, ContentsThatAreNotUtf8ReadAsAnEmptyDocument) {
    EXPECT_EQ(PlainTextExportDocument::fromFileContents(QByteArray("ok \xFF\xFE bad")).text, QString());
    EXPECT_EQ(PlainTextExportDocument::fromFileContents(QByteArray("\xC3")).text, QString());
}

TEST(PlainTextExportDocumentTest, AFailedWriteNamesThePathAndTheReason) {
    QTemporaryDir folder;
    // The folder "missing" is never made, so the write has to fail.
    const QString path = folder.filePath(QStringLiteral("missing/customers.csv"));
    try {
        PlainTextExportDocument{QStringLiteral("x")}.write(path);
        FAIL() << "the write should fail";
    } catch (const FileSystemError& error) {
        EXPECT_TRUE(error.description().startsWith("Could not save \"" + path + "\": "));
        // Longer than the prefix alone, so a reason must follow the colon.
        EXPECT_GT(error.description().size(), QString("Could not save \"" + path + "\": ").size());
    }
}

TEST(PrintLayoutTest, TextIsAtLeast400PointsWideAndScaledToThePage) {
    const struct {
        QSizeF paper;
        PrintLayout expected;
    } cases[] = {
        {QSizeF(612, 792), {540, 1, 720}},           // US Letter
        {QSizeF(472, 700), {400, 1, 628}},           // exactly 400 between the margins
        {QSizeF(372, 600), {400, 0.75, 528 / 0.75}}, // narrower: laid out at 400, scaled down
    };
    // The expected numbers take 72 points from each dimension. For the 372-wide paper that leaves
    // 300, below 400, so the scale is 300 / 400 = 0.75 and the height is (600 - 72) / 0.75 = 704.
    for (const auto& [paper, expected] : cases) {
        const PrintLayout layout = printLayout(paper);
        EXPECT_DOUBLE_EQ(layout.textWidth, expected.textWidth);
        EXPECT_DOUBLE_EQ(layout.scale, expected.scale);
        EXPECT_DOUBLE_EQ(layout.pageHeight, expected.pageHeight);
    }
}

} // namespace
} // namespace tallowmere
