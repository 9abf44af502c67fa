/*
 * Works out the text width, scale and page height for printing on a given paper size.
 */
#include "platform/PrintLayout.h"

#include <algorithm>

namespace tallowmere {

PrintLayout printLayout(QSizeF paperSize) {
    // Both margins come off each side; 1 is the floor, so a tiny or zero paper size cannot divide
    // by zero below.
    const double printableWidth = std::max(paperSize.width() - 2 * PrintLayout::margin, 1.0);
    const double printableHeight = std::max(paperSize.height() - 2 * PrintLayout::margin, 1.0);
    const double textWidth =
        printableWidth <= PrintLayout::leastTextWidth ? PrintLayout::leastTextWidth : printableWidth;
    // A4 at 595 by 842 points gives 523 by 770 printable, text width 523, scale 1 and page height
    // 770; paper 300 by 400 gives 228 by 328, text width 400, scale 0.57 and page height about 575
    // text points.
    const double scale = printableWidth / textWidth;
    return {textWidth, scale, printableHeight / scale};
}

} // namespace tallowmere
