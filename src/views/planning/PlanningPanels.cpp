/*
 * Two panel frames with one look. Each puts a headline title above its content in a column with
 * 16-px margins and 10-px spacing, and each paints its own background through
 * paintPanelBackground. FormSection hands its QFormLayout to callers for their rows. FigurePanel
 * builds one InfoRow per figure once, and after that only changes values.
 */
#include "views/planning/PlanningPanels.h"

#include "views/shared/Labels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/Typography.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace tallowmere {

// m_form is created without a parent; adding it to the column at the end of the constructor gives
// the column ownership of it.
FormSection::FormSection(const QString& title, QWidget* parent) : QFrame(parent), m_form(new QFormLayout) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(plainLabel(title, TextStyle::headline, this));
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Long rows put the field under its label instead of squeezing it next to the label.
    m_form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    column->addLayout(m_form);
}

void FormSection::paintEvent(QPaintEvent*) {
    paintPanelBackground(this);
}

FigurePanel::FigurePanel(const QString& title, const std::vector<FigureRow>& rows, QWidget* parent)
    : QFrame(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->setAlignment(Qt::AlignTop);
    column->addWidget(plainLabel(title, TextStyle::headline, this));
    for (const auto& [label, value] : rows) {
        m_rows.push_back(new InfoRow(label, value, this));
        column->addWidget(m_rows.back());
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void FigurePanel::setRows(const std::vector<FigureRow>& rows) {
    // Rows are matched by position only, and the labels are never changed. Rows beyond the shorter
    // of the two lists are ignored.
    for (std::size_t i = 0; i < rows.size() && i < m_rows.size(); ++i)
        m_rows[i]->setValue(rows[i].second);
}

void FigurePanel::paintEvent(QPaintEvent*) {
    paintPanelBackground(this);
}

} // namespace tallowmere
