#pragma once

#include <QString>

class QLabel;
class QLineEdit;

namespace tallowmere {

// Says at a one-line field that what was typed was not taken: a warning sign at the field's trailing
// edge carries the message as its tool tip, which also shows at once beneath the field. An empty
// message takes the sign away.
void showFieldProblem(QLineEdit* field, const QString& message);

// A short orange note shown under a field, saying what the field's value will be used as.
QLabel* fieldNote();

} // namespace tallowmere
