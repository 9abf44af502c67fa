#include "app/SaveFailureBanner.h"

#include "store/ModelContext.h"
#include "views/SharedViews.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tallowmere {

SaveFailureBanner::SaveFailureBanner(ModelContext& context, QWidget* parent) : QFrame(parent) {
    m_label = plainLabel(QString(), TextStyle::callout, this);
    m_label->setWordWrap(true);
    QPalette palette = this->palette();
    QColor background = namedColor(NamedColor::orange);
    background.setAlphaF(0.2);
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(m_label);
    hide();

    connect(&context, &ModelContext::saveFailed, this, &SaveFailureBanner::showFailure);
    connect(&context, &ModelContext::saved, this, &QWidget::hide);
}

QString SaveFailureBanner::text() const {
    return m_label->text();
}

void SaveFailureBanner::showFailure(const QString& message) {
    if (!isHidden())
        return;
    m_label->setText(
        QStringLiteral("Your changes could not be saved: %1 Tallowmere keeps them and tries again.")
            .arg(message));
    show();
}

} // namespace tallowmere
