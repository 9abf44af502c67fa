/*
 * Fills the quality checklist's list model and draws its rows. showChecklist resets the model with
 * one check per item ProofProductionService lists for the order, paired with the mark
 * checklistMark gives that item; data exposes the title, the detail, and a symbol name and colour
 * chosen from the mark. The delegate lays out every row with rowGeometry, which both paintRow and
 * helpEvent use, so tooltips test the same rectangles that were painted.
 */
#include "views/proofs/QualityChecklistListModel.h"

#include "services/ProofProductionService.h"
#include "views/Symbols.h"
#include "views/shared/Typography.h"

#include <QApplication>
#include <QPainter>

namespace tallowmere {

namespace {

// Pixels above and below a row's content, between the symbol and the text, and between the title
// and the detail lines.
constexpr int verticalPadding = 4;
constexpr int symbolSpacing = 10;
constexpr int lineSpacing = 3;

// Required checks get the plain circle after the switch, which is also what any value outside the
// listed cases gets.
QString checklistSymbol(ChecklistMark mark) {
    switch (mark) {
    case ChecklistMark::proofApproved:
        return QStringLiteral("checkmark.circle.fill");
    case ChecklistMark::proofNeedsAttention:
        return QStringLiteral("exclamationmark.circle.fill");
    case ChecklistMark::optional:
        return QStringLiteral("circle.dashed");
    case ChecklistMark::required:
        break;
    }
    return QStringLiteral("circle");
}

// Required checks are drawn in the secondary text colour, the same fallback the symbol uses.
QColor checklistColor(ChecklistMark mark) {
    switch (mark) {
    case ChecklistMark::proofApproved:
        return namedColor(NamedColor::green);
    case ChecklistMark::proofNeedsAttention:
        return namedColor(NamedColor::orange);
    case ChecklistMark::optional:
        return namedColor(NamedColor::blue);
    case ChecklistMark::required:
        break;
    }
    return secondaryTextColor();
}

QFont titleFont() {
    QFont font = textStyleFont(TextStyle::body);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

void QualityChecklistListModel::showChecklist(const CustomerOrder& order) {
    beginResetModel();
    m_checks.clear();
    for (ProductionChecklistItem& item : ProofProductionService::qualityChecklist(order)) {
        // The mark is read from the item before it is moved into the check.
        const ChecklistMark mark = checklistMark(item, order);
        m_checks.push_back({std::move(item), mark});
    }
    endResetModel();
}

int QualityChecklistListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_checks.size());
}

QVariant QualityChecklistListModel::data(const QModelIndex& index, int role) const {
    // A row past the end gives an empty value, not a lookup out of range.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Check& check = m_checks[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return check.item.title;
    case Qt::AccessibleTextRole:
        return check.item.title + QStringLiteral(", ") + check.item.detail;
    case detailRole:
        return check.item.detail;
    case symbolRole:
        return checklistSymbol(check.mark);
    case symbolColorRole:
        return checklistColor(check.mark);
    default:
        return {};
    }
}

struct QualityChecklistRowDelegate::RowGeometry {
    QRect symbol;
    QRect title;
    QRect detail;
};

// The symbol is as tall as a line of the application font; the detail line is as tall as a line of
// the body font.
QualityChecklistRowDelegate::QualityChecklistRowDelegate(QObject* parent)
    : PanelRowDelegate(parent), m_symbolSide(QFontMetrics(QApplication::font()).height()),
      m_lineHeight(QFontMetrics(textStyleFont(TextStyle::body)).height()) {}

QualityChecklistRowDelegate::RowGeometry
QualityChecklistRowDelegate::rowGeometry(const QRect& rowRect) const {
    // Example: a row 200 wide from x 0 with a 16 symbol puts the text at x 26 and makes it 200 -
    // 26 = 174 wide; right() + 1 is used because a QRect's right edge is left + width - 1.
    const QRect content = rowRect.adjusted(0, verticalPadding, 0, -verticalPadding);
    const int textLeft = content.left() + m_symbolSide + symbolSpacing;
    const int textWidth = std::max(0, content.right() + 1 - textLeft);
    // The title line is as tall as the taller of the symbol and a text line, and the detail sits
    // lineSpacing below it.
    return {QRect(content.left(), content.top(), m_symbolSide, m_symbolSide),
            QRect(textLeft, content.top(), textWidth, firstLineHeight()),
            QRect(textLeft, content.top() + firstLineHeight() + lineSpacing, textWidth, m_lineHeight)};
}

void QualityChecklistRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    const RowGeometry geometry = rowGeometry(row.option.rect);
    Symbols::icon(row.index.data(QualityChecklistListModel::symbolRole).toString(),
                  row.index.data(QualityChecklistListModel::symbolColorRole).value<QColor>())
        .paint(painter, geometry.symbol);
    drawElidedText(painter, geometry.title, row.index.data().toString(), titleFont(), row.primary);
    drawElidedText(painter, geometry.detail, row.index.data(QualityChecklistListModel::detailRole).toString(),
                   textStyleFont(TextStyle::body), row.secondary);
}

QSize QualityChecklistRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    // Every row has the same height and no width of its own: the list gives it its full width.
    Q_UNUSED(option);
    Q_UNUSED(index);
    // Example: a 16 symbol and a 15 line give 4 + 16 + 3 + 15 + 4 = 42.
    return {0, 2 * verticalPadding + firstLineHeight() + lineSpacing + m_lineHeight};
}

bool QualityChecklistRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                            const QStyleOptionViewItem& option, const QModelIndex& index) {
    const RowGeometry row = rowGeometry(option.rect);
    // The title is tested first; if neither text was cut off under the mouse, the base delegate
    // handles the event.
    if (showCutText(event, view, row.title, index.data().toString(), titleFont()) ||
        showCutText(event, view, row.detail, index.data(QualityChecklistListModel::detailRole).toString(),
                    textStyleFont(TextStyle::body))) {
        return true;
    }
    return PanelRowDelegate::helpEvent(event, view, option, index);
}

} // namespace tallowmere
