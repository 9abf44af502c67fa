/*
 * Tests the save path shared by text and binary exports: a fake save dialog supplies the chosen
 * path or a cancel, the export writes the document there, and NextMessageBox records whether a
 * failure box appeared. A table of export kinds is run through a disk that is full and through a
 * sync that fails, checking each time that an earlier file at the same path keeps its bytes and
 * that no other file is left in the folder. The print tests check the page setup made by the print
 * service, that a long listing spans several PDF pages, and the size and wrapping width of the
 * listing's font.
 */
#include "views/TextExport.h"

#include "DecimalText.h"
#include "SmallDisk.h"
#include "platform/FailingSync.h"
#include "platform/FakeDesktop.h"
#include "platform/QtTestPrinters.h"
#include "services/DesignProofExporter.h"
#include "views/AppPrintService.h"
#include "views/ModalDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cerrno>
#include <cmath>
#include <functional>
#include <memory>

namespace tallowmere {
namespace {

// Each test gets its own temporary folder and a fresh fake dialog whose answer starts unset, which
// the cancel test relies on.
class TextExportTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakeSaveDialog dialog;
    // Its fileContents() is what the saved file must hold byte for byte.
    PlainTextExportDocument document{QStringLiteral("Name,Email\nRose,rose@example.com")};
};

// Checks both what the dialog was asked (the suggested name and the single CSV filter chosen from
// the content type) and what ended up on disk.
TEST_F(TextExportTest, SavesWhereTheOwnerChose) {
    dialog.answer = folder.filePath(QStringLiteral("customers.csv"));
    const ExportResult result = exportTextDocument(
        nullptr, dialog, document, TextContentType::commaSeparatedValues, QStringLiteral("customers.csv"));
    EXPECT_EQ(result.outcome, ExportOutcome::saved);
    // Asserted so that indexing requests[0] below is valid.
    ASSERT_EQ(dialog.requests.size(), 1);
    EXPECT_EQ(dialog.requests[0].suggestedFileName, "customers.csv");
    EXPECT_EQ(dialog.requests[0].nameFilters, QStringList{"CSV (*.csv)"});
    // The path the test put into the dialog is where the file is read back from.
    QFile file(*dialog.answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), document.fileContents());
}

// With no answer set the fake dialog reports a cancel; processEvents gives any box raised through
// the event loop its chance to show before the check that none did.
TEST_F(TextExportTest, ACancelStaysSilent) {
    NextMessageBox box;
    const ExportResult result = exportTextDocument(nullptr, dialog, document, TextContentType::plainText,
                                                   QStringLiteral("proof.txt"));
    EXPECT_EQ(result.outcome, ExportOutcome::cancelled);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box.shown());
}

// The parent folder does not exist, so the write fails; the box must carry both the chosen path
// and the same failure text the result reports.
TEST_F(TextExportTest, AFailedWriteTellsTheOwnerThePathAndTheReason) {
    dialog.answer = folder.filePath(QStringLiteral("no-such-folder/customers.csv"));
    NextMessageBox box;
    const ExportResult result = exportTextDocument(
        nullptr, dialog, document, TextContentType::commaSeparatedValues, QStringLiteral("customers.csv"));
    EXPECT_EQ(result.outcome, ExportOutcome::failed);
    ASSERT_TRUE(box.shown());
    EXPECT_EQ(box.title(), "Export Failed");
    EXPECT_TRUE(box.text().contains(*dialog.answer));
    EXPECT_TRUE(box.text().contains(result.failure));
}

// One kind of file the owner exports, with a small sample of what it holds.
struct ExportKind {
    // Used as the SCOPED_TRACE label, so a failure in the loops names the kind.
    const char* name;
    QString fileName;
    // Runs the export through whichever dialog the caller passes, so each check can supply a fresh
    // fake.
    std::function<ExportResult(SaveDialog&)> run;
};

// The lambda captures text, type and fileName by value, so it stays valid after this call returns;
// {text} builds the plain-text document.
ExportKind textKind(const char* name, const QString& fileName, TextContentType type, const QString& text) {
    return {name, fileName,
            [=](SaveDialog& dialog) { return exportTextDocument(nullptr, dialog, {text}, type, fileName); }};
}

