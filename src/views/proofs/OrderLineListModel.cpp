/*
 * Supplies and draws an order's lines on its production sheet. The model turns each OrderLineItem
 * into a quantity-and-product text, a personalization text and a material-notes text, putting
 * fixed words in place of an empty one. The delegate reads those three roles through lineTexts
 * both to size a row and to paint it, so both go through the same texts, fonts and spacing.
 */
#include "views/proofs/OrderLineListModel.h"

#include "core/MoneyText.h"
#include "models/Order.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"
#include "views/shared/WrappedLines.h"

#include <QPainter>

#include <array>

namespace tallowmere {

namespace {

// verticalPadding goes above the first text and below the last; spacing is the gap between two
// texts.
constexpr int verticalPadding = 4;
constexpr int spacing = 5;

struct LineTexts {
    QString text;
    QFont font;
    bool secondary;
};

// Lists a row's texts in drawing order: the headline, then the personalization in body type, then
// the material notes in body type drawn in the secondary colour.
std::array<LineTexts, 3> lineTexts(const QModelIndex& index) {
    return {{{index.data().toString(), textStyleFont(TextStyle::headline), false},
             {index.data(OrderLineListModel::personalizationRole).toString(), textStyleFont(TextStyle::body),
              false},
             {index.data(OrderLineListModel::materialNotesRole).toString(), textStyleFont(TextStyle::body),
              true}}};
}

} // namespace

QVariant OrderLineListModel::data(const QModelIndex& index, int role) const {
    const OrderLineItem* line = recordAt(index.row());
    if (!line) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return plainNumberText(line->quantity) + QStringLiteral("x ") + shownText(line->productNameSnapshot);
    case Qt::AccessibleTextRole:
        // Joins the three texts for accessibility, for example "2x Mug, No personalization
        // entered., No material notes."
        return QStringList{data(index, Qt::DisplayRole).toString(),
                           data(index, personalizationRole).toString(),
                           data(index, materialNotesRole).toString()}
            .join(QStringLiteral(", "));
    case personalizationRole:
        return line->personalization.isEmpty() ? tr("No personalization entered.")
                                               : shownText(line->personalization);
    case materialNotesRole:
        return line->materialNotes.isEmpty() ? tr("No material notes.") : shownText(line->materialNotes);
    default:
        return RecordListModel::data(index, role);
    }
}

QSize OrderLineRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = rowWidth(option);
    int height = 2 * verticalPadding - spacing;
    for (const LineTexts& line : lineTexts(index)) {
        height += WrappedLines(line.text, line.font, width).height() + spacing;
    }
    // No width of its own: the list gives every row its full width.
    return {0, height};
}

void OrderLineRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    const QRect rect = row.option.rect;
    int top = rect.top() + verticalPadding;
    for (const LineTexts& line : lineTexts(row.index)) {
        // Draws each text at the running top, wrapped to the row's width. The notes get the
        // secondary pen. The top then moves down by the wrapped height plus the spacing, the same
        // steps sizeHint adds up.
        const WrappedLines text(line.text, line.font, rect.width());
        painter->setPen(line.secondary ? row.secondary : row.primary);
        text.draw(painter, QPoint(rect.left(), top));
        top += text.height() + spacing;
    }
}

} // namespace tallowmere
