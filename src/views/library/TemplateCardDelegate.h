#pragma once

#include "models/library/CraftTemplateClassification.h"
#include "views/RowDelegate.h"

#include <QSize>

namespace tallowmere {

// The tile colour and symbol of a library category.
struct CategoryLook {
    QColor color;
    QString symbol;
};
CategoryLook categoryLook(CraftTemplateCategory category);

// Draws one master as a card of the library grid: the tile with its number and category symbol, the
// title in at most two lines with the favourite star, the category, two badges, time, material and
// price, and the "Open Template" button. The star and the button are hit-tested here.
class TemplateCardDelegate : public RowDelegate {
    Q_OBJECT
public:
    static constexpr int leastCardWidth = 210;
    static constexpr int cardSpacing = 12;

    explicit TemplateCardDelegate(QObject* parent = nullptr);

    // The grid cell each card takes: its width follows the view, its height the fonts.
    void setCellWidth(int width) { m_cellWidth = width; }
    static int cellHeight();
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the star and the button are on the card drawn in `cell`.
    static QRect starRect(const QRect& cell);
    static QRect openButtonRect(const QRect& cell);

signals:
    void openRequested(const QModelIndex& index);
    void favoriteRequested(const QModelIndex& index);

private:
    bool paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const override;
    void paintRow(QPainter* painter, const Row& row) const override;

    int m_cellWidth = leastCardWidth + cardSpacing;
};

} // namespace tallowmere
