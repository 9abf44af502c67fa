#include "views/ItemIdentity.h"
#include "views/KeyboardTyping.h"
#include "views/MousePressing.h"
#include "views/TypingPause.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {
namespace {

// Rows that name themselves at identityRole by their first line, as the lists of records name their records
// whatever else their text shows.
class NamedRows : public QStringListModel {
public:
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == identityRole)
            return QStringListModel::data(index, Qt::DisplayRole).toString().section(QLatin1Char('\n'), 0, 0);
        return QStringListModel::data(index, role);
    }
};

// The place of every move a widget receives with a button held.
class HeldMoves : public QObject {
public:
    QList<QPointF> places;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
            places << static_cast<QMouseEvent*>(event)->position();
        return false;
    }
};

// A list that counts the drags it starts instead of running one: no drag loop runs in a test.
class DragCountingList : public QListView {
public:
    using QListView::QListView;

    int dragsStarted = 0;

protected:
    void startDrag(Qt::DropActions) override { ++dragsStarted; }
};

// A field and a list under it, the list's rows changed the moment the field's typing is handed on, and the
// list moved sideways in its window as far as the panel beside it grows then.
class PressedItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        auto* panelAndList = new QHBoxLayout;
        panelAndList->addWidget(panel);
        panelAndList->addWidget(list);
        layout->addLayout(panelAndList);
        panel->setFixedWidth(0);
        list->setModel(listed);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(list, &QListView::clicked, &window,
                         [this](const QModelIndex& index) { clicked << index.data().toString(); });
        QObject::connect(list, &QListView::doubleClicked, &window,
                         [this](const QModelIndex& index) { doubleClicked << index.data().toString(); });
        typing.watch(field, [this](const QString&) {
            listed->setStringList(rowsOnceTyped);
            panel->setFixedWidth(panelOnceTyped);
        });
        window.resize(240, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QString selected() const {
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        return rows.isEmpty() ? QString() : rows.first().data().toString();
    }

    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QWidget* panel = new QWidget(&window);
    DragCountingList* list = new DragCountingList(&window);
    NamedRows rows;
    // Rows that name nothing at identityRole.
    QStringListModel plainRows;
    // The rows the list shows.
    QStringListModel* listed = &rows;
    TypingPause typing;
    QStringList rowsOnceTyped;
    int panelOnceTyped = 0;
    QStringList clicked;
    QStringList doubleClicked;
};

