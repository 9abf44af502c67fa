#pragma once

#include <QScrollArea>
#include <QString>
#include <QWidget>

class QLabel;
class QLayout;
class QVBoxLayout;

namespace tallowmere {

// Paints a widget's background as a softly tinted panel with rounded corners.
void paintPanelBackground(QWidget* widget);

// The title block at the top of a screen: a bold large title over a secondary subtitle on the
// leading side, the caller's trailing content (buttons, a picker, a badge) on the trailing side. Where
// the header is narrower than the title and the trailing content side by side, the content goes under
// the title, so that it stays in view.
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

// A title block, `title` its first line, on the leading side and `controls` on the trailing side, as in the
// page header: side by side, level with the title block's top, where the width holds the controls beside
// the title, the controls under the title block otherwise, so that they stay in view in a narrow pane. A
// detail pane's header, the record's name over a secondary line with the pane's actions, is one.
QWidget* titleRow(const QLabel* title, QLayout* titleBlock, QWidget* controls);

// Makes `screen` one page that scrolls when the window is smaller than its content, with the screens'
// margins of 24 and spacing of 16; the caller fills the returned layout from the top. A part of the page
// wider than the window goes in a sidewaysScroll, so that the page header stays in view.
QVBoxLayout* scrollingPageLayout(QWidget* screen);

// A wide part of a page (columns side by side) that scrolls sideways within the width the page has, and
// is never lower than its content.
QScrollArea* sidewaysScroll(QWidget* content);

// A scroll area whose size hints follow its content: rows added to the content change the room it needs,
// so its layout is told again whenever the content lays itself out anew.
class FittingScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A column that scrolls up and down with its scroll bar always shown, never narrower than `leastWidth`
// nor than its content, so that nothing in it is cut off at the side: in a page that scrolls sideways,
// the page's one horizontal scroll bar reaches all of it. When it loses height (a status line appearing
// under it), the control in use in it stays in view. It may hold no content for a while.
class ColumnScroll : public FittingScrollArea {
public:
    ColumnScroll(QWidget* content, int leastWidth, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool wasWholeInView(const QWidget* control, int viewportHeight) const;

    int m_leastWidth;
};

// A ColumnScroll of `content`.
QScrollArea* columnScroll(QWidget* content, int leastWidth);

} // namespace tallowmere
