/*
 * Lays out and paints one library master per row of a list. sizeHint and paintRow both work out
 * the title's wrap width from the same row width, so the height that is measured matches the text
 * that is drawn. From left to right a row holds the display number, the wrapped title above a
 * category line, the material cost and retail price columns, and the potential badge at the right
 * edge. The money columns and the badge are placed from the right, and the title gets what is left
 * over. Both methods cast the index's model to TemplateMasterListModel, so the delegate must only
 * be set on views that show that model.
 */
#include "views/library/TemplateRowDelegate.h"

#include "models/library/CraftTemplate.h"
#include "models/library/TemplateLibraryRecords.h"
#include "viewmodels/library/TemplateDetailTexts.h"
#include "views/BadgeDelegate.h"
#include "views/library/TemplateMasterListModel.h"
#include "views/shared/Typography.h"

#include <QAbstractItemView>
#include <QPainter>

namespace tallowmere {

namespace {

// All four are pixels: margin insets each side of the row, verticalPadding insets its top and
// bottom, and gap separates each pair of neighbouring columns.
constexpr int margin = 8;
constexpr int verticalPadding = 5;
constexpr int gap = 12;
constexpr int numberWidth = 44;

// The widths of the money columns and the badge, from the widest texts they hold.
int moneyWidth() {
    return QFontMetrics(textStyleFont(TextStyle::body)).horizontalAdvance(QStringLiteral("$0,000.00"));
}

int badgeWidth() {
    return badgeCapsuleSize(QStringLiteral("Concept")).width();
}

// Takes from the row two margins, the number column, four gaps (number–title, title–cost,
// cost–price, price–badge), two money columns and the badge. For example, a 600 px row with 70 px
// money columns and an 80 px badge gives 600 − 16 − 44 − 48 − 140 − 80 = 272. A 300 px row would
// go negative and gets the floor of 60.
int titleWidth(int rowWidth) {
    return std::max(60, rowWidth - 2 * margin - numberWidth - 4 * gap - 2 * moneyWidth() - badgeWidth());
}

// The 100000 px height leaves room for any wrap, so the bounding rect reports the title's full
// wrapped height instead of a clipped one.
int titleHeight(const QString& title, int width) {
    return QFontMetrics(textStyleFont(TextStyle::headline))
        .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, title)
        .height();
}

} // namespace

// Rows take the whole width of the list, so a long title wraps at the list's edge; the size and the
// drawing measure the same width.
int rowWidth(const QStyleOptionViewItem& option) {
    // Outside an item view, this falls back to the option's rect, but never narrower than 600.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view ? view->viewport()->width() : std::max(option.rect.width(), 600);
}

// Height is the padding above and below plus the taller of the text block and a badge capsule. The
// text block is the wrapped title, a 4 px gap and one body line. "M" serves only to measure the
// capsule's height.
QSize TemplateRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = static_cast<const TemplateMasterListModel*>(index.model());
    const int width = rowWidth(option);
    const int text = titleHeight(model->masterAt(index.row())->title, titleWidth(width)) + 4 +
                     QFontMetrics(textStyleFont(TextStyle::body)).height();
    return {width, 2 * verticalPadding + std::max(text, badgeCapsuleSize(QStringLiteral("M")).height())};
}

void TemplateRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    const auto* model = static_cast<const TemplateMasterListModel*>(row.index.model());
    const TemplateMasterRecord& master = *model->masterAt(row.index.row());
    const CraftTemplate* detailed = model->detailAt(row.index.row());
    const QRect content = row.option.rect.adjusted(margin, verticalPadding, -margin, -verticalPadding);

    drawElidedText(painter, QRect(content.left(), content.top(), numberWidth, content.height()),
                   master.displayNumber(), textStyleFont(TextStyle::headline), row.primary);

    const int textLeft = content.left() + numberWidth + gap;
    // Measured from rowWidth rather than from content, so the wrap width equals the one sizeHint
    // used.
    const int width = titleWidth(rowWidth(row.option));
    const int height = titleHeight(master.title, width);
    const int lineHeight = QFontMetrics(textStyleFont(TextStyle::body)).height();
    // Centres the title, the 4 px gap and the category line as one block within the content. It
    // uses the same gap as sizeHint.
    const int textTop = content.center().y() - (height + 4 + lineHeight) / 2;
    painter->setFont(textStyleFont(TextStyle::headline));
    painter->setPen(row.primary);
    painter->drawText(QRect(textLeft, textTop, width, height),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, master.title);
    drawElidedText(painter, QRect(textLeft, textTop + height + 4, width, lineHeight),
                   TemplateDetailTexts::categoryLine(master), textStyleFont(TextStyle::body), row.secondary);

    const QString potential = TemplateDetailTexts::potentialBadge(detailed);
    const QSize badge = badgeCapsuleSize(potential);
    // Starts the badge at the fixed badge column, not at this badge's own width, so shorter badges
    // stay left-aligned and the money columns never move.
    const int badgeLeft = content.right() - badgeWidth();
    // On a selected row, fills the capsule's shape with the base colour first, so the capsule is
    // painted over the base colour instead of the selection highlight.
    if (row.selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(row.option.palette.color(QPalette::Base));
        painter->drawRoundedRect(
            QRectF(QPointF(badgeLeft, content.center().y() - badge.height() / 2.0), badge),
            badge.height() / 2.0, badge.height() / 2.0);
    }
    paintBadgeCapsule(painter, QRectF(QPointF(badgeLeft, content.center().y() - badge.height() / 2.0), badge),
                      potential, namedColor(NamedColor::purple));
    // Steps leftward from the badge, one gap and one money column at a time.
    const int priceLeft = badgeLeft - gap - moneyWidth();
    const int costLeft = priceLeft - gap - moneyWidth();
    const QFont body = textStyleFont(TextStyle::body);
    // Cost and price take the full content height and are right-aligned and vertically centred, so
    // they line up with the number column.
    drawElidedText(painter, QRect(costLeft, content.top(), moneyWidth(), content.height()),
                   TemplateDetailTexts::materialText(detailed), body, row.primary,
                   Qt::AlignRight | Qt::AlignVCenter);
    drawElidedText(painter, QRect(priceLeft, content.top(), moneyWidth(), content.height()),
                   TemplateDetailTexts::priceText(detailed), body, row.primary,
                   Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace tallowmere
