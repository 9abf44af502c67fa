#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tallowmere {

// The base of every editor sheet: the form's sections scroll inside a sheet that fits the
// available screen, with a validation line and Cancel beside the action button (Save) always in
// view. Return presses the action button. The sheet works on what was typed: nothing reaches a
// record until the action succeeds, and a refused action keeps every field as it was.
class EditorSheet : public QDialog {
    Q_OBJECT
public:
    // Commits typed numbers and performs the action; closes the sheet when it succeeds. Refused once
    // when a number or date field refused what was typed, saying which field and why.
    void save();

protected:
    EditorSheet(const QString& title, QSize preferredSize, QWidget* parent,
                QDialogButtonBox::StandardButton action = QDialogButtonBox::Save);

    // Adds a section under the previous ones; `stretch` as in a box layout.
    void addSection(QWidget* section, int stretch = 0);
    // Takes what is typed in every number field as its value.
    void commitTypedNumbers();
    // Shows why the action was refused.
    void refuse(const QString& message);

    // Writes the form; calls refuse() and returns false when it cannot.
    virtual bool submit() = 0;

private:
    QVBoxLayout* m_sections;
    QLabel* m_validationMessage;
};

} // namespace tallowmere
