#include "views/shared/PageLayout.h"

#include "views/shared/Typography.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {

namespace {

class SidewaysScrollArea : public FittingScrollArea {
public:
    QSize minimumSizeHint() const override {
        return {QScrollArea::minimumSizeHint().width(), widget()->minimumSizeHint().height() + barHeight()};
    }
    QSize sizeHint() const override { return widget()->sizeHint() + QSize(0, barHeight()); }

private:
    int barHeight() const { return horizontalScrollBar()->sizeHint().height(); }
};

// A title row's two parts: the title block on the leading side and the caller's controls on the
// trailing side, in one row where the width holds the controls at their preferred width beside the title
// block, and the controls under the title otherwise, so that they stay in view in a narrow page or pane.
class TitleRowLayout : public QLayout {
public:
    // Beside the title block, the controls are centred on it or, with `Qt::AlignTop`, level with its top.
    TitleRowLayout(const QLabel* title, QLayout* leading, QWidget* trailing, Qt::Alignment besideTitle,
                   QWidget* parent)
        : QLayout(parent), m_title(title), m_besideTitle(besideTitle) {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(12);
        addChildLayout(leading);
        addItem(leading);
        if (trailing != nullptr) {
            addChildWidget(trailing);
            addItem(new QWidgetItem(trailing));
        }
    }
    ~TitleRowLayout() override { qDeleteAll(m_items); }

    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }

    QSize sizeHint() const override {
        const QSize leading = m_items.first()->sizeHint();
        if (trailingItem() == nullptr)
            return withMargins(leading);
        const QSize trailing = trailingItem()->sizeHint();
        return withMargins(
            {leading.width() + spacing() + trailing.width(), std::max(leading.height(), trailing.height())});
    }
    QSize minimumSize() const override {
        QSize least = m_items.first()->minimumSize();
        if (trailingItem() != nullptr)
            least = least.expandedTo(trailingItem()->minimumSize());
        return withMargins(least);
    }
    int heightForWidth(int width) const override {
        const QMargins margins = contentsMargins();
        return arrange(QRect(0, 0, width - margins.left() - margins.right(), 0), false) + margins.top() +
               margins.bottom();
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(contentsRect(), true);
    }

private:
    QLayoutItem* trailingItem() const { return m_items.value(1); }

    QSize withMargins(QSize size) const {
        const QMargins margins = contentsMargins();
        return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    }

    static int heightAt(const QLayoutItem* item, int width) {
        return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    }

    // Lays the parts out in `area` when `place` is set, and answers the height they take.
    int arrange(const QRect& area, bool place) const {
        QLayoutItem* leading = m_items.first();
        QLayoutItem* trailing = trailingItem();
        const int width = area.width();
        if (trailing == nullptr) {
            if (place)
                leading->setGeometry(area);
            return heightAt(leading, width);
        }
        const QSize controls = trailing->sizeHint();
        const int leadingWidth = width - spacing() - controls.width();
        // Beside the controls the title block keeps the whole title and half the width, or all it asks
        // for, so that the subtitle is not squeezed into a narrow column.
        const int leadingNeeds =
            std::max(m_title->sizeHint().width(), std::min(leading->sizeHint().width(), width / 2));
        QRect leadingRect;
        QRect trailingRect;
        if (leadingWidth >= leadingNeeds) {
            const int height =
                std::max(heightAt(leading, leadingWidth), heightAt(trailing, controls.width()));
            leadingRect = QRect(area.x(), area.y(), leadingWidth, height);
            const int drop = m_besideTitle & Qt::AlignTop ? 0 : (height - controls.height()) / 2;
            trailingRect = QRect(area.x() + leadingWidth + spacing(), area.y() + drop, controls.width(),
                                 controls.height());
        } else {
            const int leadingHeight = heightAt(leading, width);
            const bool stretches = trailing->expandingDirections() & Qt::Horizontal;
            const int controlsWidth = stretches ? width : std::min(width, controls.width());
            leadingRect = QRect(area.x(), area.y(), width, leadingHeight);
            trailingRect = QRect(area.x(), area.y() + leadingHeight + spacing(), controlsWidth,
                                 heightAt(trailing, controlsWidth));
        }
        if (place) {
            leading->setGeometry(QStyle::visualRect(parentWidget()->layoutDirection(), area, leadingRect));
            trailing->setGeometry(QStyle::visualRect(parentWidget()->layoutDirection(), area, trailingRect));
        }
        return std::max(leadingRect.bottom(), trailingRect.bottom()) + 1 - area.y();
    }

