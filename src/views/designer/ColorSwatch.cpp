/*
 * Turns an element's colour text into a screen colour, falling back to the application palette's
 * text colour, and paints that colour as a rounded sample that reads its colour text again on
 * every paint.
 */
#include "views/designer/ColorSwatch.h"

#include "services/DesignColors.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace tallowmere {

QColor designerColor(const QString& colorText) {
    return designColor(colorText, QApplication::palette().color(QPalette::WindowText));
}

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {
    setFixedSize(44, 24);
}

void ColorSwatch::setColorText(const QString& colorText) {
    m_colorText = colorText;
    // Only schedules a repaint; the new colour is worked out when the paint runs.
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
}

} // namespace tallowmere
