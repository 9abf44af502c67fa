#pragma once

#include "core/Decimal.h"

#include <QString>

#include <vector>

namespace tallowmere {

// How a report writes the counts, quantities and percentages of its rows: in plain digits, as its CSV
// file and its printed text carry them, or on screen, in the locale's digits like the money beside them.
enum class ReportFigures { plain, onScreen };

// A figure of a report row, written as `figures` asks: "2.5" plain, "٢٫٥" on screen in Egyptian Arabic.
QString reportFigureText(const Decimal& value, ReportFigures figures);

// One row of a report: the group, item, order number or metric; its amount; and a line explaining it.
struct BusinessReportRow {
    QString label;
    QString value;
    QString detail;

    // The three texts run together: rows with the same texts share an identity.
    QString id() const { return label + value + detail; }
    friend bool operator==(const BusinessReportRow&, const BusinessReportRow&) = default;
};

// One report as asked for: its dated title, its rows and the sentence saying what they show. It holds
// texts only, nothing of the records it was made from.
struct BusinessReport {
    QString title;
    std::vector<BusinessReportRow> rows;
    QString summary;

    // The header "label,value,detail", then one line per row with every field in double quotes (a
    // quote inside doubled), lines joined with line feeds and no line feed after the last.
    QString csv() const;
    // The title, the summary and each row as "label: value" over its detail, separated by blank lines.
    QString printableText() const;
};

} // namespace tallowmere