// Same as textKind, but for raw bytes sent through exportDataDocument.
ExportKind dataKind(const char* name, const QString& fileName, DataContentType type, const QByteArray& data) {
    return {name, fileName,
            [=](SaveDialog& dialog) { return exportDataDocument(nullptr, dialog, {data}, type, fileName); }};
}

// Eight text kinds and four data kinds; the PNG, JPEG and PDF bytes are rendered from a 10 by 8
// inch canvas at QSizeF(40, 30), so each holds real encoded output. Two kinds share the name
// Rose-Sign.svg, which is harmless because every loop iteration uses its own folder.
std::vector<ExportKind> exportKinds() {
    using testing::dec;
    const QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 720 576\"><text>Rose</text></svg>");
    const SVGCanvas canvas{DesignSize{dec("10"), dec("8"), MeasurementUnit::inches}, {}};
    const QSizeF proofSize(40, 30);
    return {
        textKind("report CSV", QStringLiteral("Monthly-Sales-report.csv"),
                 TextContentType::commaSeparatedValues,
                 QStringLiteral("label,value,detail\n\"Unknown\",\"$50.00\",\"2 orders\"")),
        textKind("backup JSON", QStringLiteral("Tallowmere-Backup.json"), TextContentType::json,
                 QStringLiteral("{\n  \"customers\" : [\n\n  ]\n}")),
        textKind("compact JSON", QStringLiteral("Tallowmere-Compact.json"), TextContentType::json,
                 QStringLiteral("{\"customers\":[]}")),
        textKind("project packet", QStringLiteral("Rose-Sign-Project-Packet.txt"), TextContentType::plainText,
                 QStringLiteral("Project: Rose Sign\nMaterials: birch plywood")),
        textKind("AI builder's SVG", QStringLiteral("Rose-Sign.svg"), TextContentType::plainText, svg),
        textKind("customer CSV", QStringLiteral("customers.csv"), TextContentType::commaSeparatedValues,
                 QStringLiteral("Name,Email\nRose,rose@example.com")),
        textKind("proof text", QStringLiteral("Rose-Sign-proof.txt"), TextContentType::plainText,
                 QStringLiteral("Proof for Rose\nWording: Rose Cottage")),
        textKind("production text", QStringLiteral("Rose-Sign-production.txt"), TextContentType::plainText,
                 QStringLiteral("Cut: birch plywood 10 x 8 in")),
        dataKind("designer's SVG", QStringLiteral("Rose-Sign.svg"), DataContentType::svg, svg.toUtf8()),
        dataKind("designer's PNG", QStringLiteral("Rose-Sign.png"), DataContentType::png,
                 DesignProofExporter::proofData(canvas, ProofImageFormat::png, proofSize)),
        dataKind("designer's JPEG", QStringLiteral("Rose-Sign.jpg"), DataContentType::jpeg,
                 DesignProofExporter::proofData(canvas, ProofImageFormat::jpeg, proofSize)),
        dataKind("designer's PDF", QStringLiteral("Rose-Sign.pdf"), DataContentType::pdf,
                 DesignProofExporter::proofData(canvas, ProofImageFormat::pdf, proofSize)),
    };
}

// Known bytes written before each export, so a failed export can be checked to leave them
// untouched.
const QByteArray earlierExport("the earlier export\n");

// A fatal ASSERT here only returns from this helper, so the calling test goes on and reports later
// failures too.
void writeEarlierExport(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(earlierExport), earlierExport.size());
}

// Whether the folder holds exactly these entries, hidden ones included.
void expectEntries(const QString& folder, QStringList names) {
    // Hidden entries are included so that any leftover file, hidden or not, makes the lists
    // differ; both lists are sorted so order does not matter.
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.sort();
    names.sort();
    EXPECT_EQ(entries, names);
}

// The export is told as failed, naming the file and the reason, and the earlier file is kept byte for
// byte.
void expectFailedExport(const ExportKind& kind, const QString& path, const QString& reason) {
    FakeSaveDialog dialog;
    dialog.answer = path;
    NextMessageBox box;
    const ExportResult result = kind.run(dialog);
    // For a path /d/a.csv and reason No space left on device this gives: Could not save
    // "/d/a.csv": No space left on device. The status line must be exactly that with Export
    // failed: in front, while the box text only has to end with it.
    const QString failure = QStringLiteral("Could not save \"%1\": %2").arg(path, reason);
    EXPECT_EQ(result.outcome, ExportOutcome::failed);
    EXPECT_EQ(exportStatusMessage(result), QStringLiteral("Export failed: ") + failure);
    EXPECT_TRUE(box.shown());
    EXPECT_TRUE(box.text().endsWith(failure)) << box.text().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlierExport);
}

