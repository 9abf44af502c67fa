/*
 * Builds the AI settings form from four group boxes and keeps it in line with one AIConfiguration.
 * Each control writes its change through an AISettingsActions call as the owner makes it, and
 * refresh reads the record back into every control, so the record, not the widgets, holds the
 * state. Reset Usage and the three connection buttons go through runAction, which shows the
 * action's returned text in the status line. The sections must be built before refresh, which uses
 * every widget pointer they set.
 */
#include "views/settings/AISettingsView.h"

#include "core/Calendar.h"
#include "core/Enumeration.h"
#include "models/AIProjectModels.h"
#include "services/AISettingsActions.h"
#include "viewmodels/settings/AISettingsForm.h"
#include "views/EditorFields.h"
#include "views/Symbols.h"
#include "views/settings/AINumberLineEdit.h"
#include "views/shared/Labels.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

QLabel* secondaryNote(const QString& text) {
    QLabel* note = plainLabel(text, TextStyle::body);
    note->setWordWrap(true);
    applySecondaryStyle(note);
    return note;
}

QPushButton* symbolButton(const QString& text, const QString& symbol) {
    return new QPushButton(Symbols::icon(symbol), text);
}

} // namespace

AISettingsView::AISettingsView(ModelContext& context, AIConfiguration& configuration, Clock clock,
                               QWidget* parent)
    : QWidget(parent), m_context(context), m_configuration(configuration), m_clock(std::move(clock)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(builderSection());
    column->addWidget(budgetSection());
    column->addWidget(connectionSection());
    column->addWidget(privacySection());
    refresh();
}

QWidget* AISettingsView::builderSection() {
    QFormLayout* form = nullptr;
    QGroupBox* section = formSection(tr("AI Project Builder"), form);

    m_enabled = new QCheckBox(tr("Enable AI features"));
    // clicked, unlike toggled, fires only on the owner's action, so the setChecked calls in
    // refresh write nothing back.
    connect(m_enabled, &QCheckBox::clicked, this,
            [this](bool checked) { AISettingsActions::setEnabled(m_context, m_configuration, checked); });
    form->addRow(m_enabled);

    m_mode = new BoundedPicker;
    m_mode->addItems(AISettingsForm::endpointModeChoices());
    // The picker's row is used as an index into allCases<AIEndpointMode>(), so endpointModeChoices
    // must list the modes in that order; an index past the end makes at() throw.
    connect(m_mode, &QComboBox::activated, this, [this](int index) {
        AISettingsActions::setEndpointMode(m_context, m_configuration,
                                           allCases<AIEndpointMode>().at(std::size_t(index)));
    });
    form->addRow(tr("Connection mode"), m_mode);

    m_model = new BoundedPicker;
    m_model->addItems(AIModelCatalog::supportedModelIDs());
    // Same rule as the mode picker: the row index picks from the same supportedModelIDs list the
    // items were added from.
    connect(m_model, &QComboBox::activated, this, [this](int index) {
        AISettingsActions::setSelectedModel(m_context, m_configuration,
                                            AIModelCatalog::supportedModelIDs().at(index));
    });
    form->addRow(tr("Selected model"), m_model);

    m_backendURL = new QLineEdit;
    // textEdited, not textChanged, so the setText in refresh does not write the address back into
    // the record.
    connect(m_backendURL, &QLineEdit::textEdited, this, [this](const QString& text) {
        AISettingsActions::setBackendServiceURL(m_context, m_configuration, text);
    });
    form->addRow(tr("Backend service URL"), m_backendURL);

    m_singleOwner = new QCheckBox(tr("Single-owner Keychain mode"));
    connect(m_singleOwner, &QCheckBox::clicked, this, [this](bool checked) {
        AISettingsActions::setSingleOwnerModeEnabled(m_context, m_configuration, checked);
    });
    form->addRow(m_singleOwner);
    form->addRow(secondaryNote(AISettingsForm::connectionNote()));
    return section;
}

QWidget* AISettingsView::budgetSection() {
    QFormLayout* form = nullptr;
    QGroupBox* section = formSection(tr("Budgets and Limits"), form);
    // There is one AINumberLineEdit per number field; the lambda captures the field by value as
    // which, so each edit writes to its own field with the view's clock.
    for (const AINumberFieldRow& row : AISettingsForm::numberFields()) {
        auto* field = new AINumberLineEdit(row.field);
        connect(field, &AINumberLineEdit::valueEdited, this, [this, which = row.field](const Decimal& value) {
            AISettingsActions::setNumber(m_context, m_configuration, which, value, m_clock);
        });
        m_numbers.push_back(field);
        form->addRow(row.title, field);
    }
    // Usage rows are built once from the current record; refresh later updates only their values,
    // by position.
    for (const SettingsInfoRow& row : AISettingsForm::usageRows(m_configuration)) {
        m_usageRows.push_back(new InfoRow(row.label, row.value));
        form->addRow(m_usageRows.back());
    }
    QPushButton* reset = symbolButton(tr("Reset Usage"), QStringLiteral("arrow.counterclockwise"));
    connect(reset, &QPushButton::clicked, this, [this] { runAction(&AISettingsActions::resetUsage); });
    auto* resetRow = new QHBoxLayout;
    resetRow->addWidget(reset);
    resetRow->addStretch(1);
    form->addRow(resetRow);
    return section;
}

