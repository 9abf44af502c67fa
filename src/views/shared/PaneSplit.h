#pragma once

#include <QSplitter>

#include <vector>

namespace tallowmere {

// Panes side by side with dividers the owner can drag. Each pane keeps at least the width it was added
// with wherever the split has room for all of them; in a narrower split, as on a small screen, every
// pane gives up width in proportion to what it can spare, never below what its content needs, so that
// the panes fit side by side instead of being cut off. The split asks for no more than its panes'
// contents need.
class PaneSplit : public QSplitter {
    Q_OBJECT
public:
    explicit PaneSplit(QWidget* parent = nullptr);

    // Adds `pane` after the others, at least `leastWidth` wide where there is room.
    void addPane(QWidget* pane, int leastWidth);
    // The width the panes take at the least widths they were added with, the handles between them
    // included: for a split that is itself a pane of another.
    int leastWidth() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The handles between the panes shown.
    int handlesWidth() const;
    void fitLeastWidths(int width);

    std::vector<int> m_leastWidths;
};

} // namespace tallowmere