// A small file fits in any buffer on the way, so only a write that is checked all the way to the disk
// finds that the disk is full.
TEST(ExportOnAFailingDisk, ASmallExportOntoAFullDiskFailsAndKeepsTheEarlierFile) {
    // Each kind gets a freshly mounted 64-sized disk, so filling it for one kind cannot affect the
    // next.
    for (const ExportKind& kind : exportKinds()) {
        SCOPED_TRACE(kind.name);
        testing::SmallDisk disk(64);
        // GTEST_SKIP inside the loop ends the whole test, not just this kind.
        if (!disk.mounted())
            GTEST_SKIP() << "a small file system cannot be mounted here";
        const QString path = disk.filePath(kind.fileName);
        writeEarlierExport(path);
        // Filled only after the earlier file is written, so that file exists but there is no room
        // for the new contents.
        disk.fillUp();
        expectFailedExport(kind, path, QStringLiteral("No space left on device"));
        // Only the filler and the kept earlier file may remain.
        expectEntries(disk.path(), {QStringLiteral("filler"), kind.fileName});
    }
}

TEST(ExportOnAFailingDisk, AnExportWhoseSyncToTheDiskFailsKeepsTheEarlierFile) {
    for (const ExportKind& kind : exportKinds()) {
        SCOPED_TRACE(kind.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(kind.fileName);
        writeEarlierExport(path);
        // Held for the rest of the iteration, while the export runs; the expected reason below is
        // the system's message for EIO.
        const testing::FailingSync failingSync(EIO);
        expectFailedExport(kind, path, QStringLiteral("Input/output error"));
        expectEntries(folder.path(), {kind.fileName});
    }
}

TEST(AppPrintServiceTest, PrintsLongListingsOverSeveralPages) {
    QTemporaryDir folder;
    // A high-resolution PDF printer writing to a file, so the printed output can be read back and
    // counted.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("listing.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // prepare must set the document name and 36-point margins on every side, as the two checks
    // below confirm.
    AppPrintService::prepare(printer, QStringLiteral("Weekly Report"));
    EXPECT_EQ(printer.docName(), "Weekly Report");
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(36, 36, 36, 36));

    QStringList lines;
    // 200 lines are enough to need at least three Letter pages.
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("Line %1 of the report").arg(i);
    AppPrintService::drawListing(printer, lines.join(u'\n'));

    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Counts page objects by their dictionary entry followed by a newline or a space; neither
    // spelling matches the /Type /Pages tree node, so only real pages are counted.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 3);
}

TEST(AppPrintServiceTest, ListingIsElevenPointsOnPaperAndWrapsAtTheTextWidth) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("listing.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    AppPrintService::prepare(printer, QStringLiteral("Packing List"));

    const std::unique_ptr<QTextDocument> document =
        AppPrintService::layOutListing(printer, QString(300, u'M'));
    const QTextLayout* lines = document->begin().layout();
    ASSERT_NE(lines, nullptr);
    ASSERT_GT(lines->lineCount(), 1); // a long line wraps; nothing is cut off

    // On Letter paper 540 points lie between the margins; a line holds as many characters as fit
    // there at the monospaced font's advance at 11 points.
    const QFont font = document->defaultFont();
    // The advance is measured in printer pixels and converted to points as pixels * 72 / dpi; for
    // example 110 pixels at 1200 dpi is 6.6 points. The 540 is 612 points of Letter width less two
    // 36-point margins, so 540 / 6.6 gives 81 characters on the first line.
    const qreal advanceInPoints =
        QFontMetricsF(font, &printer).horizontalAdvance(u'M') * 72.0 / printer.resolution();
    // The tolerance of one character absorbs rounding in the layout.
    EXPECT_NEAR(lines->lineAt(0).textLength(), std::floor(540 / advanceInPoints), 1);
    // 11 * 0.6 = 6.6 points, allowed to range by 1.1 either way.
    EXPECT_NEAR(advanceInPoints, 11 * 0.6, 11 * 0.1); // an 11-point monospaced face
}

} // namespace
} // namespace tallowmere
