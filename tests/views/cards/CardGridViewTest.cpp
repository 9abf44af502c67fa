#include "views/cards/CardGridView.h"

#include "views/MousePressing.h"
#include "views/cards/CardDelegate.h"

#include <gtest/gtest.h>

#include <QStringListModel>
#include <QTest>

namespace tallowmere {
namespace {

// Cards with one action each and nothing else drawn.
class OneActionCards : public CardDelegate {
public:
    using CardDelegate::CardDelegate;

protected:
    void paintCard(QPainter*, const Row&, const QRect&) const override {}
    int contentHeight() const override { return 20; }
    std::vector<CardAction> actions(const QModelIndex&) const override { return {{"Use", "plus", {}}}; }
};

// A card whose model names no card at the identity role still has its action clicked, on the card the
// button went down on.
TEST(CardGridViewTest, ACardsActionActsWhereTheModelGivesNoIdentity) {
    QStringListModel cards({"first", "second", "third"});
    CardGridView grid(200, 10);
    grid.setModel(&cards);
    grid.setItemDelegate(new OneActionCards(&grid));
    grid.resize(220, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QStringList clicked;
    QObject::connect(&grid, &CardGridView::actionClicked, &grid,
                     [&clicked](const QModelIndex& card, int) { clicked << card.data().toString(); });

    const QModelIndex second = cards.index(1);
    const QRect use = static_cast<OneActionCards*>(grid.itemDelegate())
                          ->actionRects(grid.visualRect(second), second, &grid)
                          .front();
    testing::clickAsAMouseDoes(grid.viewport(), use.center());
    EXPECT_EQ(clicked, QStringList{"second"});
}

} // namespace
} // namespace tallowmere
