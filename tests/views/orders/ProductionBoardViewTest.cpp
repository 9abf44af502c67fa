#include "views/orders/ProductionBoardView.h"

#include "core/Enumeration.h"
#include "viewmodels/orders/ProductionBoard.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tallowmere {
namespace {

struct ProductionBoardViewTest : ::testing::Test {
    ProductionBoardView board;
    QMimeData dragged;

    ProductionBoardViewTest() {
        dragged.setText(QStringLiteral("order id"));
        // About four of the thirteen columns in view.
        board.resize(4 * ProductionBoardColumn::columnWidth + 60, 500);
        board.show();
    }
    ProductionBoardColumn* columnAt(QPoint inViewport) const {
        for (OrderStatus status : productionBoardStatuses()) {
            ProductionBoardColumn* column = board.column(status);
            if (column->rect().contains(column->mapFrom(board.viewport(), inViewport)))
                return column;
        }
        return nullptr;
    }
    // Drags over `column`, which takes the events as the column last under the pointer, with the
    // pointer at `inViewport`.
    void dragOver(ProductionBoardColumn* column, QPoint inViewport) {
        const QPoint at = column->mapFrom(board.viewport(), inViewport);
        QDragEnterEvent enter(at, Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(column, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(column, &move);
    }
};

TEST_F(ProductionBoardViewTest, ADragHeldNearAnEdgeScrollsTheBoardAndTheDropLandsUnderThePointer) {
    QScrollBar* bar = board.horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 2 * ProductionBoardColumn::columnWidth);
    std::vector<std::pair<QString, OrderStatus>> drops;
    QObject::connect(&board, &ProductionBoardView::dropped,
                     [&](const QString& text, OrderStatus status) { drops.emplace_back(text, status); });

    // The pointer stands still just inside the right edge; the board moves on under it.
    const QPoint nearRight(board.viewport()->width() - 10, 100);
    ProductionBoardColumn* first = columnAt(nearRight);
    ASSERT_NE(first, nullptr);
    dragOver(first, nearRight);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == bar->maximum(); }));

    // Qt hands the drop to the column that last saw the drag; the column under the pointer takes it.
    ProductionBoardColumn* underPointer = columnAt(nearRight);
    ASSERT_NE(underPointer, nullptr);
    ASSERT_NE(underPointer, first);
    QDropEvent drop(first->mapFrom(board.viewport(), nearRight), Qt::MoveAction, &dragged, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(first, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(drops[0].first, "order id");
    EXPECT_EQ(drops[0].second, underPointer->status());

    // Near the left edge it scrolls back; in the middle it stays where it is.
    const QPoint nearLeft(10, 100);
    dragOver(columnAt(nearLeft), nearLeft);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() < bar->maximum() / 2; }));
    const QPoint middle(board.viewport()->width() / 2, 100);
    dragOver(columnAt(middle), middle);
    const int stopped = bar->value();
    QTest::qWait(100);
    EXPECT_EQ(bar->value(), stopped);
}

} // namespace
} // namespace tallowmere
