/*
 * Supplies and draws the rows of the proof history list. The model answers the display,
 * accessible-text, generated-time and status roles from each ProofRecord, and the delegate reads
 * those same roles back to paint a row. rowGeometry works out every rectangle from the row rect
 * alone, and background painting, text painting and tooltips all call it, so all three agree on
 * where things are. Every panel has the same height, fixed at construction. Each row after the
 * first also carries the gap above it.
 */
#include "views/proofs/ProofHistoryListModel.h"

#include "core/DateText.h"
#include "core/Enumeration.h"
#include "models/ProofRecord.h"
#include "views/BadgeDelegate.h"
#include "views/orders/OrderBadgeColors.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QAbstractItemView>
#include <QPainter>

namespace tallowmere {

namespace {

// Pixel sizes: padding inside each panel, gap between panels, space between the two text lines,
// and space between the text and the badge.
constexpr int padding = 10;
constexpr int rowGap = 8;
constexpr int lineSpacing = 3;
constexpr int badgeSpacing = 8;

QFont titleFont() {
    QFont font = textStyleFont(TextStyle::body);
    font.setWeight(QFont::Medium);
    return font;
}

// Both text lines, the medium-weight title included, take the body font's height.
int lineHeight() {
    return QFontMetrics(textStyleFont(TextStyle::body)).height();
}

// The first row has no gap, so the list starts flush under its heading; each later row carries the
// 8-pixel gap at the top of its own rect.
int gapAbove(const QModelIndex& index) {
    return index.row() > 0 ? rowGap : 0;
}

} // namespace

ProofHistoryListModel::ProofHistoryListModel(QObject* parent)
    : RecordListModel(parent), m_calendar(Calendar::current()) {}

QVariant ProofHistoryListModel::data(const QModelIndex& index, int role) const {
    // A row outside the records gives an empty QVariant for every role.
    const ProofRecord* proof = recordAt(index.row());
    if (!proof) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return proof->displayRevision() + QStringLiteral(" - ") + shownText(proof->proofTitle);
    case Qt::AccessibleTextRole:
        // Built from the other three roles joined by commas, so a screen reader hears the title,
        // the generated time and the status in one string.
        return QStringList{data(index, Qt::DisplayRole).toString(), data(index, generatedRole).toString(),
                           data(index, statusRole).toString()}
            .join(QStringLiteral(", "));
    case generatedRole:
        // The time is formatted in the time zone of the calendar captured when the model was made.
        return abbreviatedDateTime(proof->generatedAt, m_calendar.timeZone());
    case statusRole:
        return rawValue(proof->status());
    case statusColorRole:
        return badgeColor(proof->status());
    default:
        return RecordListModel::data(index, role);
    }
}

struct ProofHistoryRowDelegate::RowGeometry {
    QRect panel;
    QRect title;
    QRect generated;
    QRect badge;
};

// The panel height is the padding on both sides around the taller of two stacked lines and a badge
// capsule. For example, 16-pixel lines and a 20-pixel badge give max(35, 20) + 20 = 55. The badge
// is measured with empty text, so every row is the same height whatever its status.
ProofHistoryRowDelegate::ProofHistoryRowDelegate(QObject* parent)
    : PanelRowDelegate(parent), m_panelHeight(2 * padding + std::max(2 * lineHeight() + lineSpacing,
                                                                     badgeCapsuleSize(QString()).height())) {}

ProofHistoryRowDelegate::RowGeometry ProofHistoryRowDelegate::rowGeometry(const QRect& rowRect,
                                                                          const QModelIndex& index) const {
    RowGeometry row;
    // The panel begins below the gap. For example, row 1 at y = 100 gets a panel top of 108, while
    // row 0 starts at its rect's top.
    row.panel = QRect(rowRect.left(), rowRect.top() + gapAbove(index), rowRect.width(), m_panelHeight);
    const QRect content = row.panel.adjusted(padding, padding, -padding, -padding);
    const QSize badge = badgeCapsuleSize(index.data(ProofHistoryListModel::statusRole).toString());
    // QRect::right() is left + width − 1, so the +1 puts the badge's right edge on the content's
    // right edge; the badge is centred vertically in the content.
    row.badge = QRect(content.right() - badge.width() + 1,
                      content.top() + (content.height() - badge.height()) / 2, badge.width(), badge.height());
    // The text gets what is left before the badge, less the spacing, and is clamped to 0 in very
    // narrow rows.
    const int textWidth = std::max(0, row.badge.left() - badgeSpacing - content.left());
    // Centres the two-line block vertically in the content area.
    const int top = content.top() + (content.height() - 2 * lineHeight() - lineSpacing) / 2;
    row.title = QRect(content.left(), top, textWidth, lineHeight());
    row.generated = QRect(content.left(), top + lineHeight() + lineSpacing, textWidth, lineHeight());
    return row;
}

bool ProofHistoryRowDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    // Saving and restoring the painter keeps the antialiasing, the empty pen and the brush from
    // reaching the later row painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // Only the panel is filled, with the window colour and 8-pixel corners, so the gap above it
    // stays unpainted.
    painter->setBrush(option.palette.color(QPalette::Window));
    painter->drawRoundedRect(QRectF(rowGeometry(option.rect, index).panel), 8, 8);
    painter->restore();
    return false;
}

void ProofHistoryRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    const RowGeometry geometry = rowGeometry(row.option.rect, row.index);
    // The title is elided in the medium font and the primary colour; the generated time goes under
    // it in the body font and the secondary colour.
    drawElidedText(painter, geometry.title, row.index.data().toString(), titleFont(), row.primary);
    drawElidedText(painter, geometry.generated,
                   row.index.data(ProofHistoryListModel::generatedRole).toString(),
                   textStyleFont(TextStyle::body), row.secondary);
    paintBadgeCapsule(painter, geometry.badge, row.index.data(ProofHistoryListModel::statusRole).toString(),
                      row.index.data(ProofHistoryListModel::statusColorRole).value<QColor>());
}

QSize ProofHistoryRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // No width of its own: the list gives every row its full width.
    Q_UNUSED(option);
    return {0, gapAbove(index) + m_panelHeight};
}

bool ProofHistoryRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                        const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Only the title offers a tooltip for cut-off text; any other help event goes to the base
    // delegate.
    const RowGeometry row = rowGeometry(option.rect, index);
    if (showCutText(event, view, row.title, index.data().toString(), titleFont())) {
        return true;
    }
    return PanelRowDelegate::helpEvent(event, view, option, index);
}

} // namespace tallowmere
