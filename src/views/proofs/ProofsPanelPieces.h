#pragma once

#include "views/RowDelegate.h"

#include <QFrame>
#include <QListView>
#include <QString>

class QHelpEvent;
class QVBoxLayout;

namespace tallowmere {

class ElidedLabel;

// The row a panel of the proofs screen opens with: a bold title, a flexible space, a secondary subtitle.
class SectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit SectionHeader(const QString& title, QWidget* parent = nullptr);
    QString subtitle() const;
    void setSubtitle(const QString& subtitle);

private:
    ElidedLabel* m_subtitle;
};

// A rounded card holding a column of widgets, padded 14 on every side.
class PanelCard : public QFrame {
    Q_OBJECT
public:
    explicit PanelCard(int spacing, QWidget* parent = nullptr);
    QVBoxLayout* column() const { return m_column; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_column;
};

// The rows of a panel card drawn by a delegate: as tall as its rows at its width, so the column
// scrolls rather than the list, and it never cuts a row off; hidden while it has no rows. The rows
// are read, not chosen, so the list takes neither a selection nor the focus. Showing other rows only
// resets its model.
class PanelList : public QListView {
    Q_OBJECT
public:
    PanelList(QAbstractItemModel* model, QAbstractItemDelegate* delegate, QWidget* parent = nullptr);

    // The height of every row together at `width`.
    int rowsHeight(int width) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitToRows();
};

// The base of the panel lists' row delegates. A row has no background of its own (nothing is
// selected), and its height may follow the width of its list.
class PanelRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    using RowDelegate::RowDelegate;

protected:
    bool paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const override;

    // The width of the row; while the list lays out its rows, `option` may not carry one yet.
    static int rowWidth(const QStyleOptionViewItem& option);
    // Shows the whole of a one-line `text` drawn in `rect` when the mouse is over it and it was cut
    // off; says whether it did.
    static bool showCutText(QHelpEvent* event, QAbstractItemView* view, const QRect& rect,
                            const QString& text, const QFont& font);
};

} // namespace tallowmere
