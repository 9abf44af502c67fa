#pragma once

#include "core/Enumeration.h"
#include "viewmodels/planning/FigureRow.h"

#include <QComboBox>
#include <QFrame>

#include <vector>

class QFormLayout;

namespace tallowmere {

class InfoRow;

// A titled section of a form on a panel; the caller adds its rows to form().
class FormSection : public QFrame {
    Q_OBJECT
public:
    explicit FormSection(const QString& title, QWidget* parent = nullptr);
    QFormLayout* form() const { return m_form; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFormLayout* m_form;
};

// A titled panel of figures, one InfoRow per label and value.
class FigurePanel : public QFrame {
    Q_OBJECT
public:
    FigurePanel(const QString& title, const std::vector<FigureRow>& rows, QWidget* parent = nullptr);
    // New values for the same labels, in the same order.
    void setRows(const std::vector<FigureRow>& rows);
    const std::vector<InfoRow*>& rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<InfoRow*> m_rows;
};

// A picker of every case of an enumeration in declaration order, each shown by its text, with
// `current` chosen; the item data is the case.
template <typename E> QComboBox* enumPicker(const QString& name, E current) {
    auto* picker = new QComboBox;
    picker->setAccessibleName(name);
    for (E value : allCases<E>()) {
        picker->addItem(displayName(value), QVariant::fromValue(static_cast<int>(value)));
        if (value == current)
            picker->setCurrentIndex(picker->count() - 1);
    }
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(12);
    return picker;
}

template <typename E> E pickedCase(const QComboBox* picker) {
    return static_cast<E>(picker->currentData().toInt());
}

} // namespace tallowmere
