/*
 * Shared building blocks for section screens. These are fonts for the text styles, scaled from the
 * application font, the secondary and named colours, label and scroll helpers, and a set of small
 * display widgets. The scroll wrappers derive their size hints from their content and refresh them
 * whenever that content lays itself out again. The widgets that draw their own text take their
 * sizes from font metrics and elide or shrink text rather than grow past the width they are given.
 */
#include "views/SharedViews.h"

#include "views/Symbols.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {

namespace {

// The smallest fraction of its full point size that a FittingLabel shrinks to before it falls back
// to eliding.
constexpr qreal leastValueScale = 0.75;
constexpr int metricSymbolSize = 28;
constexpr int emptyStateSymbolSize = 38;

QFont scaledFont(qreal factor, QFont::Weight weight) {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setWeight(weight);
    return font;
}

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
    // The height is the content's minimum plus the horizontal bar, so a sideways strip never needs
    // vertical scrolling. sidewaysScroll turns that bar off. The width comes from QScrollArea's
    // own hint, so the strip can be narrower than its content.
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
        // Content 300 wide, a 15-wide bar and no frame need 315. With leastWidth 280 the result is
        // 315, and with leastWidth 400 it is 400.
        const int content =
            widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
        return {std::max(m_leastWidth, content), QScrollArea::minimumSizeHint().height()};
    }

private:
    int m_leastWidth;
};

QLabel* symbolLabel(const QString& systemImage, const QColor& tint, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    // The pixmap is rendered at the label's fixed size, so the symbol is not scaled later.
    label->setPixmap(Symbols::icon(systemImage, tint).pixmap(QSize(size, size)));
    label->setFixedSize(size, size);
    return label;
}

} // namespace

// Sizes are relative to the application font. A style value missing from the switch gets the
// application font unchanged.
QFont textStyleFont(TextStyle style) {
    switch (style) {
    case TextStyle::largeTitle:
        return scaledFont(2.0, QFont::Normal);
    case TextStyle::title2:
        return scaledFont(1.3, QFont::Normal);
    case TextStyle::headline:
        return scaledFont(1.0, QFont::DemiBold);
    case TextStyle::body:
        return scaledFont(1.0, QFont::Normal);
    case TextStyle::callout:
        return scaledFont(0.92, QFont::Normal);
    case TextStyle::caption:
        return scaledFont(0.8, QFont::Normal);
    }
    return QApplication::font();
}

QColor secondaryTextColor() {
    return QApplication::palette().color(QPalette::PlaceholderText);
}

// Both roles are set because labels paint with WindowText while text and item views paint with
// Text.
void applySecondaryStyle(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, secondaryTextColor());
    palette.setColor(QPalette::Text, secondaryTextColor());
    widget->setPalette(palette);
}

// Each listed colour is a fixed RGB value, independent of the palette. A value missing from the
// switch returns an invalid QColor.
QColor namedColor(NamedColor color) {
    switch (color) {
    case NamedColor::red:
        return QColor(0xFF, 0x3B, 0x30);
    case NamedColor::orange:
        return QColor(0xFF, 0x95, 0x00);
    case NamedColor::yellow:
        return QColor(0xE6, 0xB8, 0x00);
    case NamedColor::green:
        return QColor(0x34, 0xC7, 0x59);
    case NamedColor::mint:
        return QColor(0x00, 0xC7, 0xBE);
    case NamedColor::teal:
        return QColor(0x30, 0xB0, 0xC7);
    case NamedColor::cyan:
        return QColor(0x32, 0xAD, 0xE6);
    case NamedColor::blue:
        return QColor(0x00, 0x7A, 0xFF);
    case NamedColor::indigo:
        return QColor(0x58, 0x56, 0xD6);
    case NamedColor::purple:
        return QColor(0xAF, 0x52, 0xDE);
    case NamedColor::pink:
        return QColor(0xFF, 0x2D, 0x55);
    case NamedColor::brown:
        return QColor(0xA2, 0x84, 0x5E);
    case NamedColor::gray:
        return QColor(0x8E, 0x8E, 0x93);
    }
    return {};
}

QLabel* plainLabel(const QString& text, TextStyle style, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Plain text, so characters that look like markup are shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(textStyleFont(style));
    return label;
}

