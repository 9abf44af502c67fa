/*
 * A padded frame whose vertical column holds its content, painted with the shared panel
 * background, plus a helper that empties layouts, nested ones included, so cards can be rebuilt.
 */
#include "views/library/LibraryCard.h"

#include "views/shared/PageLayout.h"

#include <QVBoxLayout>

namespace tallowmere {

LibraryCard::LibraryCard(int padding, int spacing, QWidget* parent) : QFrame(parent) {
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(spacing);
}

void LibraryCard::paintEvent(QPaintEvent*) {
    paintPanelBackground(this);
}

void clearLibraryLayout(QLayout* layout) {
    // takeAt(0) is repeated until it returns null. Nested layouts are emptied before their item is
    // deleted.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->layout())
            clearLibraryLayout(item->layout());
        if (QWidget* widget = item->widget()) {
            // Later: the widget may be the button whose press led here.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace tallowmere
