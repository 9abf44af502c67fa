/*
 * Draws each training topic as a card tile with a symbol and a wrapped title. sizeHint measures
 * the title at the same width that paintRow later draws it in, so the tile height fits the painted
 * text. paintBackground paints the card under the row and returns false. paintRow puts a square
 * symbol, one font line on each side, at the top left of the padded area and the title beside it.
 */
#include "views/planning/HelpTileDelegate.h"

#include "views/Symbols.h"
#include "views/planning/CardPainting.h"

#include <QPainter>

#include <algorithm>

namespace tallowmere {

namespace {

constexpr int padding = 14;
constexpr int symbolGap = 8;

int textWidth(const QStyleOptionViewItem& option) {
    // Gives the title width left after both paddings, the symbol square (one font height) and the
    // gap. For example, a 300-px tile with a 16-px font line gives 300 − 28 − 16 − 8 = 248. The
    // result is at least 1, so the wrap measure never gets a zero or negative width.
    return std::max(1, option.rect.width() - 2 * padding - QFontMetrics(option.font).height() - symbolGap);
}

} // namespace

QSize HelpTileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QFontMetrics metrics(option.font);
    // The very tall bound leaves the width as the only limit on wrapping.
    const QRect text = metrics.boundingRect(QRect(0, 0, textWidth(option), 100000), Qt::TextWordWrap,
                                            index.data().toString());
    // The height is at least one font line, so the symbol still fits when the title is empty or
    // very short.
    return {option.rect.width(), 2 * padding + std::max(metrics.height(), text.height())};
}

bool HelpTileDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex&) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintCard(painter, option.rect, option.palette);
    painter->restore();
    return false;
}

void HelpTileDelegate::paintRow(QPainter* painter, const Row& row) const {
    const QRect inner = row.option.rect.adjusted(padding, padding, -padding, -padding);
    const int symbol = QFontMetrics(row.option.font).height();
    Symbols::icon(QStringLiteral("play.circle"), row.option.palette.color(QPalette::Highlight))
        .paint(painter, QRect(inner.left(), inner.top(), symbol, symbol));
    painter->setFont(row.option.font);
    painter->setPen(row.primary);
    painter->drawText(
        QRect(inner.left() + symbol + symbolGap, inner.top(), textWidth(row.option), inner.height()),
        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, row.index.data().toString());
}

} // namespace tallowmere