// Lays the text out at `width`. If it fits on one line it comes back unchanged. Otherwise it
// returns the first line, trimmed, then a newline, then everything from the second line's start
// elided onto one line. For example, "Alpha beta gamma delta" where only "Alpha beta" fits becomes
// "Alpha beta" over "gamma delta", cut with an ellipsis if needed.
QString textInTwoLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    QTextLine second = layout.createLine();
    // createLine returns an invalid line once the text is used up, which means the whole text
    // fitted on the first line.
    if (!second.isValid()) {
        layout.endLayout();
        return text;
    }
    second.setLineWidth(width);
    layout.endLayout();
    const QString rest = text.mid(second.textStart());
    return text.left(first.textLength()).trimmed() + u'\n' +
           QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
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
    // The half-pixel inset keeps the one-pixel border inside the widget's rect. The fill is 70 %
    // and the border 35 % opaque, with radius 8.
    painter.drawRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

// Content goes into the returned layout, not into the screen. The screen must not have a layout
// yet, since this gives it its outer one.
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
    // The vertical bar is always on, so the width stays the same when the content grows taller
    // than the area. minimumSizeHint counts that bar.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidget(content);
    return scroll;
}

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("statusLine"));
    setTextFormat(Qt::PlainText);
    setFont(textStyleFont(TextStyle::callout));
    setWordWrap(true);
    applySecondaryStyle(this);
    // Starts hidden. The line takes room only while a message is shown.
    setVisible(false);
}

void StatusLine::showMessage(const QString& message) {
    setText(message);
    // An empty message hides the line again.
    setVisible(!message.isEmpty());
}

// PageHeader

PageHeader::PageHeader(const QString& title, const QString& subtitle, QWidget* trailing, QWidget* parent)
    : QWidget(parent) {
    QFont titleFont = textStyleFont(TextStyle::largeTitle);
    titleFont.setBold(true);
    m_title = plainLabel(title, TextStyle::largeTitle, this);
    m_title->setFont(titleFont);
    m_subtitle = plainLabel(subtitle, TextStyle::body, this);
    m_subtitle->setWordWrap(true);
    applySecondaryStyle(m_subtitle);
    // An empty subtitle is hidden, so it adds no spacing under the title.
    m_subtitle->setVisible(!subtitle.isEmpty());

    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    titleBlock->addWidget(m_title);
    titleBlock->addWidget(m_subtitle);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 12);
    row->addLayout(titleBlock, 1);
    // The optional trailing widget keeps its own width, and the title block takes the rest of the
    // row.
    if (trailing != nullptr)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
}

QString PageHeader::title() const {
    return m_title->text();
}

QString PageHeader::subtitle() const {
    return m_subtitle->text();
}

// FittingLabel

FittingLabel::FittingLabel(const QString& text, const QFont& font, QWidget* parent)
    : QWidget(parent), m_text(text), m_font(font) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

qreal FittingLabel::fittedPointSize() const {
    const qreal fullSize = m_font.pointSizeF();
    const qreal fullWidth = QFontMetricsF(m_font).horizontalAdvance(m_text);
    // The check on fullWidth also guards the division below against empty text. For a 20 pt text
    // 200 wide in 160, the size is 20·160/200 = 16, which is above the floor of 15. In 100 it
    // would be 10, so it stays at 15 and paintEvent elides.
    if (fullWidth <= width() || fullWidth <= 0)
        return fullSize;
    return std::max(fullSize * width() / fullWidth, fullSize * leastValueScale);
}

