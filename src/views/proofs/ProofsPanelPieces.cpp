#include "views/proofs/ProofsPanelPieces.h"

#include "views/shared/Labels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/Typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tallowmere {

SectionHeader::SectionHeader(const QString& title, QWidget* parent) : QWidget(parent) {
    QLabel* titleLabel = plainLabel(title, TextStyle::title2);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    m_subtitle = new ElidedLabel(QString(), TextStyle::body);
    m_subtitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    applySecondaryStyle(m_subtitle);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(titleLabel);
    row->addWidget(m_subtitle, 1);
}

QString SectionHeader::subtitle() const {
    return m_subtitle->text();
}

void SectionHeader::setSubtitle(const QString& subtitle) {
    m_subtitle->setText(subtitle);
}

PanelCard::PanelCard(int spacing, QWidget* parent) : QFrame(parent) {
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(14, 14, 14, 14);
    m_column->setSpacing(spacing);
}

void PanelCard::paintEvent(QPaintEvent*) {
    paintPanelBackground(this);
}

void clearLayout(QVBoxLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace tallowmere
