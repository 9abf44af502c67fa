/*
 * Shows a centred, secondary-styled "Loading…" callout; text() reads the label back, and the
 * section is kept only for section() to return.
 */
#include "views/LoadingScreen.h"

#include "views/shared/Typography.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tallowmere {

LoadingScreen::LoadingScreen(AppSection section, QWidget* parent) : QWidget(parent), m_section(section) {
    m_label = plainLabel(QStringLiteral("Loading…"), TextStyle::callout, this);
    m_label->setAlignment(Qt::AlignCenter);
    applySecondaryStyle(m_label);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label, 0, Qt::AlignCenter);
}

QString LoadingScreen::text() const {
    return m_label->text();
}

} // namespace tallowmere
