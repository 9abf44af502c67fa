/*
 * Exposes a list of PastePromptBuildLayer values under custom roles, and paints each one as a
 * card. The card's first row holds the name with badges at its right, followed by the material,
 * the size and position, and up to two lines of notes. contentHeight() adds up the same rows that
 * paintCard() steps through.
 */
#include "views/ai/LayerCards.h"

#include "core/MoneyText.h"
#include "viewmodels/ai/AIProjectBuilderModel.h"
#include "views/BadgeDelegate.h"
#include "views/cards/WrappedText.h"
#include "views/shared/Typography.h"

#include <QPainter>

namespace tallowmere {

namespace {

// Vertical space between card rows.
constexpr int gap = 6;
constexpr int noteLines = 2;

// Maps the model's color classification to a palette color; blue, and any case without its own
// return, end as blue.
QColor badgeColor(const QString& colorName) {
    switch (layerBadgeColor(colorName)) {
    case LayerBadgeColor::red:
        return namedColor(NamedColor::red);
    case LayerBadgeColor::gray:
        return namedColor(NamedColor::gray);
    case LayerBadgeColor::black:
        return QColor(Qt::black);
    case LayerBadgeColor::blue:
        break;
    }
    return namedColor(NamedColor::blue);
}

// The first row is tall enough for both the headline font and a badge capsule.
int headlineHeight() {
    return std::max(QFontMetrics(textStyleFont(TextStyle::headline)).height(),
                    badgeCapsuleSize(QString()).height());
}

} // namespace

// A full reset, since the whole list is replaced.
void LayerCardModel::setLayers(std::vector<PastePromptBuildLayer> layers) {
    beginResetModel();
    m_layers = std::move(layers);
    endResetModel();
}

// A flat list: no index has children.
int LayerCardModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_layers.size());
}

QVariant LayerCardModel::data(const QModelIndex& index, int role) const {
    // Invalid or out-of-range rows give an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const PastePromptBuildLayer& layer = m_layers[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return layer.name;
    case colorNameRole:
        return layer.colorName;
    case badgeColorRole:
        return badgeColor(layer.colorName);
    case optionalRole:
        return layer.isOptional;
    case materialRole:
        return layer.material;
    // Size, then origin, all in inches.
    case placementRole:
        return plainNumberText(layer.widthInches) + tr(" in x ") + plainNumberText(layer.heightInches) +
               tr(" in at x ") + plainNumberText(layer.originXInches) + tr(", y ") +
               plainNumberText(layer.originYInches);
    case notesRole:
        return layer.notes;
    default:
        return {};
    }
}

// Must equal the heights paintCard() steps through, so change both together.
int LayerCardDelegate::contentHeight() const {
    const int body = QFontMetrics(textStyleFont(TextStyle::body)).height();
    const QFont callout = textStyleFont(TextStyle::callout);
    return headlineHeight() + gap + body + gap + QFontMetrics(callout).height() + gap +
           linesHeight(callout, noteLines);
}

// Badges are placed right to left. right starts one past content.right(), and each badge takes its
// width plus 8. For content spanning x 0 to 279, right starts at 280, and a 60-wide badge is drawn
// at x 220, leaving right at 212. Optional is drawn first, so it sits outermost. The name is
// elided into whatever width is left.
void LayerCardDelegate::paintCard(QPainter* painter, const Row& row, const QRect& content) const {
    const QModelIndex& index = row.index;
    const int lineHeight = headlineHeight();
    int right = content.right() + 1;
    const auto badge = [&](const QString& text, const QColor& color) {
        const QSize size = badgeCapsuleSize(text);
        right -= size.width();
        paintBadgeCapsule(painter,
                          QRect(QPoint(right, content.top() + (lineHeight - size.height()) / 2), size), text,
                          color);
        right -= 8;
    };
    if (index.data(LayerCardModel::optionalRole).toBool()) {
        badge(tr("Optional"), secondaryTextColor());
    }
    badge(index.data(LayerCardModel::colorNameRole).toString(),
          index.data(LayerCardModel::badgeColorRole).value<QColor>());
    drawElidedText(painter, QRect(content.left(), content.top(), right - content.left(), lineHeight),
                   index.data(Qt::DisplayRole).toString(), textStyleFont(TextStyle::headline), row.primary);
    int top = content.top() + lineHeight + gap;
    const QFont body = textStyleFont(TextStyle::body);
    const int bodyHeight = QFontMetrics(body).height();
    drawElidedText(painter, QRect(content.left(), top, content.width(), bodyHeight),
                   index.data(LayerCardModel::materialRole).toString(), body, row.primary);
    top += bodyHeight + gap;
    const QFont callout = textStyleFont(TextStyle::callout);
    const int calloutHeight = QFontMetrics(callout).height();
    drawElidedText(painter, QRect(content.left(), top, content.width(), calloutHeight),
                   index.data(LayerCardModel::placementRole).toString(), callout, row.secondary);
    top += calloutHeight + gap;
    drawWrappedText(painter, QRect(content.left(), top, content.width(), linesHeight(callout, noteLines)),
                    index.data(LayerCardModel::notesRole).toString(), callout, row.secondary, noteLines);
}

} // namespace tallowmere
