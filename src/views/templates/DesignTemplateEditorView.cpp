/*
 * Edits one design template through a form of seven fields. The constructor fills the fields from
 * the record's form, or from a default form when no record is given; the same check picks the
 * sheet's title. submit rebuilds the form from the widgets and hands it to TemplateActions::save,
 * together with the record or null. A refusal is shown on the sheet, and the returned result tells
 * EditorSheet whether the save went through.
 */
#include "views/templates/DesignTemplateEditorView.h"

#include "models/DesignTemplate.h"
#include "services/TemplateActions.h"
#include "views/DecimalField.h"
#include "views/EditorFields.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace tallowmere {

DesignTemplateEditorView::DesignTemplateEditorView(ModelContext& context, Clock clock,
                                                   DesignTemplate* designTemplate, QWidget* parent)
    : EditorSheet(designTemplate ? tr("Edit Template") : tr("New Template"), QSize(540, 440), parent),
      m_context(context), m_clock(std::move(clock)), m_template(designTemplate) {
    const DesignTemplateForm form =
        designTemplate ? DesignTemplateForm::of(*designTemplate) : DesignTemplateForm();
    m_name = new QLineEdit(form.name);
    m_category = casePicker(form.category);
    m_tags = new QLineEdit(form.tagsText);
    m_unit = casePicker(form.measurementUnit);
    m_width = decimalField(DecimalField::Style::number, form.finishedWidth);
    m_height = decimalField(DecimalField::Style::number, form.finishedHeight);
    m_starterText = new QLineEdit(form.starterText);

    // formSection points fields at the new section's layout. Each group of rows below therefore
    // lands in the section created just before it, and reordering the calls moves rows between
    // sections.
    QFormLayout* fields = nullptr;
    auto* templateSection = formSection(tr("Template"), fields);
    fields->addRow(tr("Name"), m_name);
    fields->addRow(tr("Category"), m_category);
    fields->addRow(tr("Tags"), m_tags);
    auto* sizeSection = formSection(tr("Finished Size"), fields);
    fields->addRow(tr("Unit"), m_unit);
    fields->addRow(tr("Width"), m_width);
    fields->addRow(tr("Height"), m_height);
    auto* starterSection = formSection(tr("Starter Layer"), fields);
    fields->addRow(tr("Text"), m_starterText);
    // The sections appear in the order they are added here, not the order they were built.
    addSection(templateSection);
    addSection(sizeSection);
    addSection(starterSection);
}

bool DesignTemplateEditorView::submit() {
    DesignTemplateForm form;
    form.name = m_name->text();
    form.category = chosenCase<TemplateCategory>(m_category);
    form.tagsText = m_tags->text();
    form.measurementUnit = chosenCase<MeasurementUnit>(m_unit);
    form.finishedWidth = m_width->value();
    form.finishedHeight = m_height->value();
    form.starterText = m_starterText->text();
    // A failed save keeps the change in memory; the store tells the owner and retries.
    const SaveOutcome<DesignTemplate> outcome = TemplateActions::save(m_context, m_template, form, m_clock);
    if (!outcome.succeeded()) {
        refuse(outcome.refusal);
    }
    return outcome.succeeded();
}

} // namespace tallowmere