QWidget* AISettingsView::connectionSection() {
    QFormLayout* form = nullptr;
    QGroupBox* section = formSection(tr("Connection and Credentials"), form);
    m_lastStatus = new InfoRow(tr("Last status"), QString());
    m_lastTested = new InfoRow(tr("Last tested"), QString());
    form->addRow(m_lastStatus);
    form->addRow(m_lastTested);

    QPushButton* test = symbolButton(tr("Test Configuration"), QStringLiteral("checkmark.circle"));
    QPushButton* disconnect = symbolButton(tr("Disconnect"), QStringLiteral("bolt.slash"));
    QPushButton* deleteCredentials = symbolButton(tr("Delete Credentials"), QStringLiteral("key.slash"));
    // Red button text marks Delete Credentials as the destructive action of the row.
    QPalette destructive = deleteCredentials->palette();
    destructive.setColor(QPalette::ButtonText, namedColor(NamedColor::red));
    deleteCredentials->setPalette(destructive);
    connect(test, &QPushButton::clicked, this, [this] { runAction(&AISettingsActions::testConfiguration); });
    connect(disconnect, &QPushButton::clicked, this, [this] { runAction(&AISettingsActions::disconnect); });
    connect(deleteCredentials, &QPushButton::clicked, this,
            [this] { runAction(&AISettingsActions::deleteCredentials); });
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(test);
    row->addWidget(disconnect);
    row->addWidget(deleteCredentials);
    row->addStretch(1);
    form->addRow(buttons);

    m_status = new StatusLine;
    form->addRow(m_status);
    return section;
}

QWidget* AISettingsView::privacySection() {
    auto* section = new QGroupBox(tr("Privacy"));
    auto* column = new QVBoxLayout(section);
    column->addWidget(secondaryNote(AISettingsForm::privacyNote()));
    return section;
}

// Every action takes the context, record and clock and returns a message; the status line shows it
// whatever the action did.
void AISettingsView::runAction(QString (*action)(ModelContext&, AIConfiguration&, const Clock&)) {
    m_status->showMessage(action(m_context, m_configuration, m_clock));
}

void AISettingsView::refresh() {
    m_enabled->setChecked(m_configuration.isEnabled);
    // value_or(-1) leaves the picker with no row selected when the record's mode or model has no
    // index in the choices.
    m_mode->setCurrentIndex(AISettingsForm::endpointModeIndex(m_configuration).value_or(-1));
    m_model->setCurrentIndex(AISettingsForm::selectedModelIndex(m_configuration).value_or(-1));
    // The address field is left alone while focused, so a refresh during typing neither overwrites
    // the text nor resets the cursor.
    if (!m_backendURL->hasFocus() && m_backendURL->text() != m_configuration.backendServiceURL)
        m_backendURL->setText(m_configuration.backendServiceURL);
    m_backendURL->setEnabled(AISettingsForm::backendURLEditable(m_configuration));
    m_singleOwner->setChecked(m_configuration.singleOwnerModeEnabled);
    m_singleOwner->setEnabled(AISettingsForm::singleOwnerToggleEditable(m_configuration));

    // Each number field gets both the text and the value; the field itself declines to replace its
    // text while focused.
    for (AINumberLineEdit* field : m_numbers)
        field->showStored(AISettingsForm::numberText(m_configuration, field->field()),
                          AISettingsForm::numberValue(m_configuration, field->field()));
    const std::vector<SettingsInfoRow> usage = AISettingsForm::usageRows(m_configuration);
    // Indexing stops at the shorter list, so if the number of usage rows differs from the number
    // built, the extra rows are left unshown rather than read past either vector.
    for (std::size_t i = 0; i < usage.size() && i < m_usageRows.size(); ++i)
        m_usageRows[i]->setValue(usage[i].value);

    const std::vector<SettingsInfoRow> connection =
        AISettingsForm::connectionRows(m_configuration, Calendar::current().timeZone());
    // front() needs connectionRows to return at least one row. With two or more, the last is the
    // test time and its row is shown; otherwise that row is emptied and hidden.
    m_lastStatus->setValue(connection.front().value);
    m_lastTested->setValue(connection.size() > 1 ? connection.back().value : QString());
    m_lastTested->setVisible(connection.size() > 1);
}

} // namespace tallowmere
