#include "views/ideas/IdeasView.h"

#include "models/AIProjectModels.h"
#include "services/IdeaActions.h"
#include "store/ModelContext.h"
#include "views/KeyboardTyping.h"
#include "views/LongLineEditing.h"
#include "views/MousePressing.h"
#include "views/TestScreenEnvironment.h"
#include "views/TypingPause.h"
#include "views/ideas/IdeaDetailView.h"
#include "views/shared/EmptyStateView.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

class IdeasViewTest : public ::testing::Test {
protected:
    AIProjectIdea* addIdea(const QString& title, int daysAgo, const QString& product = {},
                           const QString& tags = {}) {
        const QDateTime when = QDateTime::currentDateTimeUtc().addDays(-daysAgo);
        AIProjectIdea* idea = IdeaActions::createQuickIdea(context(), title, fixedClock(when));
        IdeaActions::setText(context(), *idea, IdeaText::productContext, product);
        IdeaActions::setText(context(), *idea, IdeaText::tags, tags);
        return idea;
    }
    IdeasView& show() {
        m_view = std::make_unique<IdeasView>(m_environment.environment());
        m_view->resize(1100, 800);
        m_view->show();
        return *m_view;
    }
    template <class W> W* child(const char* name) { return m_view->findChild<W*>(QString::fromLatin1(name)); }
    QStringList listed() {
        QStringList titles;
        QAbstractItemModel* model = child<QListView>("ideaList")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            titles << model->index(row, 0).data().toString();
        }
        return titles;
    }
    QString shownTitle() {
        auto* detail = m_view->findChild<IdeaDetailView*>();
        return detail && detail->isVisibleTo(m_view.get()) ? child<QLineEdit>("ideaTitle")->text()
                                                           : QString();
    }
    void search(const QString& text) { child<QLineEdit>("ideaSearch")->setText(text); }
    ModelContext& context() { return m_environment.context(); }

    TestScreenEnvironment m_environment;
    std::unique_ptr<IdeasView> m_view;
};

TEST_F(IdeasViewTest, WithoutIdeasTheScreenSaysSoAndAQuickIdeaStartsTheList) {
    show();
    auto* empty = m_view->findChild<EmptyStateView*>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->title(), "No ideas yet");

    auto* add = child<QPushButton>("addIdea");
    EXPECT_FALSE(add->isEnabled());
    QTest::keyClicks(child<QLineEdit>("quickIdeaTitle"), "  Window decal  ");
    ASSERT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(listed(), QStringList{"Window decal"});
    EXPECT_EQ(shownTitle(), "Window decal");
    EXPECT_TRUE(child<QLineEdit>("quickIdeaTitle")->text().isEmpty());
    EXPECT_FALSE(add->isEnabled());
}

