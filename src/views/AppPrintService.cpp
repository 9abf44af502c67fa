/*
 * Prints plain text. printText prepares a high-resolution printer, shows the print dialog and
 * draws only when it is accepted. drawListing lays the text out in a document whose page is one
 * text area in printer pixels. It then paints each page by shifting the painter up one page height
 * and clipping to that band. Both steps take printLayout of the full page size in points, so the
 * layout and the drawing use the same width, height and scale.
 */
#include "views/AppPrintService.h"

#include "platform/PrintLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>

namespace tallowmere {

void AppPrintService::printText(QWidget* parent, const QString& text, const QString& jobTitle) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, jobTitle);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(jobTitle);
    // A cancelled dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    drawListing(printer, text);
}

void AppPrintService::prepare(QPrinter& printer, const QString& jobTitle) {
    printer.setDocName(jobTitle);
    printer.setPageMargins(
        QMarginsF(PrintLayout::margin, PrintLayout::margin, PrintLayout::margin, PrintLayout::margin),
        QPageLayout::Point);
}

std::unique_ptr<QTextDocument> AppPrintService::layOutListing(QPrinter& printer, const QString& text) {
    const PrintLayout layout = printLayout(printer.pageLayout().fullRect(QPageLayout::Point).size());
    // Points to printer pixels: a 1200 dpi printer gives about 16.7 pixels per point.
    const qreal pixelsPerPoint = printer.resolution() / 72.0;

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(PrintLayout::fontSize);
    font.setWeight(QFont::Normal);
    auto document = std::make_unique<QTextDocument>();
    // Measured on the printer, so the font is 11 points on paper and not 11 screen points.
    document->documentLayout()->setPaintDevice(&printer);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    // A finite page height makes the layout move lines that would straddle a page break.
    document->setPageSize(QSizeF(layout.textWidth, layout.pageHeight) * pixelsPerPoint);
    document->setPlainText(text);
    return document;
}

void AppPrintService::drawListing(QPrinter& printer, const QString& text) {
    const PrintLayout layout = printLayout(printer.pageLayout().fullRect(QPageLayout::Point).size());
    const std::unique_ptr<QTextDocument> document = layOutListing(printer, text);
    const QSizeF page = document->pageSize();

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    // At least one page, so an empty text still comes out as one blank white sheet.
    const int pages = std::max(1, document->pageCount());
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            printer.newPage();
        painter.save();
        // The white ground is filled before scaling, in unscaled page pixels.
        painter.fillRect(
            QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
            Qt::white);
        // Text laid out wider than the page is scaled down to the page width.
        painter.scale(layout.scale, layout.scale);
        // Page index 2 with page height h shows the band from 2h to 3h, moved up to the top of the
        // sheet by the translate below.
        const QRectF pageArea(0, index * page.height(), page.width(), page.height());
        painter.translate(0, -pageArea.top());
        context.clip = pageArea;
        painter.setClipRect(pageArea);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
}

} // namespace tallowmere
