#pragma once

#include "core/Enumeration.h"
#include "models/library/CraftTemplate.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "models/library/TemplateLibraryRecords.h"
#include "viewmodels/SearchableList.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace tallowmere {

// The seven orders of the library's masters; the raw value is the picker's text.
enum class TemplateLibrarySortOption {
    templateNumber,
    alphabetical,
    newest,
    lowestMaterialCost,
    highestProfit,
    shortestCompletion,
    commercialPotential,
};

template <>
inline constexpr EnumCase<TemplateLibrarySortOption> enumCases<TemplateLibrarySortOption>[] = {
    {TemplateLibrarySortOption::templateNumber, "Template Number"},
    {TemplateLibrarySortOption::alphabetical, "Alphabetical"},
    {TemplateLibrarySortOption::newest, "Newest"},
    {TemplateLibrarySortOption::lowestMaterialCost, "Lowest Material Cost"},
    {TemplateLibrarySortOption::highestProfit, "Highest Profit"},
    {TemplateLibrarySortOption::shortestCompletion, "Shortest Time"},
    {TemplateLibrarySortOption::commercialPotential, "Commercial Potential"},
};

enum class TemplateLibraryDisplayMode { grid, list };

template <>
inline constexpr EnumCase<TemplateLibraryDisplayMode> enumCases<TemplateLibraryDisplayMode>[] = {
    {TemplateLibraryDisplayMode::grid, "Grid"},
    {TemplateLibraryDisplayMode::list, "List"},
};

// The category picker's entry that filters nothing.
inline const QString allCategories = QStringLiteral("All");

// What the template library screen lists and shows: the masters that pass the search and the filters
// in the chosen order, each master's detailed template, and the master the detail pane shows. The
// masters are sorted, and their searched words prepared, once when the records or the sort change; a
// keystroke or a filter only picks from them.
class TemplateLibraryState {
public:
    TemplateLibraryState();

    // Masters and detailed templates in template-number order.
    void setRecords(std::vector<TemplateMasterRecord*> masters,
                    std::vector<CraftTemplate*> detailedTemplates);

    void setSearchText(const QString& searchText);
    // "All" or a category's display text; any other text filters nothing.
    void setCategory(const QString& categoryText);
    // Case-insensitive containment in the machine or method (the material); empty filters nothing.
    void setMachine(const QString& machine);
    void setMaterial(const QString& material);
    void setFavoritesOnly(bool favoritesOnly);
    void setSortOption(TemplateLibrarySortOption sortOption);
    void setDisplayMode(TemplateLibraryDisplayMode mode) { m_displayMode = mode; }
    void select(std::optional<QUuid> masterID) { m_list.selectOnly(masterID); }

    const QString& searchText() const { return m_searchText; }
    const QString& category() const { return m_category; }
    const QString& machine() const { return m_machine; }
    const QString& material() const { return m_material; }
    bool favoritesOnly() const { return m_favoritesOnly; }
    TemplateLibrarySortOption sortOption() const { return m_sortOption; }
    TemplateLibraryDisplayMode displayMode() const { return m_displayMode; }
    std::optional<QUuid> selectedMasterID() const { return m_list.selectedID(); }

    const std::vector<TemplateMasterRecord*>& masters() const { return m_list.records(); }
    const std::vector<CraftTemplate*>& detailedTemplates() const { return m_templates; }
    // The masters that pass the search and every filter, in the chosen order (ties in template-number order).
    const std::vector<TemplateMasterRecord*>& filteredMasters() const { return m_list.listed(); }
    // The master's detailed template: its master template of the highest version; none for a bare concept.
    CraftTemplate* detailedTemplate(const TemplateMasterRecord& master) const;
    // The selected master, even when the filters hide it, else the first listed; none when neither.
    TemplateMasterRecord* selectedMaster() const { return m_list.shown(); }

    // "<m>/500 master" counts every master; "<d> detailed" only the library's own detailed templates.
    int detailedCount() const;
    // The flags that name the master on either side, in the order given.
    static std::vector<DuplicateReviewFlag*> flagsOf(const TemplateMasterRecord& master,
                                                     const std::vector<DuplicateReviewFlag*>& flags);

private:
    void refilter();

    SearchableList<TemplateMasterRecord> m_list;
    std::vector<CraftTemplate*> m_templates;
    QHash<QString, CraftTemplate*> m_shownTemplates;          // by master templateId
    QHash<const TemplateMasterRecord*, QString> m_searchable; // each master's normalised words
    QString m_searchText;
    QString m_category = allCategories;
    QString m_machine;
    QString m_material;
    bool m_favoritesOnly = false;
    TemplateLibrarySortOption m_sortOption = TemplateLibrarySortOption::templateNumber;
    TemplateLibraryDisplayMode m_displayMode = TemplateLibraryDisplayMode::grid;
};

} // namespace tallowmere
