/*
 * Builds the designer's left column and keeps it in step with the DesignerScreenModel. Every user
 * edit goes through change(), which applies the edit to the model, refreshes the view box and size
 * note, and emits designChanged. Going the other way, showDesign copies the model into the widgets
 * with m_showing set, so that selection signals raised while the list reloads are not passed back
 * to the model as new selections. Commands that alter the layer list call showDesign after
 * change() so that rows and selection are rebuilt from the model.
 */
#include "views/designer/DesignerLeftColumn.h"

#include "core/MoneyText.h"
#include "viewmodels/designer/DesignerScreenModel.h"
#include "viewmodels/designer/LeadingNumber.h"
#include "views/EditorFields.h"
#include "views/FieldNotes.h"
#include "views/ItemIdentity.h"
#include "views/Symbols.h"
#include "views/designer/LayerListModel.h"
#include "views/designer/LeadingNumberField.h"
#include "views/shared/Labels.h"
#include "views/shared/Typography.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere {

DesignerLeftColumn::DesignerLeftColumn(DesignerScreenModel& design, QWidget* parent)
    : QWidget(parent), m_design(design) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(canvasSection());
    layout->addWidget(addSection());
    layout->addWidget(layersBlock(), 1);
    // Must come after the three sections, because showDesign reads every widget they create.
    showDesign();
}

QWidget* DesignerLeftColumn::canvasSection() {
    m_name = new QLineEdit;
    m_unit = casePicker(m_design.unit());
    m_width = new LeadingNumberField;
    m_height = new LeadingNumberField;
    m_sizeNote = fieldNote();
    m_viewBox = new InfoRow(tr("SVG viewBox"), QString());
    m_width->setAccessibleName(tr("Width"));
    m_height->setAccessibleName(tr("Height"));

    auto* size = new QHBoxLayout;
    size->addWidget(new QLabel(tr("Width")));
    size->addWidget(m_width);
    size->addWidget(new QLabel(tr("Height")));
    size->addWidget(m_height);

    QFormLayout* form = nullptr;
    auto* section = formSection(tr("Canvas"), form);
    form->addRow(tr("Design name"), m_name);
    form->addRow(tr("Units"), m_unit);
    form->addRow(size);
    form->addRow(m_sizeNote);
    form->addRow(m_viewBox);

    // textEdited fires only for typing, not for setText, so showDesign filling the field does not
    // loop back into the model.
    connect(m_name, &QLineEdit::textEdited, this,
            [this](const QString& name) { change([&] { m_design.setDesignName(name); }); });
    connect(m_unit, &QComboBox::currentIndexChanged, this,
            [this] { change([&] { m_design.setUnit(chosenCase<MeasurementUnit>(m_unit)); }); });
    connect(m_width, &LeadingNumberField::valueEdited, this,
            [this](const Decimal& width) { change([&] { m_design.setWidth(width); }); });
    connect(m_height, &LeadingNumberField::valueEdited, this,
            [this](const Decimal& height) { change([&] { m_design.setHeight(height); }); });
    return section;
}

QWidget* DesignerLeftColumn::addSection() {
    auto* section = new QGroupBox(tr("Add"));
    auto* grid = new QGridLayout(section);
    const struct {
        const char* title;
        const char* symbol;
        DesignElementKind kind;
    } buttons[] = {{"Text", "textformat", DesignElementKind::text},
                   {"Rect", "rectangle", DesignElementKind::rectangle},
                   {"Oval", "circle", DesignElementKind::ellipse},
                   {"Line", "line.diagonal", DesignElementKind::line}};
    int position = 0;
    for (const auto& button : buttons) {
        auto* add = new QPushButton(Symbols::icon(QString::fromUtf8(button.symbol)), tr(button.title));
        // Copied into a local so that the lambda captures the kind by value.
        const DesignElementKind kind = button.kind;
        connect(add, &QPushButton::clicked, this, [this, kind] {
            // The list is then reloaded so the new element's row appears.
            change([&] { m_design.addElement(kind); });
            showDesign();
        });
        // Two buttons to a row: positions 0, 1, 2 and 3 go to cells (0,0), (0,1), (1,0) and (1,1).
        grid->addWidget(add, position / 2, position % 2);
        ++position;
    }
    return section;
}

