#include "views/TextExport.h"

#include "platform/FakeDesktop.h"
#include "platform/QtTestPrinters.h"
#include "views/AppPrintService.h"
#include "views/ModalDialogs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace tallowmere {
namespace {

class TextExportTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakeSaveDialog dialog;
    PlainTextExportDocument document{QStringLiteral("Name,Email\nRose,rose@example.com")};
};

TEST_F(TextExportTest, SavesWhereTheOwnerChose) {
    dialog.answer = folder.filePath(QStringLiteral("customers.csv"));
    const ExportResult result = exportTextDocument(
        nullptr, dialog, document, TextContentType::commaSeparatedValues, QStringLiteral("customers.csv"));
    EXPECT_EQ(result.outcome, ExportOutcome::saved);
    ASSERT_EQ(dialog.requests.size(), 1);
    EXPECT_EQ(dialog.requests[0].suggestedFileName, "customers.csv");
    EXPECT_EQ(dialog.requests[0].nameFilters, QStringList{"CSV (*.csv)"});
    QFile file(*dialog.answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), document.fileContents());
}

TEST_F(TextExportTest, ACancelStaysSilent) {
    NextMessageBox box;
    const ExportResult result = exportTextDocument(nullptr, dialog, document, TextContentType::plainText,
                                                   QStringLiteral("proof.txt"));
    EXPECT_EQ(result.outcome, ExportOutcome::cancelled);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box.shown());
}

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

TEST(AppPrintServiceTest, PrintsLongListingsOverSeveralPages) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("listing.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    AppPrintService::prepare(printer, QStringLiteral("Weekly Report"));
    EXPECT_EQ(printer.docName(), "Weekly Report");
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(36, 36, 36, 36));

    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("Line %1 of the report").arg(i);
    AppPrintService::drawListing(printer, lines.join(u'\n'));

    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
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
    const qreal advanceInPoints =
        QFontMetricsF(font, &printer).horizontalAdvance(u'M') * 72.0 / printer.resolution();
    EXPECT_NEAR(lines->lineAt(0).textLength(), std::floor(540 / advanceInPoints), 1);
    EXPECT_NEAR(advanceInPoints, 11 * 0.6, 11 * 0.1); // an 11-point monospaced face
}

} // namespace
} // namespace tallowmere
