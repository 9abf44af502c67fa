/*
 * Builds the business settings form in three group boxes over one BusinessSettings record. Text
 * fields are created from BusinessSettingsForm::textFields and sorted into the Business or
 * Defaults box by each row's section string. textField records every field in m_textFields so
 * refresh can find it again. Edits go straight to SettingsActions, and refresh copies the record
 * back into every control, skipping a text field that has focus.
 */
#include "views/settings/BusinessSettingsView.h"

#include "core/Enumeration.h"
#include "models/BusinessSettings.h"
#include "viewmodels/settings/BusinessSettingsForm.h"
#include "views/EditorFields.h"
#include "views/shared/Labels.h"
#include "views/shared/Typography.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Fixed width, in pixels, for the short prefix fields of the Defaults box.
constexpr int prefixFieldWidth = 120;

QLabel* secondaryNote(const QString& text) {
    QLabel* note = plainLabel(text, TextStyle::body);
    note->setWordWrap(true);
    applySecondaryStyle(note);
    return note;
}

} // namespace

BusinessSettingsView::BusinessSettingsView(ModelContext& context, BusinessSettings& settings, QWidget* parent)
    : QWidget(parent), m_context(context), m_settings(settings) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(businessSection());
    column->addWidget(defaultsSection());
    column->addWidget(backupsSection());
    refresh();
}

QLineEdit* BusinessSettingsView::textField(BusinessTextField field) {
    auto* edit = new QLineEdit;
    // textEdited fires only for the owner's typing, so the setText in refresh does not write back.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        SettingsActions::setText(m_context, m_settings, field, text);
    });
    m_textFields.emplace_back(field, edit);
    return edit;
}

QWidget* BusinessSettingsView::businessSection() {
    QFormLayout* form = nullptr;
    QGroupBox* section = formSection(tr("Business"), form);
    for (const BusinessTextFieldRow& row : BusinessSettingsForm::textFields()) {
        // A row whose section is neither Business nor Defaults is placed in no box.
        if (row.section == QStringLiteral("Business"))
            form->addRow(row.title, textField(row.field));
    }
    return section;
}

QWidget* BusinessSettingsView::defaultsSection() {
    QFormLayout* form = nullptr;
    QGroupBox* section = formSection(tr("Defaults"), form);
    for (const BusinessTextFieldRow& row : BusinessSettingsForm::textFields()) {
        if (row.section != QStringLiteral("Defaults"))
            continue;
        QLineEdit* prefix = textField(row.field);
        prefix->setFixedWidth(prefixFieldWidth);
        prefix->setAccessibleName(row.title);
        form->addRow(row.title, prefix);
    }

    m_unit = new BoundedPicker;
    m_unit->addItems(BusinessSettingsForm::measurementUnitChoices());
    // The row index picks from allCases<MeasurementUnit>(), so measurementUnitChoices must list
    // the units in that order; at() throws past the end.
    connect(m_unit, &QComboBox::activated, this, [this](int index) {
        SettingsActions::setMeasurementUnit(m_context, m_settings,
                                            allCases<MeasurementUnit>().at(std::size_t(index)));
    });
    form->addRow(tr("Measurement unit"), m_unit);

    // Read-only rows are made once here; refresh updates their values by position.
    for (const SettingsInfoRow& row : BusinessSettingsForm::readOnlyRows(m_settings)) {
        m_readOnlyRows.push_back(new InfoRow(row.label, row.value));
        form->addRow(m_readOnlyRows.back());
    }
    return section;
}

QWidget* BusinessSettingsView::backupsSection() {
    auto* section = new QGroupBox(tr("Backups"));
    auto* column = new QVBoxLayout(section);
    m_automaticBackups = new QCheckBox(tr("Automatic local backups"));
    connect(m_automaticBackups, &QCheckBox::clicked, this, [this](bool checked) {
        SettingsActions::setAutomaticBackupsEnabled(m_context, m_settings, checked);
    });
    column->addWidget(m_automaticBackups);
    column->addWidget(secondaryNote(BusinessSettingsForm::backupsNote()));
    return section;
}

void BusinessSettingsView::refresh() {
    for (const auto& [field, edit] : m_textFields) {
        const QString stored = BusinessSettingsForm::text(m_settings, field);
        // A focused field keeps the owner's text, and an unchanged one is not set again, which
        // would reset its cursor.
        if (!edit->hasFocus() && edit->text() != stored)
            edit->setText(stored);
    }
    // -1 clears the selection when the stored unit has no index in the choices.
    m_unit->setCurrentIndex(BusinessSettingsForm::measurementUnitIndex(m_settings).value_or(-1));
    const std::vector<SettingsInfoRow> rows = BusinessSettingsForm::readOnlyRows(m_settings);
    // Bounded by both sizes, so a row count that differs from the one built shows only the rows
    // both lists share.
    for (std::size_t i = 0; i < rows.size() && i < m_readOnlyRows.size(); ++i)
        m_readOnlyRows[i]->setValue(rows[i].value);
    m_automaticBackups->setChecked(m_settings.automaticBackupsEnabled);
}

} // namespace tallowmere
