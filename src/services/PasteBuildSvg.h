#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace tallowmere {

// Writes the SVG text of a paste build: one element per line, two blanks of indent per level, attributes in
// the order given, empty elements closed with " />", lines joined by line feeds with none at the end.
// Attribute values and contents are escaped.
class PasteBuildSvg {
public:
    using Attributes = std::initializer_list<std::pair<const char*, QString>>;

    void declaration();
    void start(int level, const char* name, Attributes attributes);
    void end(int level, const char* name);
    void empty(int level, const char* name, Attributes attributes);
    void element(int level, const char* name, Attributes attributes, const QString& content);

    QString text() const { return m_lines.join(u'\n'); }

private:
    static QString tag(int level, const char* name, Attributes attributes);
    QStringList m_lines;
};

} // namespace tallowmere
