/*
 * Builds the training page: a header whose badge text comes from the topic list, then a card grid
 * of tiles drawn by HelpTileDelegate over a string-list model of the topics. A stretch below the
 * grid keeps it at the top of the page.
 */
#include "views/planning/HelpTrainingView.h"

#include "views/planning/CardGrid.h"
#include "views/planning/HelpTileDelegate.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"

#include <QStringListModel>
#include <QVBoxLayout>

namespace tallowmere {

HelpTrainingView::HelpTrainingView(const QStringList& tutorials, QWidget* parent) : QWidget(parent) {
    QVBoxLayout* page = scrollingPageLayout(this);
    page->addWidget(
        new PageHeader(QStringLiteral("Help and Training"),
                       QStringLiteral("Built-in training topics for operating and growing a craft business."),
                       new StatusBadge(guidesBadgeText(tutorials), namedColor(NamedColor::blue))));
    // The grid is the parent of both the delegate and the model, so they are destroyed with it.
    m_tiles = new CardGrid(260, 12);
    m_tiles->setItemDelegate(new HelpTileDelegate(m_tiles));
    m_tiles->setModel(new QStringListModel(tutorials, m_tiles));
    page->addWidget(m_tiles);
    page->addStretch(1);
}

} // namespace tallowmere
