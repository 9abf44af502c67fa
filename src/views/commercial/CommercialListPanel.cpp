/*
 * Shows a framed panel with a headline over a checklist. The items live in a QStringListModel that
 * the panel owns and a CardGrid shows, and a local row delegate paints each item as a check-mark
 * symbol beside word-wrapped text.
 */
#include "views/commercial/CommercialListPanel.h"

#include "views/RowDelegate.h"
#include "views/Symbols.h"
#include "views/planning/CardGrid.h"
#include "views/shared/PageLayout.h"
#include "views/shared/Typography.h"

#include <QLabel>
#include <QPainter>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {

namespace {

// The same gap is used in sizeHint, through textWidth, and in paintRow, so the measured height
// matches the painted text.
constexpr int symbolGap = 8;

// One item: the check-mark symbol, then the text wrapped to the row's width.
class ChecklistRowDelegate : public RowDelegate {
public:
    using RowDelegate::RowDelegate;

    // The row is as tall as the larger of the symbol, one font height square, and the text wrapped
    // at textWidth. The 100000-pixel height leaves the wrap bound only by width. For example, a 16
    // px font with text that wraps to three lines gives 48.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics metrics(option.font);
        const int symbol = metrics.height();
        const QRect text = metrics.boundingRect(QRect(0, 0, textWidth(option), 100000), Qt::TextWordWrap,
                                                index.data().toString());
        return {option.rect.width(), std::max(symbol, text.height())};
    }

protected:
    bool paintBackground(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {
        return false;
    }

    // The symbol sits at the top left of the row, and the text starts to its right, top-aligned
    // beside it.
    void paintRow(QPainter* painter, const Row& row) const override {
        const QRect rect = row.option.rect;
        const int symbol = QFontMetrics(row.option.font).height();
        Symbols::icon(QStringLiteral("checkmark.circle"))
            .paint(painter, QRect(rect.left(), rect.top(), symbol, symbol));
        painter->setFont(row.option.font);
        painter->setPen(row.primary);
        painter->drawText(
            QRect(rect.left() + symbol + symbolGap, rect.top(), textWidth(row.option), rect.height()),
            Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, row.index.data().toString());
    }

private:
    // This is the row width less the symbol and the gap, kept at least 1. For example, a 300 px
    // row with a 16 px font gives 276.
    static int textWidth(const QStyleOptionViewItem& option) {
        return std::max(1, option.rect.width() - QFontMetrics(option.font).height() - symbolGap);
    }
};

} // namespace

CommercialListPanel::CommercialListPanel(const QString& title, const QStringList& items, QWidget* parent)
    : QFrame(parent), m_title(title), m_items(new QStringListModel(items, this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->setAlignment(Qt::AlignTop);
    QLabel* heading = plainLabel(title, TextStyle::headline, this);
    heading->setWordWrap(true);
    column->addWidget(heading);
    auto* rows = new CardGrid(0, 10, this);
    rows->setItemDelegate(new ChecklistRowDelegate(rows));
    rows->setModel(m_items);
    column->addWidget(rows);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QStringList CommercialListPanel::items() const {
    return m_items->stringList();
}

// setStringList resets the model, so an unchanged list is skipped to spare the view a reset.
void CommercialListPanel::setItems(const QStringList& items) {
    if (items != m_items->stringList())
        m_items->setStringList(items);
}

// Paints the panel background in place of QFrame's own frame.
void CommercialListPanel::paintEvent(QPaintEvent*) {
    paintPanelBackground(this);
}

} // namespace tallowmere