// A press right after typing acts on the row drawn under the pointer as the button went down, and so do
// its release and a double click, though handing on the typing moves that row, scrolls it out of the
// list's view, removes it, or puts a row where there was none, and though the window gets the press between
// pixels or the list moves in its window before the button comes up. In a model that names no row at
// identityRole, a reset of its rows leaves nothing to tell which row was pressed: the press goes where it
// came, to the row that stands there now.
TEST_F(PressedItemTest, APressActsOnTheRowDrawnUnderItWhateverTheTypingDoesToTheList) {
    QStringList many;
    for (char letter = 'A'; letter <= 'T'; ++letter)
        many << QString(QChar(letter));
    const QStringList abcd{"A", "B", "C", "D"};
    const QStringList sorted{"B", "C", "D", "A"}; // the row first typed into sorts last
    const struct {
        const char* name;
        QStringList before;
        QStringList once;
        int pressedRow; // a row past the last is the empty place below it
        bool twice;
        bool byFinger;
        const char* expected; // the row selected and clicked, or none
        // Where the window gets the press between pixels, as at 125 %, 150 % or 200 %.
        QPointF betweenPixels = {};
        // How far the list moves sideways in its window once the typing is handed on.
        int listMoves = 0;
        // The list's model names no row at identityRole.
        bool namesNoRow = false;
    } cases[] = {
        {"sorted elsewhere", abcd, sorted, 2, false, false, "C"},
        {"sorted elsewhere, between pixels at 150 %", abcd, sorted, 2, false, false, "C", {1. / 3, 2. / 3}},
        {"sorted elsewhere, between pixels at 125 %", abcd, sorted, 1, false, false, "B", {0.4, 0.8}},
        {"touched", abcd, sorted, 2, false, true, "C"},
        {"double clicked", abcd, sorted, 2, true, false, "C"},
        {"double clicked between pixels at 200 %", abcd, sorted, 3, true, false, "D", {0.5, 0.5}},
        {"double clicked as the list moves in its window", abcd, sorted, 2, true, false, "C", {}, 40},
        {"scrolled out of view", many, QStringList{"new"} + many, 0, false, false, nullptr},
        {"gone", {"A", "B", "C"}, {"A", "B"}, 2, false, false, ""},
        {"gone, between pixels at 150 %", {"A", "B", "C"}, {"A", "B"}, 2, false, false, "", {2. / 3, 1. / 3}},
        {"where there was none", {"A", "B"}, abcd, 2, false, false, ""},
        {"sorted elsewhere in a model that names no row", abcd, sorted, 2, false, false, "D", {}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listed = c.namesNoRow ? &plainRows : &rows;
        list->setModel(listed);
        listed->setStringList(c.before);
        rowsOnceTyped = c.once;
        panel->setFixedWidth(0);
        panelOnceTyped = c.listMoves;
        window.layout()->activate();
        list->scrollToTop();
        list->clearSelection();
        clicked.clear();
        doubleClicked.clear();
        int pressedRow = c.pressedRow;
        if (!c.expected) // the last row the list shows whole
            while (list->viewport()->rect().contains(list->visualRect(listed->index(pressedRow + 1))))
                ++pressedRow;
        const QString pressed = c.expected ? QString::fromLatin1(c.expected) : c.before.at(pressedRow);
        const QRect row = pressedRow < c.before.size()
                              ? list->visualRect(listed->index(pressedRow))
                              : list->visualRect(listed->index(pressedRow - 1)).translated(0, 30);
        ASSERT_TRUE(list->viewport()->rect().contains(row.center()));

        field->setFocus();
        testing::typeAsAKeyboardDoes(field, QStringLiteral("x"));
        testing::WindowPoint at = testing::inWindow(list->viewport(), row.center());
        at.at += c.betweenPixels;
        if (c.byFinger) // away from where the mouse went down before: a touch of its own, not a second click
            testing::tapAsAFingerDoes(list->viewport(), row.center() + QPoint(row.width() / 4, 0));
        else if (c.twice)
            testing::doubleClickAsAMouseDoes(at);
        else
            testing::clickAsAMouseDoes(at);

        ASSERT_EQ(listed->stringList(), c.once) << "the typing was handed on";
        EXPECT_EQ(selected(), pressed);
        const QStringList once = pressed.isEmpty() ? QStringList() : QStringList{pressed};
        EXPECT_EQ(clicked, once);
        EXPECT_EQ(doubleClicked, c.twice ? once : QStringList());
        if (!pressed.isEmpty()) {
            EXPECT_TRUE(list->viewport()->rect().intersects(
                list->visualRect(listed->index(int(c.once.indexOf(pressed))))));
        }
    }
}

// A press 3 points inside the bottom of the last row the list shows whole, when handing on the typing puts
// a row above it: the press is delivered where that row now shows in part, at the list's bottom edge, and
// the least move with the button held starts the list's auto-scroll. The moves the list makes itself as it
// scrolls stand where it makes them, inside it, and the row it selects is one it shows.
TEST_F(PressedItemTest, TheMovesAListMakesItselfStandWhereItMakesThem) {
    QStringList many;
    for (int row = 1; row <= 60; ++row)
        many << QString::number(row);
    rows.setStringList(many);
    rowsOnceTyped = QStringList{"new"} + many;
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    int pressedRow = 0; // the last row the list shows whole
    while (list->viewport()->rect().contains(list->visualRect(rows.index(pressedRow + 1))))
        ++pressedRow;
    HeldMoves moves;
    list->viewport()->installEventFilter(&moves);

    field->setFocus();
    testing::typeAsAKeyboardDoes(field, QStringLiteral("x"));
    testing::WindowPoint at = testing::inWindow(
        list->viewport(), list->visualRect(rows.index(pressedRow)).bottomLeft() + QPoint(20, -3));
    testing::sendMouse(at, QEvent::MouseButtonPress);
    at.at += QPointF(1, 0);
    testing::sendMouse(at, QEvent::MouseMove);
    QTest::qWait(300); // the button held at the list's edge
    testing::sendMouse(at, QEvent::MouseButtonRelease);

    ASSERT_EQ(rows.stringList(), rowsOnceTyped) << "the typing was handed on";
    for (const QPointF& place : moves.places)
        EXPECT_TRUE(QRectF(list->viewport()->rect()).contains(place)) << place.x() << ", " << place.y();
    const QModelIndexList selection = list->selectionModel()->selectedRows();
    ASSERT_EQ(selection.size(), 1);
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(selection.first())));
}

