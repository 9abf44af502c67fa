#include "views/ItemIdentity.h"
#include "views/KeyboardTyping.h"
#include "views/MousePressing.h"
#include "views/TypingPause.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

namespace tallowmere {
namespace {

// Rows that name themselves at identityRole, as the lists of records name their records.
class NamedRows : public QStringListModel {
public:
    QVariant data(const QModelIndex& index, int role) const override {
        return QStringListModel::data(index, role == identityRole ? int(Qt::DisplayRole) : role);
    }
};

// A field and a list beside it, the list's rows changed the moment the field's typing is handed on.
class PressedItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(list);
        list->setModel(&rows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(list, &QListView::clicked, &window,
                         [this](const QModelIndex& index) { clicked << index.data().toString(); });
        QObject::connect(list, &QListView::doubleClicked, &window,
                         [this](const QModelIndex& index) { doubleClicked << index.data().toString(); });
        typing.watch(field, [this](const QString&) { rows.setStringList(rowsOnceTyped); });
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
    QListView* list = new QListView(&window);
    NamedRows rows;
    TypingPause typing;
    QStringList rowsOnceTyped;
    QStringList clicked;
    QStringList doubleClicked;
};

// A press right after typing acts on the row drawn under the pointer as the button went down, and so do
// its release and a double click, though handing on the typing moves that row, scrolls it out of the
// list's view, removes it, or puts a row where there was none.
TEST_F(PressedItemTest, APressActsOnTheRowDrawnUnderItWhateverTheTypingDoesToTheList) {
    QStringList many;
    for (char letter = 'A'; letter <= 'T'; ++letter)
        many << QString(QChar(letter));
    const struct {
        const char* name;
        QStringList before;
        QStringList once;
        int pressedRow; // a row past the last is the empty place below it
        bool twice;
        bool byFinger;
        const char* expected; // the row selected and clicked, or none
    } cases[] = {
        {"sorted elsewhere", {"A", "B", "C", "D"}, {"B", "C", "D", "A"}, 2, false, false, "C"},
        {"touched", {"A", "B", "C", "D"}, {"B", "C", "D", "A"}, 2, false, true, "C"},
        {"double clicked", {"A", "B", "C", "D"}, {"B", "C", "D", "A"}, 2, true, false, "C"},
        {"scrolled out of view", many, QStringList{"new"} + many, 0, false, false, nullptr},
        {"gone", {"A", "B", "C"}, {"A", "B"}, 2, false, false, ""},
        {"where there was none", {"A", "B"}, {"A", "B", "C", "D"}, 2, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rows.setStringList(c.before);
        rowsOnceTyped = c.once;
        list->scrollToTop();
        list->clearSelection();
        clicked.clear();
        doubleClicked.clear();
        int pressedRow = c.pressedRow;
        if (!c.expected) // the last row the list shows whole
            while (list->viewport()->rect().contains(list->visualRect(rows.index(pressedRow + 1))))
                ++pressedRow;
        const QString pressed = c.expected ? QString::fromLatin1(c.expected) : c.before.at(pressedRow);
        const QRect row = pressedRow < c.before.size()
                              ? list->visualRect(rows.index(pressedRow))
                              : list->visualRect(rows.index(pressedRow - 1)).translated(0, 30);
        ASSERT_TRUE(list->viewport()->rect().contains(row.center()));

        field->setFocus();
        testing::typeAsAKeyboardDoes(field, QStringLiteral("x"));
        if (c.byFinger)
            testing::tapAsAFingerDoes(list->viewport(), row.center());
        else if (c.twice)
            testing::doubleClickAsAMouseDoes(list->viewport(), row.center());
        else
            testing::clickAsAMouseDoes(list->viewport(), row.center());

        ASSERT_EQ(rows.stringList(), c.once) << "the typing was handed on";
        EXPECT_EQ(selected(), pressed);
        const QStringList once = pressed.isEmpty() ? QStringList() : QStringList{pressed};
        EXPECT_EQ(clicked, once);
        EXPECT_EQ(doubleClicked, c.twice ? once : QStringList());
        if (!pressed.isEmpty()) {
            EXPECT_TRUE(list->viewport()->rect().intersects(
                list->visualRect(rows.index(int(c.once.indexOf(pressed))))));
        }
    }
}

} // namespace
} // namespace tallowmere
