#pragma once

#include "views/RowDelegate.h"

#include <QString>

#include <optional>
#include <vector>

namespace tallowmere {

// A button drawn at the foot of a card: a push button, or a check box when it has a state.
struct CardAction {
    QString label;
    QString symbol;
    std::optional<bool> checked;
};

// Draws a card on a softly tinted rounded panel, its content from paintCard() and a row of actions
// at its foot, which the CardGridView showing it makes clickable. Cards of one grid are all one height.
class CardDelegate : public RowDelegate {
    Q_OBJECT
public:
    static constexpr int padding = 14;
    static constexpr int actionSpacing = 8;

    using RowDelegate::RowDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the actions of a card in `card` are drawn, in the order actions() gives them.
    std::vector<QRect> actionRects(const QRect& card, const QModelIndex& index, const QWidget* widget) const;

protected:
    // The card's content above its actions, drawn in `content`.
    virtual void paintCard(QPainter* painter, const Row& row, const QRect& content) const = 0;
    // The height of the content above the actions.
    virtual int contentHeight() const = 0;
    virtual std::vector<CardAction> actions(const QModelIndex& index) const;

private:
    bool paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const override;
    void paintRow(QPainter* painter, const Row& row) const final;
    QSize actionSize(const CardAction& action, const QWidget* widget) const;
};

// The card's width: the grid's column width, or the view's width outside a grid.
int cardWidth(const QStyleOptionViewItem& option);

} // namespace tallowmere
