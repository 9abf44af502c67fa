/*
 * Draws each opportunity as a card and sizes the card to fit. sizeHint and paintRow stack the same
 * parts: padding, a header as tall as the larger of the headline line and the score badge,
 * spacing, the wrapped pitch, then spacing plus one font line per label/value pair, then padding.
 * The two must stay in step, or the painted content spills out of the card or leaves a gap.
 * paintBackground only paints the card and returns false.
 */
#include "views/planning/OpportunityCardDelegate.h"

#include "views/BadgeDelegate.h"
#include "views/planning/CardPainting.h"
#include "views/planning/OpportunityListModel.h"
#include "views/shared/Typography.h"

#include <QPainter>

#include <algorithm>

namespace tallowmere {

namespace {

constexpr int padding = 14;
constexpr int spacing = 8;

QRect textBounds(const QFont& font, int width, const QString& text) {
    // The width is at least 1, and the huge height leaves the width as the only limit on wrapping.
    return QFontMetrics(font).boundingRect(QRect(0, 0, std::max(1, width), 100000), Qt::TextWordWrap, text);
}

int headerHeight(const QModelIndex& index) {
    const QFont headline = textStyleFont(TextStyle::headline);
    const QSize badge = badgeCapsuleSize(index.data(OpportunityListModel::scoreRole).toString());
    return std::max(QFontMetrics(headline).height(), badge.height());
}

} // namespace

QSize OpportunityCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int inner = option.rect.width() - 2 * padding;
    const int pitch =
        textBounds(option.font, inner, index.data(OpportunityListModel::problemSolvedRole).toString())
            .height();
    // Counts pairs, not strings: the model's ten strings give five lines. With an odd count,
    // integer division drops the trailing label, as paintRow's loop does.
    const int figures =
        static_cast<int>(index.data(OpportunityListModel::figuresRole).toStringList().size() / 2);
    const int line = QFontMetrics(option.font).height();
    // Example: padding 14, header 22, spacing 8, pitch 34 and five pairs at a 16-px line give 28 +
    // 22 + 8 + 34 + 5 × (8 + 16) = 212.
    return {option.rect.width(),
            2 * padding + headerHeight(index) + spacing + pitch + figures * (spacing + line)};
}

bool OpportunityCardDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintCard(painter, option.rect, option.palette);
    painter->restore();
    return false;
}

void OpportunityCardDelegate::paintRow(QPainter* painter, const Row& row) const {
    const QRect inner = row.option.rect.adjusted(padding, padding, -padding, -padding);
    const QString score = row.index.data(OpportunityListModel::scoreRole).toString();
    const QSize badge = badgeCapsuleSize(score);
    const int header = headerHeight(row.index);
    paintBadgeCapsule(painter,
                      QRectF(inner.right() + 1 - badge.width(), inner.top() + (header - badge.height()) / 2.0,
                             badge.width(), badge.height()),
                      score, namedColor(NamedColor::green));
    // The title is narrowed by the badge and a gap, so it elides before it reaches the badge.
    drawElidedText(painter, QRect(inner.left(), inner.top(), inner.width() - badge.width() - spacing, header),
                   row.index.data().toString(), textStyleFont(TextStyle::headline), row.primary);

    int top = inner.top() + header + spacing;
    const QString pitch = row.index.data(OpportunityListModel::problemSolvedRole).toString();
    // Measured with the same font and width as in sizeHint, so the pitch takes the height that was
    // reserved for it.
    const int pitchHeight = textBounds(row.option.font, inner.width(), pitch).height();
    painter->setFont(row.option.font);
    painter->setPen(row.secondary);
    painter->drawText(QRect(inner.left(), top, inner.width(), pitchHeight), Qt::TextWordWrap, pitch);
    top += pitchHeight;

    const QStringList figures = row.index.data(OpportunityListModel::figuresRole).toStringList();
    const int line = QFontMetrics(row.option.font).height();
    for (qsizetype i = 0; i + 1 < figures.size(); i += 2) {
        top += spacing;
        const QRect rowRect(inner.left(), top, inner.width(), line);
        // The value's rect starts after the label's full width plus a gap and is right-aligned. A
        // long value therefore elides instead of running over the label.
        const int labelWidth = QFontMetrics(row.option.font).horizontalAdvance(figures[i]);
        drawElidedText(painter, rowRect, figures[i], row.option.font, row.secondary);
        drawElidedText(painter, rowRect.adjusted(labelWidth + spacing, 0, 0, 0), figures[i + 1],
                       row.option.font, row.primary, Qt::AlignRight | Qt::AlignVCenter);
        top += line;
    }
}

} // namespace tallowmere