QSize FittingLabel::sizeHint() const {
    const QFontMetrics metrics(m_font);
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

QSize FittingLabel::minimumSizeHint() const {
    // A zero minimum width lets layouts squeeze the label. Painting then shrinks and elides the
    // text to fit.
    return {0, QFontMetrics(m_font).height()};
}

void FittingLabel::paintEvent(QPaintEvent*) {
    QFont font = m_font;
    font.setPointSizeF(fittedPointSize());
    QPainter painter(this);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    // Elides with the shrunk font, so an ellipsis appears only once the shrink floor is not
    // enough.
    const QString shown = QFontMetrics(font).elidedText(m_text, Qt::ElideRight, width());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// MetricCard

MetricCard::MetricCard(const QString& title, const QString& value, const QString& systemImage,
                       const QColor& tint, QWidget* parent)
    : QFrame(parent), m_title(title) {
    QFont valueFont = textStyleFont(TextStyle::title2);
    valueFont.setBold(true);
    // A long value shrinks before being cut, and the title below keeps its callout size.
    m_value = new FittingLabel(value, valueFont, this);
    auto* titleLabel = plainLabel(title, TextStyle::callout, this);
    applySecondaryStyle(titleLabel);

    auto* symbolRow = new QHBoxLayout;
    symbolRow->addWidget(symbolLabel(systemImage, tint, metricSymbolSize, this));
    symbolRow->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addLayout(symbolRow);
    column->addWidget(m_value);
    column->addWidget(titleLabel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // A screen reader reads the card as one element.
    setFocusPolicy(Qt::NoFocus);
    // Reads as, for example, "12, Open orders": the value first, then its title.
    setAccessibleName(value + QStringLiteral(", ") + title);
}

void MetricCard::paintEvent(QPaintEvent*) {
    paintPanelBackground(this);
}

// StatusBadge

StatusBadge::StatusBadge(const QString& text, const QColor& color, QWidget* parent)
    : QWidget(parent), m_text(text), m_color(color) {
    QFont font = textStyleFont(TextStyle::caption);
    font.setWeight(QFont::DemiBold);
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void StatusBadge::setBadge(const QString& text, const QColor& color) {
    m_text = text;
    m_color = color;
    setAccessibleName(text);
    // The text's width drives sizeHint, so the layout must ask again, not just repaint.
    updateGeometry();
    update();
}

QSize StatusBadge::sizeHint() const {
    const QFontMetrics metrics(font());
    // Padding of 8 at each side and 4 above and below. With Fixed size policy the badge is always
    // exactly this size.
    return {metrics.horizontalAdvance(m_text) + 2 * 8, metrics.height() + 2 * 4};
}

void StatusBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_color;
    // A pale 16 % fill under full-colour text in the same hue.
    fill.setAlphaF(0.16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // A radius of half the height turns the ends into semicircles.
    const qreal radius = height() / 2.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.setPen(m_color);
    painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

// EmptyStateView

EmptyStateView::EmptyStateView(const QString& title, const QString& message, const QString& systemImage,
                               QWidget* parent)
    : QWidget(parent) {
    m_title = plainLabel(title, TextStyle::headline, this);
    m_title->setAlignment(Qt::AlignHCenter);
    m_message = plainLabel(message, TextStyle::callout, this);
    m_message->setAlignment(Qt::AlignHCenter);
    m_message->setWordWrap(true);
    m_message->setMaximumWidth(420);
    applySecondaryStyle(m_message);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(12);
    column->addStretch(1);
    column->addWidget(symbolLabel(systemImage, secondaryTextColor(), emptyStateSymbolSize, this), 0,
                      Qt::AlignHCenter);
    column->addWidget(m_title, 0, Qt::AlignHCenter);
    // The message takes the width it is offered up to 420 points, centred between two spacers
    // that get the rest, and wraps inside it: a narrow panel gets more lines, never a wider view.
    auto* messageRow = new QHBoxLayout;
    messageRow->addStretch();
    messageRow->addWidget(m_message, 1);
    messageRow->addStretch();
    column->addLayout(messageRow);
    column->addStretch(1);
    // 220 for the content plus the 28 margins above and below, 276 in all.
    setMinimumHeight(220 + 2 * 28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(title + QStringLiteral(", ") + message);
}

QString EmptyStateView::title() const {
    return m_title->text();
}

QString EmptyStateView::message() const {
    return m_message->text();
}

// InfoRow

ElidedLabel::ElidedLabel(const QString& text, TextStyle style, QWidget* parent)
    : QWidget(parent), m_text(text) {
    setFont(textStyleFont(style));
    // The tooltip carries the full text whenever painting cuts it.
    setToolTip(text);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    m_text = text;
    setToolTip(text);
    setAccessibleName(text);
    updateGeometry();
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

QSize ElidedLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    // The minimum width is the full text's width, or that of "MMM…" when that is smaller, so short
    // values never ask for more than themselves.
    return {std::min(sizeHint().width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…"))),
            fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Paints with the foreground role's colour, so palette changes such as applySecondaryStyle
    // take effect.
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), int(m_alignment) | Qt::TextSingleLine,
                     fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
}

InfoRow::InfoRow(const QString& label, const QString& value, QWidget* parent) : QWidget(parent) {
    m_label = plainLabel(label, TextStyle::callout, this);
    applySecondaryStyle(m_label);
    m_value = new ElidedLabel(value, TextStyle::callout, this);
    QFont valueFont = m_value->font();
    valueFont.setWeight(QFont::Medium);
    m_value->setFont(valueFont);
    // Aligns the value to the right, so an elided value still ends at the row's trailing edge.
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_label);
    // The value takes the rest of the row and keeps to its trailing edge.
    row->addWidget(m_value, 1);
}

QString InfoRow::label() const {
    return m_label->text();
}

QString InfoRow::value() const {
    return m_value->text();
}

void InfoRow::setValue(const QString& value) {
    // Goes through ElidedLabel::setText, so the tooltip, accessible name and size hint follow the
    // new value.
    m_value->setText(value);
}

} // namespace tallowmere
