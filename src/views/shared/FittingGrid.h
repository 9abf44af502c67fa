#pragma once

#include <QLayout>
#include <QList>

namespace tallowmere {

// Widgets in rows of as many columns, up to `mostColumns`, as the width holds with each column as wide
// as the widest widget asks, in reading order; one column when even two do not fit. So a pane's
// label-and-value rows and its buttons go under each other in a narrow pane instead of being cut off,
// and the pane needs no more width than its widest widget. With `shareWidth` the columns divide the
// whole width between them (label-and-value rows); otherwise each is as wide as the widest widget and
// they keep to the leading side (buttons).
class FittingGridLayout : public QLayout {
public:
    enum class Columns { shareWidth, asWidestWidget };

    FittingGridLayout(int mostColumns, Columns columns, int horizontalSpacing, int verticalSpacing,
                      QWidget* parent = nullptr);
    ~FittingGridLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    QList<QLayoutItem*> shownItems() const;
    int columnCount(int width, int widest, qsizetype shown) const;
    // Lays the widgets out in `area` when `place` is set, and answers the height they take.
    int arrange(const QRect& area, bool place) const;

    int m_mostColumns;
    Columns m_columns;
    int m_horizontalSpacing;
    int m_verticalSpacing;
    QList<QLayoutItem*> m_items;
};

} // namespace tallowmere
