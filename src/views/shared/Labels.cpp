#include "views/shared/Labels.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

namespace tallowmere {

namespace {

constexpr qreal leastValueScale = 0.75;

} // namespace

FittingLabel::FittingLabel(const QString& text, const QFont& font, QWidget* parent)
    : QWidget(parent), m_text(text), m_font(font) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

qreal FittingLabel::fittedPointSize() const {
    const qreal fullSize = m_font.pointSizeF();
    const qreal fullWidth = QFontMetricsF(m_font).horizontalAdvance(m_text);
    if (fullWidth <= width() || fullWidth <= 0)
        return fullSize;
    return std::max(fullSize * width() / fullWidth, fullSize * leastValueScale);
}

QSize FittingLabel::sizeHint() const {
    const QFontMetrics metrics(m_font);
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

QSize FittingLabel::minimumSizeHint() const {
    return {0, QFontMetrics(m_font).height()};
}

void FittingLabel::paintEvent(QPaintEvent*) {
    QFont font = m_font;
    font.setPointSizeF(fittedPointSize());
    QPainter painter(this);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const QString shown = QFontMetrics(font).elidedText(m_text, Qt::ElideRight, width());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

ElidedLabel::ElidedLabel(const QString& text, TextStyle style, QWidget* parent)
    : QWidget(parent), m_text(text) {
    setFont(textStyleFont(style));
    setToolTip(text);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    m_text = text;
    setToolTip(text);
    setAccessibleName(text);
    updateGeometry();
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

QSize ElidedLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {std::min(sizeHint().width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…"))),
            fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), int(m_alignment) | Qt::TextSingleLine,
                     fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
}

InfoRow::InfoRow(const QString& label, const QString& value, QWidget* parent) : QWidget(parent) {
    m_label = plainLabel(label, TextStyle::callout, this);
    applySecondaryStyle(m_label);
    m_value = new ElidedLabel(value, TextStyle::callout, this);
    QFont valueFont = m_value->font();
    valueFont.setWeight(QFont::Medium);
    m_value->setFont(valueFont);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_label);
    // The value takes the rest of the row and keeps to its trailing edge.
    row->addWidget(m_value, 1);
}

QString InfoRow::label() const {
    return m_label->text();
}

QString InfoRow::value() const {
    return m_value->text();
}

void InfoRow::setValue(const QString& value) {
    m_value->setText(value);
}

} // namespace tallowmere
