#include "views/TextExport.h"

#include "platform/FakeDesktop.h"
#include "platform/QtTestPrinters.h"
#include "views/AppPrintService.h"
#include "views/ModalDialogs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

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
    const ExportResult result = exportTextDocument(nullptr, dialog, document, TextContentType::commaSeparatedValues,
                                                   QStringLiteral("customers.csv"));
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
    const ExportResult result =
        exportTextDocument(nullptr, dialog, document, TextContentType::plainText, QStringLiteral("proof.txt"));
    EXPECT_EQ(result.outcome, ExportOutcome::cancelled);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box.shown());
}

TEST_F(TextExportTest, AFailedWriteTellsTheOwnerThePathAndTheReason) {
    dialog.answer = folder.filePath(QStringLiteral("no-such-folder/customers.csv"));
    NextMessageBox box;
    const ExportResult result = exportTextDocument(nullptr, dialog, document, TextContentType::commaSeparatedValues,
                                                   QStringLiteral("customers.csv"));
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

} // namespace
} // namespace tallowmere
