/*
 * Collects SVG text one finished line per call. The caller gives each line's nesting level and
 * must pair every start with an end itself, since nothing here checks that tags close.
 */
#include "services/PasteBuildSvg.h"

#include "services/SVGDocumentBuilder.h"

namespace tallowmere {

void PasteBuildSvg::declaration() {
    m_lines << QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)");
}

QString PasteBuildSvg::tag(int level, const char* name, Attributes attributes) {
    // Level 2 gives four blanks before the tag, as in "    <rect".
    QString line = QString(level * 2, u' ') + u'<' + QLatin1String(name);
    for (const auto& [attribute, value] : attributes) {
        line += u' ' + QLatin1String(attribute) + QStringLiteral("=\"") +
                SVGDocumentBuilder::xmlEscape(value) + u'"';
    }
    return line;
}

void PasteBuildSvg::start(int level, const char* name, Attributes attributes) {
    m_lines << tag(level, name, attributes) + u'>';
}

void PasteBuildSvg::end(int level, const char* name) {
    m_lines << QString(level * 2, u' ') + QStringLiteral("</") + QLatin1String(name) + u'>';
}

void PasteBuildSvg::empty(int level, const char* name, Attributes attributes) {
    m_lines << tag(level, name, attributes) + QStringLiteral(" />");
}

// Element and attribute names go in unescaped; only attribute values and the content pass through
// xmlEscape.
void PasteBuildSvg::element(int level, const char* name, Attributes attributes, const QString& content) {
    m_lines << tag(level, name, attributes) + u'>' + SVGDocumentBuilder::xmlEscape(content) +
                   QStringLiteral("</") + QLatin1String(name) + u'>';
}

} // namespace tallowmere
