/*
 * Paints each template master as a card: paintBackground draws the frame and paintRow the tile,
 * title, star, category, badges, three info rows and an Open button. All vertical positions come
 * from cardLines, measured from the cell rectangle, so painting, cellHeight and the hit rectangles
 * (starRect, openButtonRect) always agree. editorEvent tests left-button releases against those
 * same rectangles and emits favoriteRequested or openRequested. Data come from
 * TemplateMasterListModel through masterAt, detailAt and shownRole.
 */
#include "views/library/TemplateCardDelegate.h"

#include "core/Enumeration.h"
#include "models/library/CraftTemplate.h"
#include "models/library/TemplateLibraryRecords.h"
#include "viewmodels/library/TemplateDetailTexts.h"
#include "views/BadgeDelegate.h"
#include "views/Symbols.h"
#include "views/library/TemplateMasterListModel.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace tallowmere {

namespace {

// Pixel sizes: padding inside the card, the gap between lines, the tile's height and the star's
// square side.
constexpr int padding = 14;
constexpr int spacing = 10;
constexpr int tileHeight = 96;
constexpr int starSize = 20;

int lineHeight(TextStyle style) {
    return QFontMetrics(textStyleFont(style)).height();
}

// A body-text line plus 14 px for the button's frame.
int buttonHeight() {
    return lineHeight(TextStyle::body) + 14;
}

// Measured from a one-letter sample capsule, so the reserved line does not depend on the actual
// badge texts.
int badgeHeight() {
    return badgeCapsuleSize(QStringLiteral("M")).height();
}

QRect cardRect(const QRect& cell) {
    // Half the spacing on every side leaves a full cardSpacing between neighbouring cards.
    const int inset = TemplateCardDelegate::cardSpacing / 2;
    return cell.adjusted(inset, inset, -inset, -inset);
}

// The tops of the card's lines, from the tile down.
struct CardLines {
    QRect content;
    int tile, title, category, badges, rows, button;
};

// Example with a headline height of 20, callout 16 and badge 22, where T is the content top: title
// is T+106, category T+156, badges T+182, rows T+214, and button 214+48+30 = T+292. That last step
// covers three callout lines, two inner gaps and one gap before the button.
CardLines cardLines(const QRect& cell) {
    CardLines lines;
    lines.content = cardRect(cell).adjusted(padding, padding, -padding, -padding);
    lines.tile = lines.content.top();
    lines.title = lines.tile + tileHeight + spacing;
    lines.category = lines.title + 2 * lineHeight(TextStyle::headline) + spacing;
    lines.badges = lines.category + lineHeight(TextStyle::callout) + spacing;
    lines.rows = lines.badges + badgeHeight() + spacing;
    lines.button = lines.rows + 3 * lineHeight(TextStyle::callout) + 2 * spacing + spacing;
    return lines;
}

void drawInfoRow(QPainter* painter, const QRect& rect, const QString& label, const QString& value,
                 const QColor& labelColor, const QColor& valueColor) {
    QFont font = textStyleFont(TextStyle::callout);
    const QFontMetrics metrics(font);
    // The value gets the row width minus the label (capped at half the row) and an 8 px gap, and
    // is elided on the right.
    const int labelWidth = std::min(metrics.horizontalAdvance(label), rect.width() / 2);
    painter->setFont(font);
    painter->setPen(labelColor);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    font.setWeight(QFont::Medium);
    painter->setFont(font);
    painter->setPen(valueColor);
    const int valueWidth = rect.width() - labelWidth - 8;
    painter->drawText(rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                      QFontMetrics(font).elidedText(shownText(value), Qt::ElideRight, valueWidth));
}

} // namespace

