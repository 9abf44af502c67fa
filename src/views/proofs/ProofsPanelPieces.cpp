/*
 * Shared building blocks for the proofs columns: a header with a bold title and a right-aligned,
 * elided subtitle; a padded card that paints the panel background; a list view with no scrolling;
 * and helpers for row delegates. PanelList fixes its own height to the sum of its delegate's row
 * size hints. It refits after each model reset and each width change, and it hides itself when it
 * has no rows, so every row is always in view inside a scrolling page.
 */
#include "views/proofs/ProofsPanelPieces.h"

#include "views/shared/Labels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QToolTip>
#include <QVBoxLayout>

namespace tallowmere {

SectionHeader::SectionHeader(const QString& title, QWidget* parent) : QWidget(parent) {
    QLabel* titleLabel = plainLabel(title, TextStyle::title2);
    // The title keeps the title2 style's font, made bold.
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    m_subtitle = new ElidedLabel(QString(), TextStyle::body);
    m_subtitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    applySecondaryStyle(m_subtitle);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(titleLabel);
    // The subtitle takes a stretch of 1, so it gets the width the title leaves and elides within
    // it.
    row->addWidget(m_subtitle, 1);
}

QString SectionHeader::subtitle() const {
    return m_subtitle->text();
}

void SectionHeader::setSubtitle(const QString& subtitle) {
    m_subtitle->setText(subtitle);
}

PanelCard::PanelCard(int spacing, QWidget* parent) : QFrame(parent) {
    m_column = new QVBoxLayout(this);
    // Margins of 14 pixels on every side; the caller chooses the spacing between the card's items.
    m_column->setContentsMargins(14, 14, 14, 14);
    m_column->setSpacing(spacing);
}

// Replaces QFrame's painting, so only the shared panel background is drawn and no frame.
void PanelCard::paintEvent(QPaintEvent*) {
    paintPanelBackground(this);
}

PanelList::PanelList(QAbstractItemModel* model, QAbstractItemDelegate* delegate, QWidget* parent)
    : QListView(parent) {
    setModel(model);
    // The list takes ownership of the delegate, which is deleted with the list. The model is not
    // reparented and stays with the caller.
    delegate->setParent(this);
    setItemDelegate(delegate);
    // No selection, focus or scroll bars: the list is a fixed-height display of all its rows.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows whose texts wrap are as tall as the width lets them be.
    setResizeMode(QListView::Adjust);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Refits after each model reset.
    connect(model, &QAbstractItemModel::modelReset, this, &PanelList::fitToRows);
    fitToRows();
}

// Sums each row's size hint at the given width with zero height, so delegates that wrap text can
// size rows by width. For example, three history rows with 55-pixel panels give 55 + 63 + 63 =
// 181.
int PanelList::rowsHeight(int width) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(0, 0, width, 0);
    int height = 0;
    for (int row = 0; row < model()->rowCount(); ++row) {
        height += itemDelegate()->sizeHint(option, model()->index(row, 0)).height();
    }
    return height;
}

void PanelList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Refits only when the width changes, since wrapped rows depend on it; a change of height
    // alone, such as the one fitToRows itself sets, does not refit again.
    if (event->size().width() != event->oldSize().width()) {
        fitToRows();
    }
}

void PanelList::fitToRows() {
    setFixedHeight(rowsHeight(viewport()->width()));
    // An empty list takes no room, nor the spacing before it.
    setVisible(model()->rowCount() > 0);
}

bool PanelRowDelegate::paintBackground(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const {
    return false;
}

// Falls back to the view's viewport width when the option carries no width, and to 0 when no view
// is given.
int PanelRowDelegate::rowWidth(const QStyleOptionViewItem& option) {
    if (option.rect.width() > 0) {
        return option.rect.width();
    }
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view ? view->viewport()->width() : 0;
}

bool PanelRowDelegate::showCutText(QHelpEvent* event, QAbstractItemView* view, const QRect& rect,
                                   const QString& whole, const QFont& font) {
    // Only tooltip events over the given rect are taken; anything else returns false.
    if (event->type() != QEvent::ToolTip || !rect.contains(event->pos())) {
        return false;
    }
    const QString text = shownText(whole);
    // The width of the text as shown is compared with the rect. When it fits, there is no tooltip,
    // and the caller passes the event on.
    if (QFontMetricsF(font).horizontalAdvance(text) <= rect.width()) {
        return false;
    }
    // The tooltip shows the whole shown text and stays while the pointer is inside the rect.
    QToolTip::showText(event->globalPos(), text, view->viewport(), rect);
    return true;
}

} // namespace tallowmere
