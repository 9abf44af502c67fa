/*
 * Hosts the settings screen: a header with one default button that calls createDefaults, and a
 * column holding a business block and an AI block. Each refresh fetches both records and lets
 * SettingsScreenModel set the button's text and tooltip. For each block it then either refreshes
 * the form already shown or swaps in a new form or an empty-state view. The watch on
 * BusinessSettings and AIConfiguration runs refresh from its lambda.
 */
#include "views/settings/SettingsView.h"

#include "models/AIProjectModels.h"
#include "models/BusinessSettings.h"
#include "services/SettingsActions.h"
#include "viewmodels/settings/SettingsScreenModel.h"
#include "views/ScreenEnvironment.h"
#include "views/ScreenRefresh.h"
#include "views/Symbols.h"
#include "views/settings/AISettingsView.h"
#include "views/settings/BusinessSettingsView.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/PageLayout.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

SettingsView::SettingsView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_context(environment.modelContext), m_clock(environment.clock),
      m_headerButton(new QPushButton(Symbols::icon(QStringLiteral("checkmark")), QString())),
      m_blocks(new QVBoxLayout) {
    m_headerButton->setDefault(true);
    connect(m_headerButton, &QPushButton::clicked, this, &SettingsView::createDefaults);
    m_blocks->setSpacing(18);

    QVBoxLayout* page = scrollingPageLayout(this);
    page->addWidget(new PageHeader(
        tr("Settings"), tr("Business defaults, pricing assumptions, goals, and local backup choices."),
        m_headerButton));
    page->addLayout(m_blocks);
    page->addStretch(1);

    ScreenRefresh::watch<BusinessSettings, AIConfiguration>(this, m_context, [this] { refresh(); });
    refresh();
}

void SettingsView::createDefaults() {
    SettingsActions::createDefaults(m_context, m_clock);
}

void SettingsView::refresh() {
    const SettingsScreenModel screen(m_context.fetch<BusinessSettings>(), m_context.fetch<AIConfiguration>());
    m_headerButton->setText(screen.headerButtonTitle());
    m_headerButton->setToolTip(screen.headerButtonToolTip());
    showBusinessBlock(screen.settings());
    showAIBlock(screen.aiConfiguration());
}

void SettingsView::showBusinessBlock(BusinessSettings* settings) {
    // The shown block is kept when it already stands for the fetched record: either a form over
    // the same record pointer, or the empty state when there is still no record (both sides null).
    if (m_businessBlock != nullptr && (m_businessForm ? &m_businessForm->settings() : nullptr) == settings) {
        if (m_businessForm)
            m_businessForm->refresh();
        return;
    }
    // The new form is made before replaceBlock, so m_businessForm points at the widget that goes
    // in; the old form is deleted along with its block.
    m_businessForm = settings ? new BusinessSettingsView(m_context, *settings) : nullptr;
    replaceBlock(m_businessBlock,
                 m_businessForm ? static_cast<QWidget*>(m_businessForm)
                                : new EmptyStateView(tr("No settings record yet"),
                                                     tr("Create defaults to prepare monthly goals, pricing "
                                                        "defaults, order numbering, and backup preferences."),
                                                     QStringLiteral("gearshape")));
}

void SettingsView::showAIBlock(AIConfiguration* configuration) {
    if (m_aiBlock != nullptr && (m_aiForm ? &m_aiForm->configuration() : nullptr) == configuration) {
        if (m_aiForm)
            m_aiForm->refresh();
        return;
    }
    m_aiForm = configuration ? new AISettingsView(m_context, *configuration, m_clock) : nullptr;
    replaceBlock(m_aiBlock,
                 m_aiForm ? static_cast<QWidget*>(m_aiForm)
                          : new EmptyStateView(tr("No AI settings yet"),
                                               tr("Create defaults to prepare the secure AI Project Builder "
                                                  "configuration."),
                                               QStringLiteral("sparkles")));
}

// On the first call block is null and the replacement is appended; later calls reuse the layout
// slot, keeping the block's place in the column.
void SettingsView::replaceBlock(QWidget*& block, QWidget* replacement) {
    if (block != nullptr) {
        // replaceWidget returns the layout item that held the old widget; the item is deleted here
        // and the widget itself on the next line.
        delete m_blocks->replaceWidget(block, replacement);
        delete block;
    } else {
        m_blocks->addWidget(replacement);
    }
    block = replacement;
}

} // namespace tallowmere