// Each category maps to a colour and a symbol name. Several categories share the sparkles symbol.
CategoryLook categoryLook(CraftTemplateCategory category) {
    switch (category) {
    case CraftTemplateCategory::homeDecor:
        return {namedColor(NamedColor::green), QStringLiteral("sparkles")};
    case CraftTemplateCategory::holidaysSeasonal:
        return {namedColor(NamedColor::red), QStringLiteral("sparkles")};
    case CraftTemplateCategory::weddingsEvents:
        return {namedColor(NamedColor::pink), QStringLiteral("heart")};
    case CraftTemplateCategory::personalizedGifts:
        return {namedColor(NamedColor::pink), QStringLiteral("sparkles")};
    case CraftTemplateCategory::apparelWearables:
        return {namedColor(NamedColor::blue), QStringLiteral("tshirt")};
    case CraftTemplateCategory::kidsBabies:
        return {namedColor(NamedColor::mint), QStringLiteral("sparkles")};
    case CraftTemplateCategory::smallBusinessProducts:
        return {namedColor(NamedColor::indigo), QStringLiteral("storefront")};
    case CraftTemplateCategory::partiesCelebrations:
        return {namedColor(NamedColor::red), QStringLiteral("sparkles")};
    case CraftTemplateCategory::organizationLabels:
        return {namedColor(NamedColor::green), QStringLiteral("tag")};
    case CraftTemplateCategory::specialtyCrafts:
        return {namedColor(NamedColor::orange), QStringLiteral("sparkles")};
    }
    // Reached only for a value that matches none of the cases.
    return {namedColor(NamedColor::orange), QStringLiteral("sparkles")};
}

TemplateCardDelegate::TemplateCardDelegate(QObject* parent) : RowDelegate(parent) {}

// Only the top of the dummy rectangle matters, because cardLines offsets lines from it, so height
// never depends on width. The sum is the button top (which already includes the top inset and
// padding), plus the button height, the bottom padding and the bottom inset.
int TemplateCardDelegate::cellHeight() {
    return cardLines(QRect(0, 0, 100, 100)).button + buttonHeight() + padding + cardSpacing / 2;
}

QSize TemplateCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // Width is m_cellWidth as the delegate holds it, and height is the fixed card height.
    return {m_cellWidth, cellHeight()};
}

QRect TemplateCardDelegate::starRect(const QRect& cell) {
    const CardLines lines = cardLines(cell);
    // QRect::right() is left + width - 1, so the +1 makes the star's right edge meet the content's
    // right edge. Its top lines up with the title.
    return {lines.content.right() - starSize + 1, lines.title, starSize, starSize};
}

QRect TemplateCardDelegate::openButtonRect(const QRect& cell) {
    const CardLines lines = cardLines(cell);
    return {lines.content.left(), lines.button, lines.content.width(), buttonHeight()};
}

bool TemplateCardDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    const bool shown = index.data(TemplateMasterListModel::shownRole).toBool();
    const QPalette& palette = option.palette;
    QColor accent = palette.color(QPalette::Highlight);
    QColor fill = palette.color(QPalette::Base);
    // A card marked by shownRole gets a 12% highlight tint and a 2 px highlight border. Others get
    // the base fill and a 1 px Mid border at 35% opacity.
    if (shown) {
        QColor tint = accent;
        tint.setAlphaF(0.12);
        fill = tint;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Inset by 1 px so that half of a 2 px pen stays inside the card rectangle.
    const QRectF card = QRectF(cardRect(option.rect)).adjusted(1, 1, -1, -1);
    painter->setBrush(fill);
    QColor border = shown ? accent : palette.color(QPalette::Mid);
    if (!shown)
        border.setAlphaF(0.35);
    painter->setPen(QPen(border, shown ? 2 : 1));
    painter->drawRoundedRect(card, 8, 8);
    // The focus cue is a dotted outline 3 px inside the border.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(accent, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(card.adjusted(3, 3, -3, -3), 6, 6);
    }
    painter->restore();
    return false;
}

