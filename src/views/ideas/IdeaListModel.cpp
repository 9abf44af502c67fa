/*
 * Supplies the ideas list's row data and paints each row. IdeaListModel::data answers the custom
 * roles from the idea record. IdeaRowDelegate reads those roles back through the index to draw the
 * title with a right-aligned status badge, then the product and tag lines when they have text.
 * sizeHint adds up the same heights, so each row is as tall as what paintRow draws.
 */
#include "views/ideas/IdeaListModel.h"

#include "core/Enumeration.h"
#include "views/BadgeDelegate.h"
#include "views/shared/Typography.h"

#include <QPainter>

namespace tallowmere {

namespace {

// These are shared by paintRow and sizeHint, which must add the same steps so the painted lines
// fit the row's height.
constexpr int verticalInset = 6;
constexpr int horizontalInset = 8;
constexpr int lineSpacing = 6;

// The title line is as tall as the headline font or an empty badge capsule, whichever is taller,
// so a badge centred on it fits.
int titleLineHeight() {
    return std::max(QFontMetrics(textStyleFont(TextStyle::headline)).height(),
                    badgeCapsuleSize(QString()).height());
}

} // namespace

QColor ideaStatusColor(AIProjectStatus status) {
    switch (status) {
    case AIProjectStatus::idea:
        return namedColor(NamedColor::blue);
    case AIProjectStatus::needsDetails:
        return namedColor(NamedColor::orange);
    case AIProjectStatus::promptReady:
        return namedColor(NamedColor::green);
    case AIProjectStatus::conceptGenerated:
        return namedColor(NamedColor::purple);
    case AIProjectStatus::planned:
        return namedColor(NamedColor::teal);
    case AIProjectStatus::archived:
        return secondaryTextColor();
    }
    // A status outside the listed cases falls through to the secondary text colour, the same
    // colour archived gets.
    return secondaryTextColor();
}

QVariant IdeaListModel::data(const QModelIndex& index, int role) const {
    const AIProjectIdea* idea = recordAt(index.row());
    if (!idea) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return idea->title;
    case statusRole:
        return rawValue(idea->status());
    case statusColorRole:
        return ideaStatusColor(idea->status());
    case productRole:
        return idea->productContext;
    case tagsRole:
        // Example: tags a and b give "a  b". No tags give an empty string, which leaves the tags
        // line out of both painting and height.
        return idea->tags().join(QStringLiteral("  "));
    default:
        // Any other role is left to RecordListModel::data.
        return RecordListModel::data(index, role);
    }
}

void IdeaRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    const QRect area =
        row.option.rect.adjusted(horizontalInset, verticalInset, -horizontalInset, -verticalInset);
    const QModelIndex& index = row.index;
    const int titleHeight = titleLineHeight();
    const QString status = index.data(IdeaListModel::statusRole).toString();
    const QSize badge = badgeCapsuleSize(status);
    // The capsule sits flush with the right edge and is centred on the title line. With a title
    // height of 22 and a badge height of 18, its top is 2 below the area's top.
    const QRect capsule(area.right() - badge.width() + 1, area.top() + (titleHeight - badge.height()) / 2,
                        badge.width(), badge.height());
    // A selected row paints the badge in the row's primary colour instead of the status colour.
    paintBadgeCapsule(painter, capsule, status,
                      row.selected ? row.primary
                                   : index.data(IdeaListModel::statusColorRole).value<QColor>());
    // The title gets the width left of the capsule, minus an 8-pixel gap, and is elided past that
    // width.
    drawElidedText(painter, QRect(area.left(), area.top(), capsule.left() - 8 - area.left(), titleHeight),
                   index.data(Qt::DisplayRole).toString(), textStyleFont(TextStyle::headline), row.primary);
    int top = area.top() + titleHeight + lineSpacing;
    // Each further line is drawn only when its text is non-empty, and it moves top down by its
    // font height plus lineSpacing. A missing product therefore leaves no gap above the tags.
    const auto secondLine = [&](const QString& text, TextStyle style) {
        if (text.isEmpty()) {
            return;
        }
        const QFont font = textStyleFont(style);
        const int height = QFontMetrics(font).height();
        drawElidedText(painter, QRect(area.left(), top, area.width(), height), text, font, row.secondary);
        top += height + lineSpacing;
    };
    secondLine(index.data(IdeaListModel::productRole).toString(), TextStyle::body);
    secondLine(index.data(IdeaListModel::tagsRole).toString(), TextStyle::caption);
}

QSize IdeaRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    Q_UNUSED(option);
    // Adds the heights paintRow draws: insets of 6 and 6, the title height, then lineSpacing plus
    // the font height for each non-empty line. Example: title 20, body 16 and caption 13 with both
    // lines present give 12 + 20 + 6 + 16 + 6 + 13 = 73.
    int height = 2 * verticalInset + titleLineHeight();
    if (!index.data(IdeaListModel::productRole).toString().isEmpty()) {
        height += lineSpacing + QFontMetrics(textStyleFont(TextStyle::body)).height();
    }
    if (!index.data(IdeaListModel::tagsRole).toString().isEmpty()) {
        height += lineSpacing + QFontMetrics(textStyleFont(TextStyle::caption)).height();
    }
    // A width of 0 leaves the row's width to the list view.
    return {0, height};
}

} // namespace tallowmere
