#pragma once

#include <QString>
#include <QTextLayout>

class QFont;
class QPainter;
class QPoint;

namespace tallowmere {

// A text broken into lines of a width: at word boundaries, and inside a word only when the word is
// longer than a line (a path); a line end ("\n", "\r\n" or "\r") starts a new line. With a direction,
// the lines are aligned to its leading side; the text decides the order it reads in, so an English
// message in a right-to-left window keeps its full stop at its end. A text far longer than any real one
// is laid out only as far as it is shown (shownText).
class WrappedLines {
public:
    WrappedLines(const QString& text, const QFont& font, int width,
                 Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);

    int height() const { return m_height; }
    void draw(QPainter* painter, const QPoint& topLeft) const;

private:
    QTextLayout m_layout;
    int m_height = 0;
};

} // namespace tallowmere
