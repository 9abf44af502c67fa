/*
 * Builds the marketing page around one MarketingStudioModel. The name field, category picker and
 * channel picker each write their value into the model and call refresh. refresh rewrites the
 * purple badge with the channel's raw value and replaces the whole draft in a read-only,
 * fixed-width text area. The badge is created empty and gets its text from the refresh at the end
 * of the constructor.
 */
#include "views/planning/MarketingStudioView.h"

#include "views/cards/LongTextEdit.h"
#include "views/planning/PlanningPanels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tallowmere {

MarketingStudioView::MarketingStudioView(QWidget* parent) : QWidget(parent) {
    QVBoxLayout* page = scrollingPageLayout(this);
    m_badge = new StatusBadge(QString(), namedColor(NamedColor::purple));
    page->addWidget(new PageHeader(
        QStringLiteral("Marketing Studio"),
        QStringLiteral("Turn completed projects into sales copy without auto-publishing anything."),
        m_badge));

    auto* source = new FormSection(QStringLiteral("Marketing Source"));
    auto* name = new QLineEdit(m_model.productName);
    name->setAccessibleName(QStringLiteral("Product name"));
    // textEdited fires only for the user's typing, not for setText, so the name field and the
    // model cannot feed each other in a loop.
    connect(name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.productName = text;
        refresh();
    });
    source->form()->addRow(QStringLiteral("Product name"), name);
    auto* category = enumPicker(QStringLiteral("Category"), m_model.category);
    connect(category, &QComboBox::currentIndexChanged, this, [this, category] {
        // pickedCase turns the item data that enumPicker stored (the case as an int) back into the
        // enumeration.
        m_model.category = pickedCase<CommercialBusinessCategory>(category);
        refresh();
    });
    source->form()->addRow(QStringLiteral("Category"), category);
    auto* channel = enumPicker(QStringLiteral("Channel"), m_model.channel);
    connect(channel, &QComboBox::currentIndexChanged, this, [this, channel] {
        m_model.channel = pickedCase<SalesChannel>(channel);
        refresh();
    });
    source->form()->addRow(QStringLiteral("Channel"), channel);
    page->addWidget(source);

    m_draft = new LongTextEdit;
    m_draft->setReadOnly(true);
    m_draft->setAccessibleName(QStringLiteral("Marketing draft"));
    m_draft->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_draft->setMinimumHeight(360);
    m_draft->document()->setDocumentMargin(8);
    m_draft->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    page->addWidget(m_draft, 1);
    // This first refresh is needed: until it runs, the badge has no text and the draft is empty.
    refresh();
}

void MarketingStudioView::refresh() {
    m_badge->setBadge(rawValue(m_model.channel), namedColor(NamedColor::purple));
    // The draft is regenerated in full from the model on every edit; nothing typed into it is
    // kept, since it is read-only.
    m_draft->setText(m_model.draftText());
}

} // namespace tallowmere
