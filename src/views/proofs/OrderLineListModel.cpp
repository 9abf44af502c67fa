#include "views/proofs/OrderLineListModel.h"

#include "models/Order.h"
#include "views/shared/Typography.h"

#include <QPainter>
#include <QTextLayout>

#include <array>
#include <cmath>

namespace tallowmere {

namespace {

constexpr int verticalPadding = 4;
constexpr int spacing = 5;

// A text broken into lines of a width: at word boundaries, and inside a word only when the word is
// longer than a line.
class WrappedText {
public:
    WrappedText(const QString& text, const QFont& font, int width) {
        QString lines = text;
        lines.replace(u'\n', QChar::LineSeparator);
        m_layout.setText(lines);
        m_layout.setFont(font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setTextOption(option);
        qreal top = 0;
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(std::max(width, 1));
            line.setPosition(QPointF(0, top));
            top += line.height();
        }
        m_layout.endLayout();
        m_height = int(std::ceil(top));
    }
    int height() const { return m_height; }
    void draw(QPainter* painter, const QPoint& topLeft) const { m_layout.draw(painter, topLeft); }

private:
    QTextLayout m_layout;
    int m_height = 0;
};

struct LineTexts {
    QString text;
    QFont font;
    bool secondary;
};

std::array<LineTexts, 3> lineTexts(const QModelIndex& index) {
    return {{{index.data().toString(), textStyleFont(TextStyle::headline), false},
             {index.data(OrderLineListModel::personalizationRole).toString(), textStyleFont(TextStyle::body),
              false},
             {index.data(OrderLineListModel::materialNotesRole).toString(), textStyleFont(TextStyle::body),
              true}}};
}

} // namespace

QVariant OrderLineListModel::data(const QModelIndex& index, int role) const {
    const OrderLineItem* line = recordAt(index.row());
    if (!line) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(line->quantity) + QStringLiteral("x ") + line->productNameSnapshot;
    case Qt::AccessibleTextRole:
        return QStringList{data(index, Qt::DisplayRole).toString(),
                           data(index, personalizationRole).toString(),
                           data(index, materialNotesRole).toString()}
            .join(QStringLiteral(", "));
    case personalizationRole:
        return line->personalization.isEmpty() ? tr("No personalization entered.") : line->personalization;
    case materialNotesRole:
        return line->materialNotes.isEmpty() ? tr("No material notes.") : line->materialNotes;
    default:
        return {};
    }
}

QSize OrderLineRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = rowWidth(option);
    int height = 2 * verticalPadding - spacing;
    for (const LineTexts& line : lineTexts(index)) {
        height += WrappedText(line.text, line.font, width).height() + spacing;
    }
    // No width of its own: the list gives every row its full width.
    return {0, height};
}

void OrderLineRowDelegate::paintRow(QPainter* painter, const Row& row) const {
    const QRect rect = row.option.rect;
    int top = rect.top() + verticalPadding;
    for (const LineTexts& line : lineTexts(row.index)) {
        const WrappedText text(line.text, line.font, rect.width());
        painter->setPen(line.secondary ? row.secondary : row.primary);
        text.draw(painter, QPoint(rect.left(), top));
        top += text.height() + spacing;
    }
}

} // namespace tallowmere
