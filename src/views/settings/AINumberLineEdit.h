#pragma once

#include "core/Decimal.h"
#include "services/AISettingsActions.h"
#include "views/ValueBeforeTyping.h"

#include <QLineEdit>

namespace tallowmere {

// A budget or limit field of the AI form. Each change of the typed text that reads as a value for its
// field is passed on at once; text that does not (letters, a fraction in a limit, a number too large
// to store) passes on the value stored before the typing began, and when editing ends the field shows
// the stored value again and says at the field why the text was not taken.
class AINumberLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AINumberLineEdit(AINumberField field, QWidget* parent = nullptr);

    AINumberField field() const { return m_field; }
    // Shows the stored value's text, unless the owner is typing in the field.
    void showStored(const QString& text, const Decimal& value);

signals:
    void valueEdited(const Decimal& value);

private:
    void finishEditing();

    AINumberField m_field;
    QString m_stored;
    Decimal m_storedValue;
    ValueBeforeTyping m_beforeTyping;
};

} // namespace tallowmere
