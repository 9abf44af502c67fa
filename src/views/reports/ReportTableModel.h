#pragma once

#include "services/reports/BusinessReport.h"

#include <QAbstractTableModel>

#include <vector>

namespace tallowmere {

// The rows of a report in the order the report gives them: label, value and detail. Values are
// aligned to the right; every cell carries its whole text as a tooltip, for texts cut off at the side.
class ReportTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { label, value, detail, columnCount_ };

    explicit ReportTableModel(QObject* parent = nullptr);

    void setRows(std::vector<BusinessReportRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<BusinessReportRow> m_rows;
};

} // namespace tallowmere
