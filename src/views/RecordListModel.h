#pragma once

#include "views/ItemIdentity.h"

#include <QAbstractListModel>
#include <QUuid>

#include <vector>

namespace tallowmere {

// The rows of a list of records of one type, one per record in the order given. A derived model
// gives the texts of a row in data() and hands the roles it does not answer on to this one's, which
// names the row's record by its id at identityRole.
template <class R> class RecordListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setRecords(std::vector<R*> records) {
        beginResetModel();
        m_records = std::move(records);
        endResetModel();
    }

    // One row taken out or put in, leaving the other rows and their selection as they are.
    void insertRecord(int row, R* record) {
        beginInsertRows({}, row, row);
        m_records.insert(m_records.begin() + row, record);
        endInsertRows();
    }
    void removeRecord(int row) {
        beginRemoveRows({}, row, row);
        m_records.erase(m_records.begin() + row);
        endRemoveRows();
    }

    const std::vector<R*>& records() const { return m_records; }
    R* recordAt(int row) const {
        return row >= 0 && row < rowCount() ? m_records[std::size_t(row)] : nullptr;
    }

    // The row of the record with `id`, or -1 when it is not listed.
    int rowOf(const QUuid& id) const {
        for (std::size_t row = 0; row < m_records.size(); ++row) {
            if (m_records[row]->id == id) {
                return int(row);
            }
        }
        return -1;
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        const R* record = index.isValid() ? recordAt(index.row()) : nullptr;
        return record && role == identityRole ? QVariant(record->id) : QVariant();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_records.size());
    }

private:
    std::vector<R*> m_records;
};

} // namespace tallowmere
