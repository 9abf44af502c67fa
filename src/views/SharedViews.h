#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace tallowmere {

// The named text styles every screen uses; sizes follow the application font.
enum class TextStyle { largeTitle, title2, headline, body, callout, caption };
QFont textStyleFont(TextStyle style);

// The dimmer text colour of the current palette, for secondary texts.
QColor secondaryTextColor();
void applySecondaryStyle(QWidget* widget);

// The standard named colours screens tint symbols, badges and charts with.
enum class NamedColor {
    red,
    orange,
    yellow,
    green,
    mint,
    teal,
    cyan,
    blue,
    indigo,
    purple,
    pink,
    brown,
    gray
};
QColor namedColor(NamedColor color);

// A label that shows its text exactly as given (never as rich text).
QLabel* plainLabel(const QString& text, TextStyle style, QWidget* parent = nullptr);

// The text wrapped at word boundaries into at most two lines, the second cut off with an ellipsis.
QString textInTwoLines(const QString& text, const QFont& font, int width);

// Paints a widget's background as a softly tinted panel with rounded corners.
void paintPanelBackground(QWidget* widget);

// The title block at the top of a screen: a bold large title over a secondary subtitle on the
// leading side, the caller's trailing content (buttons, a picker, a badge) on the trailing side.
class PageHeader : public QWidget {
    Q_OBJECT
public:
    PageHeader(const QString& title, const QString& subtitle, QWidget* trailing = nullptr,
               QWidget* parent = nullptr);
    QString title() const;
    QString subtitle() const;

private:
    QLabel* m_title;
    QLabel* m_subtitle;
};

// Makes `screen` one page that scrolls when the window is smaller than its content, with the screens'
// margins of 24 and spacing of 16; the caller fills the returned layout from the top. A part of the page
// wider than the window goes in a sidewaysScroll, so that the page header stays in view.
QVBoxLayout* scrollingPageLayout(QWidget* screen);

// A wide part of a page (columns side by side) that scrolls sideways within the width the page has, and
// is never lower than its content.
QScrollArea* sidewaysScroll(QWidget* content);

// A column that scrolls up and down with its scroll bar always shown, never narrower than `leastWidth`
// nor than its content, so that nothing in it is cut off at the side.
QScrollArea* columnScroll(QWidget* content, int leastWidth);

// The outcome of a screen's last action: one plain secondary line under the content, hidden while it
// is empty, replaced by the next outcome.
class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);
    void showMessage(const QString& message);
};

// A one-line text that shrinks to no less than 75 percent of its font size to fit its width,
// then is cut off with an ellipsis.
class FittingLabel : public QWidget {
    Q_OBJECT
public:
    FittingLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);
    QString text() const { return m_text; }
    // The font size the text is drawn at for the current width.
    qreal fittedPointSize() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
};

// One figure in a card: the symbol in the tint, the value, and the title under it.
class MetricCard : public QFrame {
    Q_OBJECT
public:
    MetricCard(const QString& title, const QString& value, const QString& systemImage, const QColor& tint,
               QWidget* parent = nullptr);
    QString title() const { return m_title; }
    QString value() const { return m_value->text(); }
    const FittingLabel* valueLabel() const { return m_value; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    FittingLabel* m_value;
};

// A short label on a capsule of its colour at 16 percent opacity.
class StatusBadge : public QWidget {
    Q_OBJECT
public:
    StatusBadge(const QString& text, const QColor& color, QWidget* parent = nullptr);
    QString text() const { return m_text; }
    QColor color() const { return m_color; }
    void setBadge(const QString& text, const QColor& color);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_color;
};

// The placeholder where a list or panel has nothing to show.
class EmptyStateView : public QWidget {
    Q_OBJECT
public:
    EmptyStateView(const QString& title, const QString& message, const QString& systemImage,
                   QWidget* parent = nullptr);
    QString title() const;
    QString message() const;

private:
    QLabel* m_title;
    QLabel* m_message;
};

// A one-line plain text that takes the width it is given: cut off with an ellipsis when it does not
// fit, with the whole text in its tooltip. It never widens its pane.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    ElidedLabel(const QString& text, TextStyle style, QWidget* parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A secondary label on the leading side and its value on the trailing side of one row; a value too
// long for the row is cut off with an ellipsis.
class InfoRow : public QWidget {
    Q_OBJECT
public:
    InfoRow(const QString& label, const QString& value, QWidget* parent = nullptr);
    QString label() const;
    QString value() const;
    void setValue(const QString& value);

private:
    QLabel* m_label;
    ElidedLabel* m_value;
};

} // namespace tallowmere
