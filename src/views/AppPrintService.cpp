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
    if (dialog.exec() != QDialog::Accepted)
        return;
    drawListing(printer, text);
}

void AppPrintService::prepare(QPrinter& printer, const QString& jobTitle) {
    printer.setDocName(jobTitle);
    printer.setPageMargins(QMarginsF(PrintLayout::margin, PrintLayout::margin, PrintLayout::margin,
                                     PrintLayout::margin),
                           QPageLayout::Point);
}

void AppPrintService::drawListing(QPrinter& printer, const QString& text) {
    const PrintLayout layout = printLayout(printer.pageLayout().fullRect(QPageLayout::Point).size());

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(PrintLayout::fontSize);
    font.setWeight(QFont::Normal);
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPlainText(text);
    // A finite page height makes the layout move lines that would straddle a page break.
    document.setPageSize(QSizeF(layout.textWidth, layout.pageHeight));

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // The painter draws in device pixels; one text point becomes `scale` paper points.
    const qreal pixelsPerPoint = printer.resolution() / 72.0 * layout.scale;
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    const int pages = std::max(1, document.pageCount());
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer.newPage();
        painter.save();
        painter.fillRect(QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
                         Qt::white);
        painter.scale(pixelsPerPoint, pixelsPerPoint);
        const QRectF pageArea(0, page * layout.pageHeight, layout.textWidth, layout.pageHeight);
        painter.translate(0, -pageArea.top());
        context.clip = pageArea;
        painter.setClipRect(pageArea);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
}

} // namespace tallowmere
