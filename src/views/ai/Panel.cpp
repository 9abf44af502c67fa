/*
 * Paints the panel only through paintPanelBackground, in place of QFrame's own frame drawing.
 */
#include "views/ai/Panel.h"

#include "views/shared/PageLayout.h"

namespace tallowmere {

void Panel::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    paintPanelBackground(this);
}

} // namespace tallowmere