void TemplateCardDelegate::paintRow(QPainter* painter, const Row& row) const {
    const auto* model = static_cast<const TemplateMasterListModel*>(row.index.model());
    const TemplateMasterRecord& master = *model->masterAt(row.index.row());
    const CraftTemplate* detailed = model->detailAt(row.index.row());
    const CategoryLook look = categoryLook(master.category());
    const CardLines lines = cardLines(row.option.rect);
    const QRect& content = lines.content;

    // The tile: the number over the category's symbol, in the category's colour.
    QColor tileFill = look.color;
    tileFill.setAlphaF(0.22);
    painter->setPen(Qt::NoPen);
    painter->setBrush(tileFill);
    const QRect tile(content.left(), lines.tile, content.width(), tileHeight);
    painter->drawRoundedRect(QRectF(tile), 6, 6);
    QFont numberFont = textStyleFont(TextStyle::title2);
    numberFont.setBold(true);
    const int numberHeight = QFontMetrics(numberFont).height();
    const int symbolSize = QFontMetrics(textStyleFont(TextStyle::title2)).height();
    // Centres the block of number, 4 px gap and symbol in the tile. For example, a number height
    // of 30 and symbol size of 26 make a 60 px block, so the stack starts 30 px above the tile's
    // centre.
    const int stackTop = tile.center().y() - (numberHeight + 4 + symbolSize) / 2;
    painter->setFont(numberFont);
    painter->setPen(look.color);
    painter->drawText(QRect(tile.left(), stackTop, tile.width(), numberHeight), Qt::AlignCenter,
                      master.displayNumber());
    Symbols::icon(look.symbol, look.color)
        .paint(painter, QRect(tile.center().x() - symbolSize / 2, stackTop + numberHeight + 4, symbolSize,
                              symbolSize));

    // The title in at most two lines, beside the star.
    const QRect star = starRect(row.option.rect);
    const QFont headline = textStyleFont(TextStyle::headline);
    // Leaves a 6 px gap between the title and the star.
    const int titleWidth = star.left() - content.left() - 6;
    painter->setFont(headline);
    painter->setPen(row.primary);
    painter->drawText(QRect(content.left(), lines.title, titleWidth, 2 * lineHeight(TextStyle::headline)),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      textInTwoLines(master.title, headline, titleWidth));
    const bool favorite = master.isFavorite;
    Symbols::icon(favorite ? QStringLiteral("star.fill") : QStringLiteral("star"),
                  favorite ? namedColor(NamedColor::yellow) : row.secondary)
        .paint(painter, star.adjusted(2, 2, -2, -2));

    drawElidedText(painter,
                   QRect(content.left(), lines.category, content.width(), lineHeight(TextStyle::callout)),
                   rawValue(master.category()), textStyleFont(TextStyle::callout), row.secondary);

    const auto [first, second] = TemplateDetailTexts::cardBadges(detailed);
    const QSize firstSize = badgeCapsuleSize(first);
    const QSize secondSize = badgeCapsuleSize(second);
    // The second badge starts 6 px after the first one's width.
    paintBadgeCapsule(painter, QRectF(QPointF(content.left(), lines.badges), firstSize), first,
                      namedColor(NamedColor::blue));
    paintBadgeCapsule(painter,
                      QRectF(QPointF(content.left() + firstSize.width() + 6, lines.badges), secondSize),
                      second, namedColor(NamedColor::purple));

    const QString rows[3][2] = {{tr("Time"), TemplateDetailTexts::timeText(detailed)},
                                {tr("Material"), TemplateDetailTexts::materialText(detailed)},
                                {tr("Price"), TemplateDetailTexts::priceText(detailed)}};
    const int rowHeight = lineHeight(TextStyle::callout);
    // Rows step by one callout line plus spacing. This matches the three lines and two gaps
    // reserved in cardLines.
    for (int i = 0; i < 3; ++i)
        drawInfoRow(painter,
                    QRect(content.left(), lines.rows + i * (rowHeight + spacing), content.width(), rowHeight),
                    rows[i][0], rows[i][1], row.secondary, row.primary);

    // The button is only painted, not a widget. Its fixed Enabled and Raised state means it never
    // shows as pressed, and clicks reach it through editorEvent using the same openButtonRect.
    QStyleOptionButton button;
    button.rect = openButtonRect(row.option.rect);
    button.text = tr("Open Template");
    button.icon = Symbols::icon(QStringLiteral("arrow.right.circle"));
    button.iconSize = QSize(16, 16);
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.palette = row.option.palette;
    button.fontMetrics = QFontMetrics(textStyleFont(TextStyle::body));
    const QWidget* widget = row.option.widget;
    // Uses the view's style when the option carries a widget, else the application style.
    QStyle* style = widget ? widget->style() : QApplication::style();
    painter->setFont(textStyleFont(TextStyle::body));
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

bool TemplateCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                       const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Only left-button releases are handled. The star is tested first, and a match consumes the
    // event by returning true.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton && starRect(option.rect).contains(at)) {
            emit favoriteRequested(index);
            return true;
        }
        if (mouse->button() == Qt::LeftButton && openButtonRect(option.rect).contains(at)) {
            emit openRequested(index);
            return true;
        }
    }
    // Every other event, including other buttons and presses, goes to
    // QStyledItemDelegate::editorEvent.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace tallowmere
