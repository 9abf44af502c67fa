/*
 * Offers concept recommendations to views as a flat list model and draws each one as a card, the
 * delegate reading name, tier, summary and pricing note back through the model's roles.
 * setConcepts replaces the whole list inside a model reset, which a CardGridView answers by laying
 * out again. Every card has the same height, fixed by the fonts and line counts rather than by its
 * text.
 */
#include "views/cards/ConceptCards.h"

#include "views/BadgeDelegate.h"
#include "views/cards/WrappedText.h"
#include "views/shared/Typography.h"

#include <QPainter>

namespace tallowmere {

namespace {

// Vertical gap in pixels between the title row, summary and note.
constexpr int gap = 6;
// Summary and note are cut to these line counts, which also fixes the card height.
constexpr int summaryLines = 3;
constexpr int noteLines = 2;

} // namespace

void ConceptListModel::setConcepts(std::vector<AIConceptRecommendation> concepts) {
    beginResetModel();
    m_concepts = std::move(concepts);
    endResetModel();
}

int ConceptListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_concepts.size());
}

QVariant ConceptListModel::data(const QModelIndex& index, int role) const {
    // Invalid or out-of-range indexes answer an empty QVariant instead of reading past the vector.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const AIConceptRecommendation& recommendation = m_concepts[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    // The name doubles as the card's accessible text.
    case Qt::AccessibleTextRole:
        return recommendation.name;
    case tierRole:
        return recommendation.tier;
    case summaryRole:
        return recommendation.summary;
    case pricingNoteRole:
        return recommendation.pricingNote;
    default:
        return {};
    }
}

int ConceptCardDelegate::contentHeight() const {
    // The title row is as tall as the taller of the headline font and an empty badge, so a badge
    // always fits beside the name; paintCard computes it the same way.
    const int headline = std::max(QFontMetrics(textStyleFont(TextStyle::headline)).height(),
                                  badgeCapsuleSize(QString()).height());
    return headline + gap + linesHeight(textStyleFont(TextStyle::body), summaryLines) + gap +
           linesHeight(textStyleFont(TextStyle::callout), noteLines);
}

void ConceptCardDelegate::paintCard(QPainter* painter, const Row& row, const QRect& content) const {
    const QFont headline = textStyleFont(TextStyle::headline);
    const int headlineHeight =
        std::max(QFontMetrics(headline).height(), badgeCapsuleSize(QString()).height());
    const QString tier = row.index.data(ConceptListModel::tierRole).toString();
    const QSize badge = badgeCapsuleSize(tier);
    // Right-aligned in the content, +1 because QRect::right() is the last pixel inside, and
    // centred vertically in the title row.
    const QRect capsule(content.right() - badge.width() + 1,
                        content.top() + (headlineHeight - badge.height()) / 2, badge.width(), badge.height());
    paintBadgeCapsule(painter, capsule, tier, namedColor(NamedColor::blue));
    drawElidedText(painter,
                   QRect(content.left(), content.top(), capsule.left() - 8 - content.left(), headlineHeight),
                   row.index.data(Qt::DisplayRole).toString(), headline, row.primary);
    int top = content.top() + headlineHeight + gap;
    const QFont body = textStyleFont(TextStyle::body);
    drawWrappedText(painter, QRect(content.left(), top, content.width(), linesHeight(body, summaryLines)),
                    row.index.data(ConceptListModel::summaryRole).toString(), body, row.primary,
                    summaryLines);
    // Steps past the summary's full reserved height even when the text is shorter, so the notes
    // line up across cards.
    top += linesHeight(body, summaryLines) + gap;
    const QFont callout = textStyleFont(TextStyle::callout);
    drawWrappedText(painter, QRect(content.left(), top, content.width(), linesHeight(callout, noteLines)),
                    row.index.data(ConceptListModel::pricingNoteRole).toString(), callout, row.secondary,
                    noteLines);
}

} // namespace tallowmere