// A press low in a row that loses two of its three lines as the typing is handed on is delivered on that
// row as it is now, at its bottom edge. A move of about a pixel with the button held, as a hand makes, and
// the release there stay on that row while the pointer stays within the row as it was drawn; once the
// pointer leaves it, they go on as far from the press as they are.
TEST_F(PressedItemTest, TheMovesOfAPressStayOnTheRowPressedThatShrankWhileWithinItAsDrawn) {
    const struct {
        const char* name;
        QPointF moved; // from the press, where the button then comes up
        const char* selected;
        QStringList clicked;
    } cases[] = {
        {"within the row as drawn", {1.2, 0.8}, "A", {"A"}},
        {"out of the row as drawn", {1.2, 6}, "B", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rows.setStringList({"A\nsecond line\nthird line", "B", "C"});
        rowsOnceTyped = QStringList{"A", "B", "C"};
        list->clearSelection();
        clicked.clear();
        const QRect drawn = list->visualRect(rows.index(0));

        field->setFocus();
        testing::typeAsAKeyboardDoes(field, QStringLiteral("x"));
        // Between pixels, as at 150 %; the move below takes the pointer down to the next whole pixel.
        testing::WindowPoint at = testing::inWindow(
            list->viewport(), QPointF(drawn.left() + 20, drawn.bottom() - 3) + QPointF(2. / 3, 1. / 3));
        testing::sendMouse(at, QEvent::MouseButtonPress);
        ASSERT_EQ(rows.stringList(), rowsOnceTyped) << "the typing was handed on";
        ASSERT_LT(list->visualRect(rows.index(0)).bottom(), drawn.bottom() - 3)
            << "the row shrank under the press";
        at.at += c.moved;
        testing::sendMouse(at, QEvent::MouseMove);
        testing::sendMouse(at, QEvent::MouseButtonRelease);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; // the next press is a click of its own

        EXPECT_EQ(selected(), QString::fromLatin1(c.selected));
        EXPECT_EQ(clicked, c.clicked);
    }
}

// A drag from a row starts at the move that takes the pointer further from the press than the start-drag
// distance, as the list starts it without the door: from a row the list shows in part at its top or bottom
// edge, the pointer going out over the part of the row the list hides and back, and, right after typing,
// from low in a row that shrank under the press as the typing was handed on. Where nothing was typed every
// move reaches the list where it came.
TEST_F(PressedItemTest, ADragStartsOnceThePointerHasGoneTheStartDragDistanceFromThePress) {
    enum class Pressed { rowCutAtTop, rowCutAtBottom, rowThatShrank };
    const struct {
        const char* name;
        Pressed pressed;
        QPoint toward; // the way the pointer goes from the press, by one pixel
    } cases[] = {
        {"up from a row cut at the top edge", Pressed::rowCutAtTop, {0, -1}},
        {"up and to the left from a row cut at the top edge", Pressed::rowCutAtTop, {-1, -1}},
        {"down from a row cut at the bottom edge", Pressed::rowCutAtBottom, {0, 1}},
        {"up from low in a row that shrank", Pressed::rowThatShrank, {0, -1}},
    };
    const int distance = QApplication::startDragDistance();
    // How many pixels from the press each move is: out and back, then to the distance and a pixel past it.
    const QList<int> path{2, 6, 1, distance, distance + 1};
    QStringList many; // rows of two lines, each taller than the distance
    for (int row = 1; row <= 60; ++row)
        many << QStringLiteral("%1\nsecond line").arg(row);
    list->setDragEnabled(true);
    list->setAutoScroll(false); // the list scrolls nowhere once the drag has started
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    HeldMoves moves;
    list->viewport()->installEventFilter(&moves);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool typed = c.pressed == Pressed::rowThatShrank;
        rows.setStringList(typed ? QStringList{"A\nsecond line\nthird line", "B", "C"} : many);
        rowsOnceTyped = QStringList{"A", "B", "C"};
        list->clearSelection();
        list->dragsStarted = 0;
        moves.places.clear();
        // The list scrolled so that the row pressed shows its last 3 pixels at the list's top edge or its
        // first 3 at its bottom edge, and pressed a pixel inside that edge; or pressed low in the row that
        // shrinks.
        const int pressedRow = typed ? 0 : 30;
        list->verticalScrollBar()->setValue(0);
        const QRect unscrolled = list->visualRect(rows.index(pressedRow));
        const int height = list->viewport()->height();
        int pressedY = unscrolled.bottom() - 3;
        if (c.pressed == Pressed::rowCutAtTop) {
            list->verticalScrollBar()->setValue(unscrolled.bottom() - 2);
            pressedY = 1;
        } else if (c.pressed == Pressed::rowCutAtBottom) {
            list->verticalScrollBar()->setValue(unscrolled.top() - height + 3);
            pressedY = height - 2;
        }
        const QRect drawn = list->visualRect(rows.index(pressedRow));
        const QPoint pressedAt(drawn.left() + 20, pressedY);
        ASSERT_TRUE(drawn.contains(pressedAt));
        ASSERT_TRUE(drawn.contains(pressedAt + c.toward * path.last()))
            << "the row reaches past the distance";
        // The first move that takes the pointer further from the press than the distance.
        const auto pastDistance = [&](int pixels) {
            return (c.toward * pixels).manhattanLength() > distance;
        };
        const qsizetype dragMove = std::find_if(path.begin(), path.end(), pastDistance) - path.begin();

        if (typed) {
            field->setFocus();
            testing::typeAsAKeyboardDoes(field, QStringLiteral("x"));
        }
        const testing::WindowPoint press = testing::inWindow(list->viewport(), pressedAt);
        testing::sendMouse(press, QEvent::MouseButtonPress);
        ASSERT_EQ(rows.stringList(), typed ? rowsOnceTyped : many) << "the typing was handed on";
        if (typed) {
            ASSERT_LT(list->visualRect(rows.index(0)).bottom(), pressedAt.y()) << "the row shrank";
        }
        QList<QPointF> sent;
        qsizetype startedAt = -1;
        for (qsizetype move = 0; move < path.size(); ++move) {
            sent << pressedAt + c.toward * path[move];
            testing::sendMouse({press.window, press.at + c.toward * path[move]}, QEvent::MouseMove);
            if (startedAt < 0 && list->dragsStarted > 0)
                startedAt = move;
        }
        testing::sendMouse({press.window, press.at + c.toward * path.last()}, QEvent::MouseButtonRelease);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; // the next press is a click of its own

        EXPECT_EQ(startedAt, dragMove);
        if (!typed) {
            EXPECT_EQ(moves.places, sent);
        }
    }
}