    const QLabel* m_title;
    Qt::Alignment m_besideTitle;
    QList<QLayoutItem*> m_items;
};

} // namespace

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

ColumnScroll::ColumnScroll(QWidget* content, int leastWidth, QWidget* parent)
    : FittingScrollArea(parent), m_leastWidth(leastWidth) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (content != nullptr)
        setWidget(content);
}

QSize ColumnScroll::minimumSizeHint() const {
    const int contentWidth = widget() == nullptr ? 0 : widget()->minimumSizeHint().width();
    const int content = contentWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {std::max(m_leastWidth, content), QScrollArea::minimumSizeHint().height()};
}

// A column that loses height, as when a status line appears under it, keeps the control the owner is
// using in it whole in view, such as the button whose outcome the status line shows, and with it what
// was in view under that control, such as the buttons beside or under it: the column scrolls by the
// height it lost as far as the control stays in view.
void ColumnScroll::resizeEvent(QResizeEvent* event) {
    QWidget* inUse = QApplication::focusWidget();
    const int lost = event->oldSize().height() - event->size().height();
    const bool keep = lost > 0 && inUse != nullptr && widget() != nullptr && widget()->isAncestorOf(inUse) &&
                      wasWholeInView(inUse, viewport()->height() + lost);
    FittingScrollArea::resizeEvent(event);
    if (keep) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + lost);
        ensureWidgetVisible(inUse, 0, 0);
    }
}

bool ColumnScroll::wasWholeInView(const QWidget* control, int viewportHeight) const {
    const QRect shown(control->mapTo(viewport(), QPoint(0, 0)), control->size());
    return shown.top() >= 0 && shown.bottom() < viewportHeight;
}

void paintPanelBackground(QWidget* widget) {
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = widget->palette().color(QPalette::Base);
    fill.setAlphaF(0.7);
    QColor border = widget->palette().color(QPalette::Mid);
    border.setAlphaF(0.35);
    painter.setPen(border);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

QVBoxLayout* scrollingPageLayout(QWidget* screen) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(screen);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return layout;
}

QScrollArea* sidewaysScroll(QWidget* content) {
    auto* scroll = new SidewaysScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

QWidget* titleRow(const QLabel* title, QLayout* titleBlock, QWidget* controls) {
    auto* row = new QWidget;
    new TitleRowLayout(title, titleBlock, controls, Qt::AlignTop, row);
    return row;
}

QScrollArea* columnScroll(QWidget* content, int leastWidth) {
    return new ColumnScroll(content, leastWidth);
}

PageHeader::PageHeader(const QString& title, const QString& subtitle, QWidget* trailing, QWidget* parent)
    : QWidget(parent) {
    QFont titleFont = textStyleFont(TextStyle::largeTitle);
    titleFont.setBold(true);
    m_title = plainLabel(title, TextStyle::largeTitle, this);
    m_title->setFont(titleFont);
    m_subtitle = plainLabel(subtitle, TextStyle::body, this);
    m_subtitle->setWordWrap(true);
    applySecondaryStyle(m_subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());

    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    titleBlock->addWidget(m_title);
    titleBlock->addWidget(m_subtitle);

    auto* layout = new TitleRowLayout(m_title, titleBlock, trailing, Qt::AlignVCenter, this);
    layout->setContentsMargins(0, 0, 0, 12);
}

QString PageHeader::title() const {
    return m_title->text();
}

QString PageHeader::subtitle() const {
    return m_subtitle->text();
}

} // namespace tallowmere
