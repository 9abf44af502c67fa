#pragma once

#include "viewmodels/SearchableList.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <vector>

namespace tallowmere {

class DesignTemplate;

// What the search looks in: a template's name, category and its tags joined with blanks.
QStringList searchedTexts(const DesignTemplate& designTemplate);

// The table's texts of a template.
// "12.5 x 18 Inches": both numbers in the user's locale, then the unit.
QString templateSizeText(const DesignTemplate& designTemplate);
// The tags joined with ", ", or "-" when there are none.
QString templateTagsText(const DesignTemplate& designTemplate);
// The name the save dialog offers for a template's SVG: its name and ".svg", with every "/", ":" and
// blank turned into "-".
QString templateExportFileName(const DesignTemplate& designTemplate);

// What the Templates screen lists and which template its actions act on, from the store's templates
// (by name), the search text, the archive filter and the owner's selection (one searchable list).
class TemplatesScreenModel {
public:
    TemplatesScreenModel();

    void setTemplates(std::vector<DesignTemplate*> templates) { m_list.setRecords(std::move(templates)); }
    // Used as typed: a text of blanks filters too.
    void setSearchText(const QString& searchText) { m_list.setSearchText(searchText); }
    void setShowArchived(bool showArchived);
    bool showArchived() const { return m_showArchived; }

    // The owner's selection; selected templates that the filters hide stay selected.
    const QSet<QUuid>& selectedIDs() const { return m_list.selectedIDs(); }
    void select(const QUuid& id) { m_list.select(id); }
    void deselect(const QUuid& id) { m_list.deselect(id); }

    const std::vector<DesignTemplate*>& templates() const { return m_list.records(); }
    // Archived ones only when shown; with a search text, those whose searched texts contain it,
    // letter case ignored.
    const std::vector<DesignTemplate*>& listed() const { return m_list.listed(); }
    // The one template the actions act on: the first selected row in table order, else the first
    // selected template the filters hide; none without a selection.
    DesignTemplate* selectedTemplate() const { return m_list.firstSelected(); }

private:
    bool m_showArchived = false;
    SearchableList<DesignTemplate> m_list;
};

} // namespace tallowmere