QWidget* DesignerLeftColumn::layersBlock() {
    m_layers = new LayerListModel(m_design, this);
    m_list = new QListView;
    m_list->setModel(m_layers);
    m_list->setItemDelegate(new LayerRowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->setMinimumHeight(120);

    auto* commands = new QHBoxLayout;
    const struct {
        const char* title;
        const char* symbol;
        std::function<void()> command;
    } buttons[] = {{"Up", "arrow.up", [this] { m_design.moveSelected(true); }},
                   {"Down", "arrow.down", [this] { m_design.moveSelected(false); }},
                   {"Duplicate", "plus.square.on.square", [this] { m_design.duplicateSelected(); }},
                   {"Delete", "trash", [this] { m_design.deleteSelected(); }}};
    for (const auto& button : buttons) {
        auto* tool = new QToolButton;
        const QString title = tr(button.title);
        // Checked against the untranslated title, so Delete gets its red icon in any language.
        const bool destructive = QString::fromUtf8(button.title) == QStringLiteral("Delete");
        tool->setIcon(Symbols::icon(QString::fromUtf8(button.symbol),
                                    destructive ? namedColor(NamedColor::red) : QColor()));
        tool->setToolTip(title);
        tool->setAccessibleName(title);
        tool->setObjectName(title);
        // Copied out because the buttons array is local and is gone once this method returns.
        const std::function<void()> command = button.command;
        connect(tool, &QToolButton::clicked, this, [this, command] {
            change(command);
            // Moving, duplicating or deleting changes row order and selection, so rows and
            // selection are rebuilt from the model.
            showDesign();
        });
        commands->addWidget(tool);
    }
    commands->addStretch();

    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(plainLabel(tr("Layers"), TextStyle::headline));
    layout->addWidget(m_list, 1);
    layout->addLayout(commands);

    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Reloading rows or calling showSelection changes the selection model; without this guard
        // those changes would be sent back to the model as selections and emit designChanged.
        if (m_showing)
            return;
        const QModelIndexList rows = m_list->selectionModel()->selectedRows();
        change([&] {
            // An empty selection clears the model's selection; otherwise the first selected row's
            // identity is chosen.
            m_design.select(rows.isEmpty() ? std::nullopt
                                           : std::optional(rows.first().data(identityRole).toUuid()));
        });
    });
    // A drag-and-drop move in the list is reported with designChanged only, without going through
    // change().
    connect(m_layers, &QAbstractItemModel::rowsMoved, this, [this] { emit designChanged(); });
    return block;
}

// Runs the edit first, so both showSize and the listeners of designChanged see the changed design.
void DesignerLeftColumn::change(const std::function<void()>& edit) {
    edit();
    showSize();
    emit designChanged();
}

void DesignerLeftColumn::showSize() {
    const DesignSize size = m_design.designSize();
    m_viewBox->setValue(size.viewBox().attributeValue());
    // The note shows only when the exported size differs from the size entered; by the note's
    // wording, an entered width of 0.5 counts as 1.
    const bool raised = size.width != m_design.width() || size.height != m_design.height();
    m_sizeNote->setText(tr("Exported at %1 x %2 %3: a side below 1 counts as 1.")
                            .arg(leadingNumberText(size.width), leadingNumberText(size.height),
                                 rawValue(size.unit).toLower()));
    m_sizeNote->setVisible(raised);
}

void DesignerLeftColumn::showDesign() {
    m_showing = true;
    // The text is set only when it differs, so the caret of a field that is being typed in is not
    // moved.
    if (m_name->text() != m_design.designName())
        m_name->setText(m_design.designName());
    m_unit->setCurrentIndex(m_unit->findText(rawValue(m_design.unit())));
    // A focused field keeps the value being typed instead of taking the model's value.
    if (!m_width->hasFocus())
        m_width->setValue(m_design.width());
    if (!m_height->hasFocus())
        m_height->setValue(m_design.height());
    showSize();
    // The rows are reloaded before showSelection, which looks up the selected row among them.
    m_layers->reload();
    showSelection();
    m_showing = false;
}

void DesignerLeftColumn::refreshRows() {
    m_layers->refreshRows();
}

void DesignerLeftColumn::showSelection() {
    // Saved and restored rather than cleared, since showDesign calls this with m_showing already
    // true and must keep it set until showDesign ends.
    const bool wasShowing = m_showing;
    m_showing = true;
    const std::optional<QUuid> id = m_design.selectedID();
    // Cleared first, so that no row stays selected when there is no selection or no row carries
    // the selected identity.
    m_list->selectionModel()->clear();
    for (int row = 0; id && row < m_layers->rowCount(); ++row) {
        const QModelIndex index = m_layers->index(row);
        if (index.data(identityRole).toUuid() == *id) {
            // Makes the matching row both the current row and the only selected one.
            m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            break;
        }
    }
    m_showing = wasShowing;
}

} // namespace tallowmere
