/*
 * Presents a list of template pointers as a seven-column table. setTemplates swaps the list in
 * with a model reset and counts each template's layers once. m_layerCounts is kept the same length
 * and order as m_templates, so data can index both by row. data answers identity, alignment, the
 * favourite star, the status colour and the display text for each column. headerData gives the
 * titles in the same column order.
 */
#include "views/templates/TemplatesTableModel.h"

#include "core/DateText.h"
#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/DesignTemplate.h"
#include "viewmodels/templates/TemplatesScreenModel.h"
#include "views/Symbols.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

namespace tallowmere {

void TemplatesTableModel::setTemplates(std::vector<DesignTemplate*> templates) {
    beginResetModel();
    m_templates = std::move(templates);
    // The counts are cleared and refilled inside the reset, so no view reads a count that belongs
    // to a different list.
    m_layerCounts.clear();
    for (const DesignTemplate* designTemplate : m_templates)
        m_layerCounts.push_back(designTemplate->designElements().size());
    endResetModel();
}

int TemplatesTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_templates.size());
}

int TemplatesTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant TemplatesTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const titles[] = {"Template", "Category", "Size",  "Layers",
                                         "Tags",     "Updated",  "Status"};
    // Only horizontal sections 0 to 6 have titles; the columns value is a count, not a column.
    if (orientation != Qt::Horizontal || section < 0 || section >= columns)
        return {};
    if (role == Qt::DisplayRole)
        return tr(titles[section]);
    if (role == Qt::TextAlignmentRole && section == layers)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TemplatesTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // Each stored pointer must stay valid until the next setTemplates, since rows are read through
    // it.
    const DesignTemplate& row = *m_templates[std::size_t(index.row())];
    if (role == identityRole)
        return row.id;
    if (role == Qt::TextAlignmentRole && index.column() == layers)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::DecorationRole && index.column() == name && row.isFavorite)
        return Symbols::icon(QStringLiteral("star.fill"), namedColor(NamedColor::yellow));
    if (role == Qt::ForegroundRole && index.column() == status)
        return row.isArchived ? secondaryTextColor() : namedColor(NamedColor::green);
    // Every other role returns nothing; from here on only display text is produced.
    if (role != Qt::DisplayRole)
        return {};
    switch (Column(index.column())) {
    case name:
        return shownText(row.name);
    case category:
        return rawValue(row.category());
    case size:
        return templateSizeText(row);
    case layers:
        return plainNumberText(m_layerCounts[std::size_t(index.row())]);
    case tags:
        return shownText(templateTagsText(row));
    case updated:
        return abbreviatedDate(row.updatedAt.toLocalTime().date());
    case status:
        return row.isArchived ? tr("Archived") : tr("Active");
    case columns:
        break;
    }
    return {};
}

} // namespace tallowmere
