/*
 * Table model over a vector of report rows with three fixed columns, label, value and detail.
 * setRows swaps the whole vector inside a model reset, headerData titles the columns, and data
 * gives each cell's text and alignment, with the value column aligned right in both header and
 * cells.
 */
#include "views/reports/ReportTableModel.h"
#include "views/shared/ShownText.h"

namespace tallowmere {

ReportTableModel::ReportTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReportTableModel::setRows(std::vector<BusinessReportRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ReportTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Indexed by section, so the titles must stay in the order of the Column enum; they are
    // translated when looked up.
    static const char* const titles[] = {"Label", "Value", "Detail"};
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount_) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return tr(titles[section]);
    }
    if (role == Qt::TextAlignmentRole && section == value) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid indexes and, for valid ones, rows or columns outside the model's counts.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const BusinessReportRow& row = m_rows[std::size_t(index.row())];
    switch (role) {
    // Display, tooltip and accessible text are the same, so a cell elided at the side shows its
    // whole text on hover.
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        switch (Column(index.column())) {
        case label:
            return shownText(row.label);
        case value:
            return shownText(row.value);
        case detail:
            return shownText(row.detail);
        case columnCount_:
            break;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == value) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

} // namespace tallowmere
