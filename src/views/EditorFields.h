#pragma once

#include "core/Decimal.h"
#include "core/Enumeration.h"
#include "views/DecimalField.h"

#include <QComboBox>
#include <QString>

class QFormLayout;
class QGroupBox;

namespace tallowmere {

class LongTextEdit;

// The building blocks the editor sheets share.

// The picker every sheet uses: as wide as its longest entry up to about forty characters, and able to
// shrink to about ten. An entry too long for the picker is cut off with an ellipsis, in the picker and
// in its list, so a very long name never widens the sheet past the screen.
class BoundedPicker : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picker of every case of an enumeration, by raw value, with `current` chosen.
template <typename E> QComboBox* casePicker(E current) {
    auto* picker = new BoundedPicker;
    for (E value : allCases<E>()) {
        picker->addItem(rawValue(value));
        if (value == current)
            picker->setCurrentIndex(picker->count() - 1);
    }
    return picker;
}

template <typename E> E chosenCase(const QComboBox* picker) {
    return allCases<E>().at(std::size_t(picker->currentIndex()));
}

// A titled group holding a form; `form` receives the form to fill.
QGroupBox* formSection(const QString& title, QFormLayout*& form);

DecimalField* decimalField(DecimalField::Style style, const Decimal& value);

// A text field that grows with its text from `minimumLines` to `maximumLines` lines.
LongTextEdit* growingTextField(const QString& text, int minimumLines = 2, int maximumLines = 5);

} // namespace tallowmere
