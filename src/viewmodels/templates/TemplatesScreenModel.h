#pragma once

#include <QSet>
#include <QString>
#include <QUuid>

#include <vector>

namespace tallowmere {

class DesignTemplate;

// The table's texts of a template.
// "12.5 x 18 Inches": both numbers in the user's locale, then the unit.
QString templateSizeText(const DesignTemplate& designTemplate);
// The tags joined with ", ", or "-" when there are none.
QString templateTagsText(const DesignTemplate& designTemplate);
// The name the save dialog offers for a template's SVG: its name and ".svg", with every "/", ":" and
// blank turned into "-".
QString templateExportFileName(const DesignTemplate& designTemplate);

// What the Templates screen lists and which template its actions act on, from the store's templates
// (by name), the search text, the archive filter and the owner's selection.
class TemplatesScreenModel {
public:
    void setTemplates(std::vector<DesignTemplate*> templates);
    // Used as typed: a text of blanks filters too.
    void setSearchText(const QString& searchText);
    void setShowArchived(bool showArchived);
    bool showArchived() const { return m_showArchived; }

    // The owner's selection; selected templates that the filters hide stay selected.
    const QSet<QUuid>& selectedIDs() const { return m_selectedIDs; }
    void select(const QUuid& id) { m_selectedIDs.insert(id); }
    void deselect(const QUuid& id) { m_selectedIDs.remove(id); }

    const std::vector<DesignTemplate*>& templates() const { return m_templates; }
    // Archived ones only when shown; with a search text, those whose name, category or tags joined
    // with blanks contain it, letter case ignored.
    const std::vector<DesignTemplate*>& listed() const { return m_listed; }
    // The one template the actions act on: the first selected row in table order, else the first
    // selected template the filters hide; none without a selection.
    DesignTemplate* selectedTemplate() const;

private:
    void relist();

    std::vector<DesignTemplate*> m_templates;
    QString m_searchText;
    bool m_showArchived = false;
    std::vector<DesignTemplate*> m_listed;
    QSet<QUuid> m_selectedIDs;
};

} // namespace tallowmere
