/*
 * Fills the page, inside 24-pixel margins, with an empty-state view titled by the section's raw
 * value and its system image; stretch 1 lets it take all the height.
 */
#include "views/PlaceholderScreen.h"

#include "views/shared/EmptyStateView.h"

#include <QVBoxLayout>

namespace tallowmere {

PlaceholderScreen::PlaceholderScreen(AppSection section, QWidget* parent)
    : QWidget(parent), m_section(section) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(new EmptyStateView(rawValue(section),
                                         QStringLiteral("This section is not available yet."),
                                         systemImage(section), this),
                      1);
}

} // namespace tallowmere
