#pragma once

#include <QSizeF>

namespace tallowmere {

// How a text listing is laid out on paper, in points (1/72 inch).
struct PrintLayout {
    static constexpr double margin = 36;
    static constexpr double leastTextWidth = 400;
    static constexpr double fontSize = 11;

    double textWidth = 0;  // the width the text is laid out at
    double scale = 1;      // text points to paper points; below 1 when the text is wider than the page
    double pageHeight = 0; // the height of one page in text points

    bool operator==(const PrintLayout&) const = default;
};

// The text is laid out at the paper width less the margins, never narrower than 400 points,
// and scaled down to fit the page width.
PrintLayout printLayout(QSizeF paperSize);

} // namespace tallowmere
