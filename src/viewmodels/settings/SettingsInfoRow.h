#pragma once

#include <QString>

namespace tallowmere {

// A read-only row of a settings form: a label and the value's text.
struct SettingsInfoRow {
    QString label;
    QString value;

    friend bool operator==(const SettingsInfoRow&, const SettingsInfoRow&) = default;
};

} // namespace tallowmere
