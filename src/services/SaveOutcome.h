#pragma once

#include <QString>

namespace tallowmere {

// How a save of an editor sheet ended: the record written, or why nothing was written.
template <class R> struct SaveOutcome {
    R* record = nullptr;
    QString refusal;
    bool succeeded() const { return record != nullptr; }
};

} // namespace tallowmere
