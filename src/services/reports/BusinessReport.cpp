/*
 * Writes a report out as CSV or as printable text, and chooses how a single figure is written.
 */
#include "services/reports/BusinessReport.h"

#include "core/MoneyText.h"

#include <QStringList>

namespace tallowmere {

namespace {

// Every field is quoted and inner quotes are doubled, so commas and line breaks stay inside it:
// say "hi" becomes "say ""hi""".
QString csvEscape(const QString& field) {
    QString escaped = field;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

} // namespace

QString reportFigureText(const Decimal& value, ReportFigures figures) {
    return figures == ReportFigures::plain ? plainNumber(value) : plainNumberText(value);
}

QString BusinessReport::csv() const {
    QStringList lines{QStringLiteral("label,value,detail")};
    for (const BusinessReportRow& row : rows)
        lines << csvEscape(row.label) + u',' + csvEscape(row.value) + u',' + csvEscape(row.detail);
    return lines.join(u'\n');
}

QString BusinessReport::printableText() const {
    QStringList rowTexts;
    for (const BusinessReportRow& row : rows)
        rowTexts << row.label + QStringLiteral(": ") + row.value + u'\n' + row.detail;
    // With no rows the text still ends with the summary followed by two line feeds.
    return title + QStringLiteral("\n\n") + summary + QStringLiteral("\n\n") +
           rowTexts.join(QStringLiteral("\n\n"));
}

} // namespace tallowmere
