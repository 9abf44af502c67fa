#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace tallowmere::testing {

// True when the owner can bring the whole of `widget` into view on `page`, scrolling where a scroll
// area lets them: nothing between the two cuts it off.
inline bool reachable(const QWidget* widget, const QWidget* page) {
    if (!widget->isVisibleTo(page))
        return false;
    for (const QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        const QRect shown(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
        if (!ancestor->rect().contains(shown))
            return false;
        if (ancestor == page)
            return true;
        const QWidget* viewport = ancestor->parentWidget();
        const auto* scroll =
            viewport ? qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
        if (scroll && scroll->viewport() == viewport) {
            // The content scrolls inside the area, but only the ways its scroll bars allow.
            if (scroll->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                shown.right() >= viewport->width())
                return false;
            if (scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                shown.bottom() >= viewport->height())
                return false;
            return reachable(scroll, page);
        }
    }
    return false;
}

// True when `rect` of `widget` (its whole rect by default) lies within every widget that holds it, up to
// `top`, from side to side, as they are scrolled now: it is in view, or comes into view by scrolling up
// and down, never only by scrolling sideways.
inline bool inViewSideways(const QWidget* widget, const QWidget* top, QRect rect = {}) {
    if (rect.isNull())
        rect = widget->rect();
    for (const QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        const int left = widget->mapTo(ancestor, rect.topLeft()).x();
        if (left < 0 || left + rect.width() > ancestor->width())
            return false;
        if (ancestor == top)
            return true;
    }
    return false;
}

// True when the whole of `widget` is in view now, without scrolling.
inline bool wholeInView(const QWidget* widget) {
    return widget->isVisible() && widget->visibleRegion().boundingRect() == widget->rect();
}

// A window of `size` holding `screen` as the main window's detail area does: a screen whose least
// size is larger is squeezed into it, not grown, so what does not fit shows as it would to the owner.
inline std::unique_ptr<QWidget> squeezedInto(QWidget* screen, QSize size) {
    auto host = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(screen);
    host->resize(size);
    host->show();
    return host;
}

// Makes the application's font half as large again while it lives, as 150 % scaling does to texts.
class LargerFont {
public:
    LargerFont() {
        QFont larger = m_previous;
        larger.setPointSizeF(m_previous.pointSizeF() * 1.5);
        QGuiApplication::setFont(larger);
    }
    ~LargerFont() { QGuiApplication::setFont(m_previous); }
    LargerFont(const LargerFont&) = delete;
    LargerFont& operator=(const LargerFont&) = delete;

private:
    QFont m_previous = QGuiApplication::font();
};

} // namespace tallowmere::testing
