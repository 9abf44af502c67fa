#pragma once

#include <Qt>

namespace tallowmere {

// The role at which a list or table model names what an item shows (a record's id, a starter's name),
// whatever row it stands in. A press into a list acts on the item it went down on by this name, wherever
// handing on the typing moves that item before the press arrives; a model without it keeps a press on its
// item only while the model's rows are not reset.
inline constexpr int identityRole = Qt::UserRole;

} // namespace tallowmere
