/*
 * Builds a three-section form that edits a private copy of one design element and hands the whole
 * element on through elementEdited after each change. setElement fills the fields while m_showing
 * is set, so the signals that filling them raises are not taken as edits. Each user change goes
 * through edit: pending typing is written first, the change is applied to m_element, updateRows
 * adjusts which rows are enabled and shown, and then the element is emitted. Text fields report
 * through m_typing, number fields through valueEdited, and checkboxes through toggled.
 */
#include "views/designer/ElementInspector.h"

#include "viewmodels/designer/DesignerElements.h"
#include "views/EditorFields.h"
#include "views/FieldNotes.h"
#include "views/cards/LongTextEdit.h"
#include "views/designer/ColorSwatch.h"
#include "views/designer/LeadingNumberField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Only text and uploaded-artwork elements carry text and a font. For every other kind, updateRows
// hides those two rows.
bool hasText(DesignElementKind kind) {
    return kind == DesignElementKind::text || kind == DesignElementKind::uploadedArtwork;
}

} // namespace

ElementInspector::ElementInspector(QWidget* parent) : QWidget(parent) {
    m_name = new QLineEdit;
    m_visible = new QCheckBox;
    m_locked = new QCheckBox;
    m_x = new LeadingNumberField;
    m_y = new LeadingNumberField;
    m_width = new LeadingNumberField;
    m_height = new LeadingNumberField;
    m_rotation = new LeadingNumberField;
    // The note starts hidden until updateRows shows it, which happens only when isLeftOutOfCut
    // holds for the current element.
    m_sizeNote = fieldNote();
    m_sizeNote->setText(tr("A width or height of 0 or less leaves this shape out of the cut file."));
    m_text = growingTextField(QString());
    m_font = new QLineEdit;
    m_color = new QLineEdit;
    m_swatch = new ColorSwatch;

    // form is handed to formSection and then used by the addRow calls that follow it, so each
    // block of rows lands in the section created just before it.
    QFormLayout* form = nullptr;
    auto* layer = formSection(tr("Layer"), form);
    form->addRow(tr("Name"), m_name);
    form->addRow(tr("Visible"), m_visible);
    form->addRow(tr("Locked"), m_locked);
    auto* geometry = formSection(tr("Geometry"), form);
    form->addRow(tr("X"), m_x);
    form->addRow(tr("Y"), m_y);
    form->addRow(tr("Width"), m_width);
    form->addRow(tr("Height"), m_height);
    form->addRow(m_sizeNote);
    form->addRow(tr("Rotation"), m_rotation);
    // The appearance form is kept as a member because updateRows later hides its text and font
    // rows by field.
    auto* appearance = formSection(tr("Appearance"), m_appearance);
    m_appearance->addRow(tr("Text"), m_text);
    m_appearance->addRow(tr("Font"), m_font);
    m_appearance->addRow(tr("Color hex"), m_color);
    m_appearance->addRow(tr("Swatch"), m_swatch);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(layer);
    layout->addWidget(geometry);
    layout->addWidget(appearance);

    // Binds a text field to one QString member through a pointer to member. For example, typing in
    // the font field runs edit with e.fontName set to the typed text.
    const auto watch = [this](auto* field, QString DesignElementDTO::*member) {
        m_typing.watch(field, [this, member](const QString& text) {
            edit([&](DesignElementDTO& e) { e.*member = text; });
        });
    };
    watch(m_name, &DesignElementDTO::name);
    watch(m_text, &DesignElementDTO::text);
    watch(m_font, &DesignElementDTO::fontName);
    watch(m_color, &DesignElementDTO::fillColorHex);
    // The checkbox shows visibility, while the element stores hiddenness, so the value is inverted
    // in both directions.
    connect(m_visible, &QCheckBox::toggled, this,
            [this](bool visible) { edit([&](DesignElementDTO& e) { e.isHidden = !visible; }); });
    connect(m_locked, &QCheckBox::toggled, this,
            [this](bool locked) { edit([&](DesignElementDTO& e) { e.isLocked = locked; }); });
    // Each number field is paired with the Decimal member it writes, so one loop connects all
    // five.
    const std::pair<LeadingNumberField*, Decimal DesignElementDTO::*> numbers[] = {
        {m_x, &DesignElementDTO::x},
        {m_y, &DesignElementDTO::y},
        {m_width, &DesignElementDTO::width},
        {m_height, &DesignElementDTO::height},
        {m_rotation, &DesignElementDTO::rotationDegrees}};
    for (const auto& number : numbers) {
        const auto member = number.second;
        connect(number.first, &LeadingNumberField::valueEdited, this, [this, member](const Decimal& value) {
            edit([&](DesignElementDTO& e) { e.*member = value; });
        });
    }
}

void ElementInspector::setElement(const DesignElementDTO& element) {
    // The typing belongs to the element shown until now.
    if (element.id != m_element.id)
        m_typing.writeNow();
    // While this flag is set, edit returns at once. The toggled signals that setChecked raises
    // therefore do not come back as edits of the element being shown.
    m_showing = true;
    m_element = element;
    m_typing.show(m_name, element.name);
    m_visible->setChecked(!element.isHidden);
    m_locked->setChecked(element.isLocked);
    m_x->setValue(element.x);
    m_y->setValue(element.y);
    m_width->setValue(element.width);
    m_height->setValue(element.height);
    m_rotation->setValue(element.rotationDegrees);
    m_typing.show(m_text, element.text);
    m_typing.show(m_font, element.fontName);
    m_typing.show(m_color, element.fillColorHex);
    m_showing = false;
    // Runs after the guard is cleared so that the enabled states, row visibility, swatch and size
    // note all match the newly shown element.
    updateRows();
}

void ElementInspector::edit(const std::function<void(DesignElementDTO&)>& change) {
    if (m_showing)
        return;
    // The element handed on holds what was typed so far.
    m_typing.writeNow();
    // The change applies only to the inspector's copy, which is then emitted whole. This class
    // changes no design itself.
    change(m_element);
    updateRows();
    emit elementEdited(m_element);
}

void ElementInspector::updateRows() {
    // A locked element disables the geometry and appearance fields. Name, visible and locked stay
    // editable, so the element can still be unlocked.
    const bool editable = !m_element.isLocked;
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_x, m_y, m_width, m_height, m_rotation, m_text, m_font, m_color})
        field->setEnabled(editable);
    m_appearance->setRowVisible(m_text, hasText(m_element.kind));
    m_appearance->setRowVisible(m_font, hasText(m_element.kind));
    // The swatch follows the stored hex after every edit, including edits typed into the colour
    // field.
    m_swatch->setColorText(m_element.fillColorHex);
    m_sizeNote->setVisible(isLeftOutOfCut(m_element));
}

} // namespace tallowmere
