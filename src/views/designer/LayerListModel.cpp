/*
 * Presents the design's elements as a flat list model. Rows are read from DesignerScreenModel on
 * every call rather than copied, so reload and refreshRows only notify attached views of changes
 * made elsewhere. Dragging is limited to moving rows: moveRows checks the request and reorders the
 * design between beginMoveRows and endMoveRows. LayerRowDelegate draws each row from the model's
 * roles: the kind icon on the left, the hidden and locked marks from the right edge inwards, and
 * the name above the kind text in between.
 */
#include "views/designer/LayerListModel.h"

#include "viewmodels/designer/DesignerElements.h"
#include "viewmodels/designer/DesignerScreenModel.h"
#include "views/Symbols.h"
#include "views/shared/Typography.h"

#include <QPainter>

namespace tallowmere {

namespace {

// Pixel sizes shared by paintRow and sizeHint: the row inset, the square icon edge, and the gap
// after each icon.
constexpr int inset = 6;
constexpr int iconSize = 18;
constexpr int spacing = 8;

} // namespace

LayerListModel::LayerListModel(DesignerScreenModel& design, QObject* parent)
    : QAbstractListModel(parent), m_design(design) {}

void LayerListModel::reload() {
    // An empty reset is enough because the rows are read live from the design. Views drop their
    // indexes and rebuild.
    beginResetModel();
    endResetModel();
}

void LayerListModel::refreshRows() {
    // One signal covers every row. With no rows nothing is emitted, because index(-1) would be
    // invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

int LayerListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invalid root index has children.
    return parent.isValid() ? 0 : int(m_design.elements().size());
}

QVariant LayerListModel::data(const QModelIndex& index, int role) const {
    // Rejects any row at or past the design's current element count.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DesignElementDTO& element = m_design.elements()[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return element.name;
    case Qt::DecorationRole:
        // Hidden elements get the kind symbol in the secondary text colour. Other elements pass a
        // default QColor.
        return Symbols::icon(kindSymbol(element.kind), element.isHidden ? secondaryTextColor() : QColor());
    case kindTextRole:
        return kindText(element.kind);
    case isLockedRole:
        return element.isLocked;
    case isHiddenRole:
        return element.isHidden;
    case identityRole:
        return element.id;
    default:
        return {};
    }
}

Qt::ItemFlags LayerListModel::flags(const QModelIndex& index) const {
    // Drops land between rows, never on one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

Qt::DropActions LayerListModel::supportedDropActions() const {
    return Qt::MoveAction;
}

bool LayerListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                              const QModelIndex& destinationParent, int destinationChild) {
    // Rejects tree parents, out-of-range rows, and destinations inside or directly after the moved
    // block, which would leave the order unchanged. For example, moving rows 2 and 3 (count 2) to
    // 2, 3 or 4 is refused, while 0 is accepted.
    if (sourceParent.isValid() || destinationParent.isValid() || sourceRow < 0 || count <= 0 ||
        sourceRow + count > rowCount() || destinationChild < 0 || destinationChild > rowCount() ||
        (destinationChild >= sourceRow && destinationChild <= sourceRow + count))
        return false;
    if (!beginMoveRows({}, sourceRow, sourceRow + count - 1, {}, destinationChild))
        return false;
    // The design is reordered only after beginMoveRows has accepted the move, so views see the
    // change between the begin and end notifications. destinationChild is the row position before
    // the move.
    m_design.moveRows(sourceRow, count, destinationChild);
    endMoveRows();
    return true;
}

void LayerRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    // The row rectangle loses the inset on the left and right and half of it at the top and
    // bottom. area then narrows as icons are drawn on each side.
    QRect area = row.option.rect.adjusted(inset, inset / 2, -inset, -inset / 2);
    const QIcon::Mode mode = row.selected ? QIcon::Selected : QIcon::Normal;

    const QIcon kindIcon = row.index.data(Qt::DecorationRole).value<QIcon>();
    kindIcon.paint(painter, QRect(area.left(), area.center().y() - iconSize / 2, iconSize, iconSize),
                   Qt::AlignCenter, mode);
    area.setLeft(area.left() + iconSize + spacing);

    // The hidden mark is placed at the right edge first and the lock mark to its left. Each mark
    // that is drawn takes iconSize plus spacing off the text area.
    for (const auto& [role, symbol] :
         {std::pair{int(LayerListModel::isHiddenRole), QStringLiteral("eye.slash")},
          std::pair{int(LayerListModel::isLockedRole), QStringLiteral("lock.fill")}}) {
        if (!row.index.data(role).toBool()) {
            continue;
        }
        Symbols::icon(symbol, secondaryTextColor())
            .paint(painter,
                   QRect(area.right() - iconSize + 1, area.center().y() - iconSize / 2, iconSize, iconSize),
                   Qt::AlignCenter, mode);
        area.setRight(area.right() - iconSize - spacing);
    }

    const QFont nameFont = textStyleFont(TextStyle::body);
    const QFont kindFont = textStyleFont(TextStyle::caption);
    const int nameHeight = QFontMetrics(nameFont).height();
    const int kindHeight = QFontMetrics(kindFont).height();
    // The name line, a 2-pixel gap and the kind line are centred vertically as one block.
    const int top = area.center().y() - (nameHeight + 2 + kindHeight) / 2;
    drawElidedText(painter, QRect(area.left(), top, area.width(), nameHeight), row.index.data().toString(),
                   nameFont, row.primary);
    drawElidedText(painter, QRect(area.left(), top + nameHeight + 2, area.width(), kindHeight),
                   row.index.data(LayerListModel::kindTextRole).toString(), kindFont, row.secondary);
}

QSize LayerRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The height is the two text lines plus the gap, or the icon if that is taller, plus one
    // inset. This matches the inset/2 that paintRow takes off the top and the bottom.
    const int text = QFontMetrics(textStyleFont(TextStyle::body)).height() + 2 +
                     QFontMetrics(textStyleFont(TextStyle::caption)).height();
    return QSize(200, std::max(text, iconSize) + inset);
}

} // namespace tallowmere
