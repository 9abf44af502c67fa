#pragma once

#include "core/MoneyText.h"

#include <QString>
#include <QStringList>

namespace tallowmere {

// The built-in training topics, in the order the help screen shows them.
QStringList defaultTutorials();

// "16 guides": the number of topics.
inline QString guidesBadgeText(const QStringList& tutorials) {
    return plainNumberText(tutorials.size()) + QStringLiteral(" guides");
}

} // namespace tallowmere
