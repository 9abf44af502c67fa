/*
 * Builds a card as one column: a row with the symbol in the tint, the value in a bold
 * FittingLabel, then the title in the secondary style. The card paints its own rounded panel under
 * these children.
 */
#include "views/shared/MetricCard.h"

#include "views/Symbols.h"
#include "views/shared/Labels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/Typography.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

constexpr int metricSymbolSize = 28;

} // namespace

MetricCard::MetricCard(const QString& title, const QString& value, const QString& systemImage,
                       const QColor& tint, QWidget* parent)
    : QFrame(parent), m_title(title) {
    // A long figure shrinks to fit before it is cut off, so the card does not widen its row.
    QFont valueFont = textStyleFont(TextStyle::title2);
    valueFont.setBold(true);
    m_value = new FittingLabel(value, valueFont, this);
    auto* titleLabel = plainLabel(title, TextStyle::callout, this);
    applySecondaryStyle(titleLabel);

    auto* symbolRow = new QHBoxLayout;
    symbolRow->addWidget(Symbols::label(systemImage, tint, metricSymbolSize, this));
    // The stretch keeps the symbol at the leading edge rather than centred.
    symbolRow->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addLayout(symbolRow);
    column->addWidget(m_value);
    column->addWidget(titleLabel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // A screen reader reads the card as one element.
    setFocusPolicy(Qt::NoFocus);
    // The value comes before the title, so the figure is heard first.
    setAccessibleName(value + QStringLiteral(", ") + title);
}

void MetricCard::paintEvent(QPaintEvent*) {
    // Only the panel is painted here; the labels paint themselves over it.
    paintPanelBackground(this);
}

} // namespace tallowmere