TEST_F(IdeasViewTest, SearchLooksInTitleDescriptionProductAndTagsNewestFirst) {
    addIdea("Custom mug", 3, "Ceramic 11 oz");
    addIdea(QStringLiteral("Caf\u00e9 sign"), 2, "", "gift, wedding");
    AIProjectIdea* hidden = addIdea("Porch sign", 1);
    IdeaActions::setText(context(), *hidden, IdeaText::proofWording, "ceramic");
    show();
    EXPECT_EQ(listed(), (QStringList{"Porch sign", QStringLiteral("Caf\u00e9 sign"), "Custom mug"}));
    EXPECT_EQ(shownTitle(), "Porch sign");
    search("MUG");
    EXPECT_EQ(listed(), QStringList{"Custom mug"});
    search("ceramic");
    EXPECT_EQ(listed(), QStringList{"Custom mug"});
    search("gift wed");
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Caf\u00e9 sign")});
    search(QStringLiteral("CAFE\u0301"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Caf\u00e9 sign")});
    search("zzz");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(shownTitle(), QString());
}

TEST_F(IdeasViewTest, EditsAreWrittenWhenTypingPausesWithoutMovingTheIdeaAndArchiveClearsTheSelection) {
    addIdea("Older", 2);
    AIProjectIdea* newer = addIdea("Newer", 1);
    const QDateTime modified = newer->dateModified;
    show();
    auto* list = child<QListView>("ideaList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    auto* title = child<QLineEdit>("ideaTitle");
    title->setFocus();
    QTest::keyClicks(title, "!");
    EXPECT_TRUE(QTest::qWaitFor([&] { return newer->title == "Newer!"; }, 5000));
    EXPECT_EQ(newer->dateModified, modified);
    EXPECT_EQ(listed(), (QStringList{"Newer!", "Older"}));
    // The editor stays the one typed into.
    EXPECT_EQ(child<QLineEdit>("ideaTitle"), title);

    child<QComboBox>("ideaStatus")->activated(5);
    EXPECT_EQ(newer->statusRawValue, "Archived");
    EXPECT_EQ(listed(), QStringList{"Older"});
    EXPECT_EQ(shownTitle(), "Newer!");

    // Archive clears the selection: the first listed idea shows.
    QTest::mouseClick(child<QPushButton>("archiveIdea"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(newer->dateModified, modified);
    EXPECT_EQ(shownTitle(), "Older");
    EXPECT_TRUE(list->selectionModel()->selectedRows().isEmpty());
}

TEST_F(IdeasViewTest, ADescriptionOfOneLongLineIsEditedAPieceAtATimeAndKeptWhole) {
    AIProjectIdea* idea = addIdea(QStringLiteral("Porch sign"), 0);
    QString line;
    while (line.size() < 10'000)
        line += QStringLiteral("Layered porch sign in matte vinyl ");
    const QString description = line + QStringLiteral("\nSecond line");
    IdeaActions::setText(context(), *idea, IdeaText::originalDescription, description);
    show();
    auto* field = child<QPlainTextEdit>("ideaDescription");
    ASSERT_NE(field, nullptr);
    // The long line is laid out in pieces; the text stays as it was.
    ASSERT_GT(field->document()->blockCount(), 3);
    const QTextBlock second = field->document()->findBlockByNumber(1);
    const int firstPiece = second.position() - 1;

    // What the idea holds once the typing has paused.
    const auto written = [&] {
        TypingPause::writeAllNow();
        return idea->originalDescription;
    };

    // Typing where the second piece starts writes the one character into the one line.
    field->setFocus();
    field->setTextCursor(QTextCursor(second));
    QTest::keyClicks(field, QStringLiteral("x"));
    QString expected = description;
    expected.insert(firstPiece, u'x');
    EXPECT_EQ(written(), expected);

    // Backspace at the start of a piece deletes the character before it, and Return breaks the line.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    expected = description;
    expected.remove(firstPiece - 1, 1);
    EXPECT_EQ(written(), expected);
    QTest::keyClick(field, Qt::Key_Return);
    expected.insert(firstPiece - 1, u'\n');
    EXPECT_EQ(written(), expected);
    field->undo();
    expected.remove(firstPiece - 1, 1);
    EXPECT_EQ(written(), expected);

    // A copied stretch across two pieces is the text itself.
    QTextCursor across(field->document());
    across.setPosition(firstPiece - 10);
    across.setPosition(firstPiece + 10, QTextCursor::KeepAnchor);
    field->setTextCursor(across);
    field->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), expected.mid(firstPiece - 10, 19));
}

// Every text field of an idea takes a pasted line of any length, laid out a part at a time, and keeps
// the text as typed.
TEST_F(IdeasViewTest, EveryTextFieldOfAnIdeaEditsALongPastedLineAndKeepsItWhole) {
    AIProjectIdea* idea = addIdea(QStringLiteral("Porch sign"), 0);
    show();
    const struct {
        const char* field;
        QString AIProjectIdea::*stored;
    } fields[] = {
        {"ideaDescription", &AIProjectIdea::originalDescription},
        {"ideaPrompt", &AIProjectIdea::finalPrompt},
        {"ideaProofWording", &AIProjectIdea::proofWording},
        {"ideaPricingNotes", &AIProjectIdea::pricingNotes},
        {"ideaResponseWorkspace", &AIProjectIdea::responseWorkspace},
    };
    for (const auto& entry : fields) {
        SCOPED_TRACE(entry.field);
        testing::expectALongLineEditedWhole(child<QPlainTextEdit>(entry.field),
                                            [&] { return (*idea).*entry.stored; });
    }
}

// Typing writes the idea once, when it pauses, and at once when the owner goes to another idea or
// another section: nothing typed is lost, and the store saves it.
TEST_F(IdeasViewTest, TypingIsWrittenOnceAndBeforeAnotherIdeaOrSectionShows) {
    AIProjectIdea* older = addIdea("Older", 2);
    AIProjectIdea* newer = addIdea("Newer", 1);
    show();
    int writes = 0;
    QObject::connect(&context(), &ModelContext::changed, m_view.get(), [&] { ++writes; });

    // Newer shows first. Its typing is written when the owner clicks another idea.
    auto* description = child<QPlainTextEdit>("ideaDescription");
    description->setFocus();
    description->moveCursor(QTextCursor::End);
    QTest::keyClicks(description, " in oak");
    QTest::keyClicks(child<QLineEdit>("ideaTitle"), " sign");
    EXPECT_EQ(writes, 0) << "nothing is written while the owner types";
    auto* list = child<QListView>("ideaList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(newer->originalDescription, "Newer in oak");
    EXPECT_EQ(newer->title, "Newer sign");
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(shownTitle(), "Older");

    // Chosen another way (a key in the list), the idea shown before keeps what was typed into it.
    QTest::keyClicks(child<QPlainTextEdit>("ideaPricingNotes"), "At cost");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(older->pricingNotes, "At cost");
    EXPECT_EQ(shownTitle(), "Newer sign");

    // Leaving the section writes too; the store saves what was written.
    QTest::keyClicks(child<QPlainTextEdit>("ideaPrompt"), "Cut in birch");
    m_view->hide();
    EXPECT_EQ(newer->finalPrompt, "Cut in birch");
    QCoreApplication::processEvents();
    EXPECT_FALSE(context().hasUnsavedChanges());
}

// Typing that never rests as long as a pause reaches the idea and the store while it goes on.
TEST_F(IdeasViewTest, SteadyTypingReachesTheIdeaAndTheStoreWhileItGoesOn) {
    AIProjectIdea* idea = addIdea("Sign", 1);
    ASSERT_TRUE(context().save());
    show();
    QStringList savedTitles;
    QObject saves;
    QObject::connect(&context(), &ModelContext::saved, &saves, [&] { savedTitles << idea->title; });
    auto* title = child<QLineEdit>("ideaTitle");
    title->setFocus();
    title->end(false);
    // Twenty keys 150 ms apart: three seconds without a pause.
    const QString typed = QStringLiteral("abcdefghijklmnopqrst");
    for (const QChar key : typed) {
        QTest::keyClick(title, key.toLatin1());
        QTest::qWait(150);
    }
    ASSERT_FALSE(savedTitles.isEmpty()) << "nothing was saved while the owner typed";
    // The first save came while the typing went on, with every key typed until then.
    const QString first = savedTitles.first();
    EXPECT_TRUE(first.startsWith("Sign") && typed.startsWith(first.mid(4))) << first.toStdString();
    EXPECT_GE(first.size() - 4, 5);
    EXPECT_LT(first.size() - 4, typed.size());
}

// A press right after typing, handed to the window as the system hands it: at a whole pixel of the window,
// or between pixels as at 125 %, 150 % or 200 %, where Qt hands the list the press at a whole pixel.
struct PressAfterTyping {
    const char* name;
    const char* field;
    const char* typed;
    QString AIProjectIdea::*stored;
    const char* search;
    bool nearTop; // pressed 4 points inside the top of the next row, else inside its bottom
    QPointF betweenPixels;
};

void PrintTo(const PressAfterTyping& entry, std::ostream* out) {
    *out << entry.name;
}

class IdeasPressAfterTypingTest : public IdeasViewTest,
                                  public ::testing::WithParamInterface<PressAfterTyping> {};

// A press right after typing selects the idea drawn under the pointer as the button went down, though
// handing on the typing first makes the row typed into grow or shrink by a line, or stop matching the
// search, and moves the rows after it.
TEST_P(IdeasPressAfterTypingTest, SelectsTheIdeaDrawnUnderIt) {
    const PressAfterTyping& entry = GetParam();
    addIdea("Sign one", 3);
    AIProjectIdea* typedInto = addIdea("Sign two", 2, "", "gift");
    addIdea("Sign three", 1);
    show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    search(QString::fromLatin1(entry.search));
    auto* list = child<QListView>("ideaList");
    ASSERT_EQ(listed(), (QStringList{"Sign three", "Sign two", "Sign one"}));
    testing::clickAsAMouseDoes(list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
    ASSERT_EQ(shownTitle(), "Sign two");

    auto* field = child<QLineEdit>(entry.field);
    field->setFocus();
    field->selectAll();
    testing::pressAndRelease(field, Qt::Key_Backspace);
    testing::typeAsAKeyboardDoes(field, QString::fromLatin1(entry.typed));
    const QRect next = list->visualRect(list->model()->index(2, 0));
    testing::WindowPoint pressed = testing::inWindow(
        list->viewport(), QPoint(next.center().x(), entry.nearTop ? next.top() + 4 : next.bottom() - 4));
    pressed.at += entry.betweenPixels;
    testing::clickAsAMouseDoes(pressed);

    EXPECT_EQ((*typedInto).*entry.stored, QString::fromLatin1(entry.typed));
    EXPECT_EQ(shownTitle(), QStringLiteral("Sign one"));
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().data().toString(), QStringLiteral("Sign one"));
}

// The row typed into gains the product's line, loses the tags' line, or no longer matches the search.
QString AIProjectIdea::*const product = &AIProjectIdea::productContext;
QString AIProjectIdea::*const tags = &AIProjectIdea::tagsRawValue;
QString AIProjectIdea::*const title = &AIProjectIdea::title;
INSTANTIATE_TEST_SUITE_P(
    Ideas, IdeasPressAfterTypingTest,
    ::testing::Values(
        PressAfterTyping{"ProductAtAWholePixel", "ideaProduct", "Mug", product, "", true, {}},
        PressAfterTyping{"ProductAt150Percent", "ideaProduct", "Mug", product, "", true, {1. / 3, 2. / 3}},
        PressAfterTyping{"ProductAt125Percent", "ideaProduct", "Mug", product, "", true, {0.8, 0.4}},
        PressAfterTyping{"TagsAtAWholePixel", "ideaTags", "", tags, "", false, {}},
        PressAfterTyping{"TagsAt150Percent", "ideaTags", "", tags, "", false, {1. / 3, 2. / 3}},
        PressAfterTyping{"TagsAt200Percent", "ideaTags", "", tags, "", false, {0.5, 0.5}},
        PressAfterTyping{"TitleAtAWholePixel", "ideaTitle", "Mug", title, "sign", true, {}},
        PressAfterTyping{"TitleAt150Percent", "ideaTitle", "Mug", title, "sign", true, {2. / 3, 1. / 3}}),
    [](const ::testing::TestParamInfo<PressAfterTyping>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallowmere
