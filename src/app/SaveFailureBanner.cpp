/*
 * A hidden, orange-tinted bar that, on each saveFailed, shows the reason along with the store's
 * path, and hides again on saved. The path is read once, when the banner is built.
 */
#include "app/SaveFailureBanner.h"

#include "store/ModelContext.h"
#include "views/shared/Typography.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tallowmere {

SaveFailureBanner::SaveFailureBanner(ModelContext& context, QWidget* parent)
    : QFrame(parent), m_storePath(context.storePath()) {
    m_label = plainLabel(QString(), TextStyle::callout, this);
    m_label->setWordWrap(true);
    QPalette palette = this->palette();
    QColor background = namedColor(NamedColor::orange);
    // 20% opacity. setAutoFillBackground makes the frame actually paint this Window colour.
    background.setAlphaF(0.2);
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(m_label);
    hide();

    // Each failure rewrites the text, so the latest reason is the one shown.
    connect(&context, &ModelContext::saveFailed, this, &SaveFailureBanner::showFailure);
    connect(&context, &ModelContext::saved, this, &QWidget::hide);
}

QString SaveFailureBanner::text() const {
    return m_label->text();
}

void SaveFailureBanner::showFailure(const QString& reason) {
    // The two-argument arg fills %1 and %2 in one pass, so a reason that itself contains "%2" is
    // not substituted again.
    m_label->setText(QStringLiteral("Saving failed: %1. Your changes are kept, and Tallowmere tries again "
                                    "every few seconds to save them to “%2”.")
                         .arg(reason, m_storePath));
    show();
}

} // namespace tallowmere
