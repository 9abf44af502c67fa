#pragma once

#include "views/shared/Typography.h"

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>

namespace tallowmere {

// A plain text that wraps within the width its place gives it: between words where it can, inside a
// word too long for a line (a path) where it must, and at each line break. Its own width never asks
// for more, so it never widens its page. A text far longer than any real one is shown cut with "…"
// (shownText), so it lays out no more than it shows.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(TextStyle style, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The size hint and the last height measured: a layout asks for them several times in a row, and
    // each measure lays the text out.
    struct Measure {
        QString text;
        QFont font;
        QMargins margins;
        int width = -1;
        QSize size;
    };
    // Whether `measure` was taken for the text, font and margins shown now, at `width`.
    bool holds(const Measure& measure, int width) const;
    Measure measure(int width, QSize size) const;
    // Its height for `width`, laid out anew.
    int layOut(int width) const;
    mutable Measure m_height;
    mutable Measure m_hint;
};

} // namespace tallowmere
