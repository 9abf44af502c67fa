#pragma once

#include "views/shared/Typography.h"

#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace tallowmere {

// A one-line text that shrinks to no less than 75 percent of its font size to fit its width,
// then is cut off with an ellipsis. It holds the text as shown (shownText).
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

// A one-line plain text that takes the width it is given: cut off with an ellipsis when it does not
// fit, with the whole text in its tooltip. It never widens its pane. It holds the text as shown
// (shownText), which a text far longer than any real one is not whole.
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

// A secondary label on the leading side and its value on the trailing side of one row. Both are shown
// whole when they fit; else the one that fits in half the row stays whole and the other is cut off with
// an ellipsis (each takes half when neither fits), so a long name never widens its pane or hides its
// figure.
class InfoRow : public QWidget {
    Q_OBJECT
public:
    InfoRow(const QString& label, const QString& value, QWidget* parent = nullptr);
    QString label() const;
    QString value() const;
    void setValue(const QString& value);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeTexts();

    ElidedLabel* m_label;
    ElidedLabel* m_value;
};

} // namespace tallowmere
