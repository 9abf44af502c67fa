#pragma once

#include "views/ItemIdentity.h"

#include <QAbstractTableModel>

#include <vector>

namespace tallowmere {

class DesignTemplate;

// The rows of the templates table, one per template in the order given: a star before a favourite's
// name, the category, the finished size, the number of layers, the tags, the day of the last change
// and the Active or Archived badge.
class TemplatesTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { name, category, size, layers, tags, updated, status, columns };

    using QAbstractTableModel::QAbstractTableModel;

    void setTemplates(std::vector<DesignTemplate*> templates);
    const std::vector<DesignTemplate*>& templates() const { return m_templates; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<DesignTemplate*> m_templates;
    // Read once per template: reading a design's elements reads its whole stored text.
    std::vector<std::size_t> m_layerCounts;
};

} // namespace tallowmere
