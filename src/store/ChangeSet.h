#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <vector>

namespace tallowmere {

enum class ChangeKind { inserted, updated, removed };

class Record;

struct RecordChange {
    QString recordType;
    QUuid id;
    ChangeKind kind;
    // The record itself; a removed one stays valid until the change has been delivered.
    Record* record;
};

// What one unit of work changed: each record once, with its last kind of change.
class ChangeSet {
public:
    const std::vector<RecordChange>& changes() const { return m_changes; }
    bool isEmpty() const { return m_changes.empty(); }
    bool touches(const QString& recordType) const {
        return std::any_of(m_changes.begin(), m_changes.end(),
                           [&](const RecordChange& change) { return change.recordType == recordType; });
    }
    template <class R> bool touches() const { return touches(R::declaration().typeName()); }

    std::vector<RecordChange>& changes() { return m_changes; }

private:
    std::vector<RecordChange> m_changes;
};

} // namespace tallowmere

Q_DECLARE_METATYPE(tallowmere::ChangeSet)
