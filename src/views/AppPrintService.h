#pragma once

#include "platform/Printer.h"

#include <memory>

class QPrinter;
class QTextDocument;

namespace tallowmere {

// Prints a text as a plain listing: the system's monospaced font at 11 points, black on white,
// 36-point margins, laid out at least 400 points wide and scaled to the page width.
class AppPrintService : public Printer {
public:
    void printText(QWidget* parent, const QString& text, const QString& jobTitle) override;

    // Sets the job title and margins on a printer the caller made.
    static void prepare(QPrinter& printer, const QString& jobTitle);
    // The text laid out in the printer's own pixels: wrapped at the text width and broken into
    // pages of the printable height, both before scaling to the page.
    static std::unique_ptr<QTextDocument> layOutListing(QPrinter& printer, const QString& text);
    // Lays the text out and draws it, page by page, on a prepared printer.
    static void drawListing(QPrinter& printer, const QString& text);
};

} // namespace tallowmere
