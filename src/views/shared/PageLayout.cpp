#include "views/shared/PageLayout.h"

#include "views/shared/Typography.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {

namespace {

// A scroll area whose size hints follow its content: rows added to the content change the room it
// needs, so its layout is told again whenever the content lays itself out anew.
class FittingScrollArea : public QScrollArea {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

class SidewaysScrollArea : public FittingScrollArea {
public:
    QSize minimumSizeHint() const override {
        return {QScrollArea::minimumSizeHint().width(), widget()->minimumSizeHint().height() + barHeight()};
    }
    QSize sizeHint() const override { return widget()->sizeHint() + QSize(0, barHeight()); }

private:
    int barHeight() const { return horizontalScrollBar()->sizeHint().height(); }
};

class ColumnScrollArea : public FittingScrollArea {
public:
    explicit ColumnScrollArea(int leastWidth) : m_leastWidth(leastWidth) {}
    QSize minimumSizeHint() const override {
        const int content =
            widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
        return {std::max(m_leastWidth, content), QScrollArea::minimumSizeHint().height()};
    }

private:
    int m_leastWidth;
};

} // namespace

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

QScrollArea* columnScroll(QWidget* content, int leastWidth) {
    auto* scroll = new ColumnScrollArea(leastWidth);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidget(content);
    return scroll;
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

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 12);
    row->addLayout(titleBlock, 1);
    if (trailing != nullptr)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
}

QString PageHeader::title() const {
    return m_title->text();
}

QString PageHeader::subtitle() const {
    return m_subtitle->text();
}

} // namespace tallowmere