// A press half a pixel outside the list's top or left edge, as the window gets it at 200 %, right after
// typing: the window hands it to the list on the list's first pixel, and it acts on the row drawn there.
TEST_F(PressedItemTest, APressHalfAPixelOutsideTheListActsOnTheRowAtItsEdge) {
    const QStringList before{"A", "B", "C", "D"};
    rowsOnceTyped = QStringList{"B", "C", "D", "A"}; // the row first typed into sorts last
    rows.setStringList(before);
    const QRect first = list->visualRect(rows.index(0));
    const struct {
        const char* name;
        QPointF at; // in the list's viewport
    } cases[] = {
        {"above its top edge", {first.center().x() + 0.5, -0.5}},
        {"left of its left edge", {-0.5, first.center().y() + 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rows.setStringList(before);
        list->clearSelection();
        clicked.clear();

        field->setFocus();
        testing::typeAsAKeyboardDoes(field, QStringLiteral("x"));
        testing::clickAsAMouseDoes(testing::inWindow(list->viewport(), c.at));

        ASSERT_EQ(rows.stringList(), rowsOnceTyped) << "the typing was handed on";
        EXPECT_EQ(selected(), QStringLiteral("A"));
        EXPECT_EQ(clicked, QStringList{"A"});
    }
}

} // namespace
} // namespace tallowmere
