/*
 * Tests the prompt library screen against a TestScreenEnvironment that provides a model context
 * and a desktop clipboard. The fixture builds the view only when show() is called, so a test can
 * seed templates into the context first. Cards are found through named CardGridView children and
 * the first column of their models, and card actions are clicked at the rectangles the delegate
 * reports, so each click lands where the card draws it. The later tests cover in-place editing: a
 * click on a card field opens an editor in the grid viewport, typed text is written back to the
 * record, leaving the card closes the editor, and a card action clicked while editing still acts
 * on the edited card, even when the grid re-sorts it between press and release.
 */
#include "views/prompts/PromptLibraryView.h"

#include "models/AIProjectModels.h"
#include "services/PromptActions.h"
#include "services/PromptTemplateSeed.h"
#include "store/ModelContext.h"
#include "views/TestScreenEnvironment.h"
#include "views/cards/CardGridView.h"
#include "views/prompts/PromptCardDelegate.h"
#include "views/shared/Typography.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

// Owns the environment and the view; m_environment is declared first, so it is destroyed after the
// view built from it.
class PromptLibraryViewTest : public ::testing::Test {
protected:
    PromptLibraryView& show() {
        // The view is built from the environment's contents at this moment, so records inserted
        // before the call appear on first display.
        m_view = std::make_unique<PromptLibraryView>(m_environment.environment());
        m_view->resize(1100, 800);
        m_view->show();
        return *m_view;
    }
    CardGridView* grid(const char* name) {
        return m_view->findChild<CardGridView*>(QString::fromLatin1(name));
    }
    // Reads the display text of column 0 in every row, which is each card's name in the order the
    // grid shows them.
    QStringList names(const char* gridName) {
        QStringList shown;
        QAbstractItemModel* model = grid(gridName)->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            shown << model->index(row, 0).data().toString();
        }
        return shown;
    }
    // Clicks the card's action as the owner does, at the place the card draws it.
    void clickAction(const char* gridName, int row, int action) {
        CardGridView* cards = grid(gridName);
        const QModelIndex index = cards->model()->index(row, 0);
        // The cast assumes the grid's delegate is a CardDelegate; actionRects takes the card's
        // visual rect and returns one rect per action, indexed by the delegate's action constants.
        auto* delegate = static_cast<CardDelegate*>(cards->itemDelegate());
        const QRect button =
            delegate->actionRects(cards->visualRect(index), index, cards).at(std::size_t(action));
        QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, button.center());
    }
    // setText applies the search at once, with no typing or Return.
    void search(const QString& text) { m_view->findChild<QLineEdit*>("promptSearch")->setText(text); }
    // Returns the first push button whose text matches exactly, or null when none does.
    QPushButton* button(const QString& text) {
        for (QPushButton* candidate : m_view->findChildren<QPushButton*>()) {
            if (candidate->text() == text) {
                return candidate;
            }
        }
        return nullptr;
    }
    ModelContext& context() { return m_environment.context(); }

    TestScreenEnvironment m_environment;
    std::unique_ptr<PromptLibraryView> m_view;
};

TEST_F(PromptLibraryViewTest, AnEmptyLibraryOffersTheFiveStartersAndNoSavedSection) {
    show();
    EXPECT_FALSE(grid("savedPromptGrid")->isVisibleTo(m_view.get()));
    EXPECT_EQ(names("starterPromptGrid").size(), 5);
    EXPECT_EQ(m_view->statusMessage(), QString());
    // Cards sit at least 260 wide, as many to a row as fit.
    EXPECT_GE(grid("starterPromptGrid")->columnWidth(), 260);
    EXPECT_GE(grid("starterPromptGrid")->columnCount(), 3);
}

TEST_F(PromptLibraryViewTest, TheOwnerSavesCopiesAndArchivesStarters) {
    show();
    // Saving starter 2 adds one record; Add Starters then adds only the 4 not yet saved, five in
    // all.
    clickAction("starterPromptGrid", 2, PromptCardDelegate::save);
    EXPECT_EQ(m_view->statusMessage(), "Saved Customer Proof Message.");
    EXPECT_EQ(names("savedPromptGrid"), QStringList{"Customer Proof Message"});

    QTest::mouseClick(button("Add Starters"), Qt::LeftButton);
    EXPECT_EQ(m_view->statusMessage(), "Added 4 starter templates.");
    EXPECT_EQ(names("savedPromptGrid").size(), 5);

    clickAction("starterPromptGrid", 0, PromptCardDelegate::copyStarter);
    EXPECT_EQ(m_environment.desktop().clipboard.contents, PromptTemplateSeed::starters()[0].promptText());
    EXPECT_EQ(m_view->statusMessage(), "Prompt copied.");

    // The archived card's row is looked up by name, because the saved grid orders its cards
    // itself.
    const int listing = int(names("savedPromptGrid").indexOf("Product Listing Copy"));
    clickAction("savedPromptGrid", listing, PromptCardDelegate::archive);
    EXPECT_FALSE(names("savedPromptGrid").contains("Product Listing Copy"));
    // Saving starter 3 again adds no record: the context still holds five templates, the archived
    // one included.
    clickAction("starterPromptGrid", 3, PromptCardDelegate::save);
    EXPECT_EQ(m_view->statusMessage(), "Template already saved.");
    EXPECT_EQ(context().count<AIPromptTemplate>(), 5u);
}

TEST_F(PromptLibraryViewTest, SearchIgnoresCaseFindsCanonicallyEqualTextAndLooksInEachListsOwnFields) {
    // The starters are added before show() so they appear as saved cards; the custom template's
    // name uses a precomposed é for the normalization checks below.
    PromptActions::addStarters(context(), systemClock());
    AIPromptTemplate cafe(QUuid::createUuid(), QStringLiteral("Caf\u00e9 menu board"),
                          AIPromptTemplateCategory::custom, "Chalk style", "", "", {}, {},
                          AIPromptMode::socialCopy, false, false, {}, {});
    context().insert(std::move(cafe));
    show();
    // "proof" matches two starters but only one saved card, because each list searches its own
    // fields.
    search("proof");
    EXPECT_EQ(names("starterPromptGrid"), (QStringList{"Cricut SVG Project Plan", "Customer Proof Message"}));
    EXPECT_EQ(names("savedPromptGrid"), QStringList{"Customer Proof Message"});
    search("bridge");
    EXPECT_EQ(names("starterPromptGrid"), QStringList{"Cricut 4.0 Ardenne of Millbrook Wall Sign"});
    EXPECT_FALSE(grid("savedPromptGrid")->isVisibleTo(m_view.get()));
    // "CAFE" followed by a combining acute accent matches the precomposed "Café" once case and
    // canonical form are made equal, while plain "cafe" matches nothing, so accents are not
    // stripped.
    search(QStringLiteral("CAFE\u0301"));
    EXPECT_EQ(names("savedPromptGrid"), QStringList{QStringLiteral("Caf\u00e9 menu board")});
    search("cafe");
    EXPECT_FALSE(grid("savedPromptGrid")->isVisibleTo(m_view.get()));
}

TEST_F(PromptLibraryViewTest, TypingIntoAnOpenCardIsWrittenWhenItPauses) {
    PromptActions::saveStarter(context(), PromptTemplateSeed::starters()[4], systemClock());
    show();
    CardGridView* cards = grid("savedPromptGrid");
    const QModelIndex index = cards->model()->index(0, 0);
    // edit() opens the card's editor directly; it lives inside the viewport, which is where
    // findChild looks for it.
    cards->edit(index);
    auto* name = cards->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, " 2");
    AIPromptTemplate* saved = context().fetch<AIPromptTemplate>().front();
    // The record is not written on each key; qWaitFor polls for up to five seconds until the name
    // changes after typing stops.
    EXPECT_TRUE(QTest::qWaitFor([&] { return saved->name == "Pricing and Upsell Helper 2"; }, 5000));
    // The open card stays open while the record changes under it.
    EXPECT_EQ(cards->viewport()->findChild<QLineEdit*>(), name);
}

// Whether the card as drawn on the screen shows `color` somewhere inside `area`.
bool shows(QWidget* viewport, const QRect& area, const QColor& color) {
    // Only the given area is grabbed, so a match elsewhere on the card does not count.
    const QImage shot = viewport->grab(area).toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // A summed absolute difference over the three channels below 90 counts as the colour,
            // so nearby shades at drawn edges still match.
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <
                90)
                return true;
        }
    return false;
}

TEST_F(PromptLibraryViewTest, AClickOnAFieldOfACardEditsItThereAndLeavingTheCardClosesIt) {
    PromptActions::saveStarter(context(), PromptTemplateSeed::starters()[0], systemClock()); // a favourite
    show();
    // The clicks below depend on keyboard focus, so the window is made active and the test stops
    // if it never becomes so.
    m_view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
    CardGridView* cards = grid("savedPromptGrid");
    auto* delegate = static_cast<PromptCardDelegate*>(cards->itemDelegate());
    const QModelIndex index = cards->model()->index(0, 0);
    const QRect card = cards->visualRect(index);
    AIPromptTemplate* saved = context().fetch<AIPromptTemplate>().front();
    const QString purpose = saved->purpose;

    // One click on the purpose starts typing there.
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {},
                      delegate->fieldRect(card, index, PromptTemplateText::purpose).center());
    // The editor opened by the click is whatever widget now holds focus, and it must sit inside
    // the grid viewport.
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    ASSERT_TRUE(cards->viewport()->isAncestorOf(typing));
    // Ctrl+End moves the cursor to the end of the text so the typing appends.
    QTest::keyClick(typing, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(typing, " Today.");

    // The open card still shows its category badge and its favourite star.
    QCoreApplication::processEvents();
    EXPECT_TRUE(shows(cards->viewport(), delegate->badgeRect(card, index), namedColor(NamedColor::blue)));
    EXPECT_TRUE(shows(cards->viewport(), delegate->starRect(card), namedColor(NamedColor::yellow)));

    // A click on the name moves the typing there, in the same card.
    QTest::mouseClick(
        cards->viewport()->childAt(delegate->fieldRect(card, index, PromptTemplateText::name).center()),
        Qt::LeftButton);
    ASSERT_TRUE(QApplication::focusWidget()->inherits("QLineEdit"));
    EXPECT_EQ(saved->purpose, purpose + " Today.") << "written as the typing left the purpose";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), " 2");

    // Leaving the card writes what was typed last and closes it; the edits stay.
    QTest::mouseClick(m_view->findChild<QLineEdit*>("promptSearch"), Qt::LeftButton);
    // Posted events run and deferred deletes are flushed so the closed editor is really gone
    // before the viewport is searched for it.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(delegate->isEditing());
    EXPECT_EQ(cards->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(saved->name, "Cricut SVG Project Plan 2");
    EXPECT_EQ(names("savedPromptGrid"), QStringList{"Cricut SVG Project Plan 2"});
    EXPECT_EQ(saved->purpose, purpose + " Today.");
}

// The first click on a card's action right after its texts were typed acts, on the card as typed: the
// click that closes the open card is not taken for a click that only closes it.
TEST_F(PromptLibraryViewTest, ACardsActionActsAtTheFirstClickAfterAnEditOnTheCardAsEdited) {
    PromptActions::saveStarter(context(), PromptTemplateSeed::starters()[0], systemClock());
    show();
    m_view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
    // Saving starter 1 sets a status message other than "Prompt copied.", so the message at the
    // end shows that the copy itself ran.
    clickAction("starterPromptGrid", 1, PromptCardDelegate::save);
    const QString before = m_view->statusMessage();
    ASSERT_NE(before, "Prompt copied.");
    AIPromptTemplate* saved = context().fetch<AIPromptTemplate>().front();
    CardGridView* cards = grid("savedPromptGrid");
    auto* delegate = static_cast<PromptCardDelegate*>(cards->itemDelegate());
    // The row is found by name, because the grid orders saved cards itself.
    const int row = int(names("savedPromptGrid").indexOf(saved->name));
    const QModelIndex index = cards->model()->index(row, 0);

    QTest::mouseClick(
        cards->viewport(), Qt::LeftButton, {},
        delegate->fieldRect(cards->visualRect(index), index, PromptTemplateText::instructions).center());
    QWidget* typing = QApplication::focusWidget();
    ASSERT_TRUE(typing && cards->viewport()->isAncestorOf(typing));
    QTest::keyClick(typing, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(typing, " Keep it short.");
    // The copy is clicked while the instructions editor is still open; the checks show that the
    // edit was written first and that the clipboard holds the edited text.
    clickAction("savedPromptGrid", row, PromptCardDelegate::copySaved);

    EXPECT_TRUE(saved->baseInstructions.endsWith(" Keep it short."));
    EXPECT_EQ(m_environment.desktop().clipboard.contents, promptTemplateText(*saved));
    EXPECT_EQ(m_view->statusMessage(), "Prompt copied.");
}

// A real click lets the event loop turn between press and release: the press closes the card open for
// typing, and the list sorts the renamed card to another row before the button comes up. The action
// acts on the card the button went down on.
TEST_F(PromptLibraryViewTest, ACardsActionActsOnTheCardItWentDownOnWhereverTheListMovedIt) {
    // Three saved cards give a renamed card other rows to move across.
    for (const std::size_t starter : {0, 1, 2})
        PromptActions::saveStarter(context(), PromptTemplateSeed::starters()[starter], systemClock());
    show();
    m_view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
    CardGridView* cards = grid("savedPromptGrid");
    auto* delegate = static_cast<PromptCardDelegate*>(cards->itemDelegate());
    const std::vector<AIPromptTemplate*> saved = context().fetch<AIPromptTemplate>();
    // Snapshot of each record's favourite and archived flags in the fixed order of `saved`,
    // compared before and after clicks.
    const auto states = [&saved] {
        std::vector<std::pair<bool, bool>> favoriteAndArchived;
        for (const AIPromptTemplate* card : saved)
            favoriteAndArchived.emplace_back(card->isFavorite, card->isArchived);
        return favoriteAndArchived;
    };
    // Renames the second card so that it sorts first, then presses `action` on it and lets the event
    // loop turn before the button comes up `moved` away. Gives the index of the renamed card in `saved`.
    int renames = 0;
    const auto renameSecondAndClick = [&](int action, QPoint moved = {}) {
        const QModelIndex second = cards->model()->index(1, 0);
        // The second row's record is found by matching its displayed name against `saved`.
        const auto renamed = std::size_t(std::find_if(saved.begin(), saved.end(),
                                                      [&second](const AIPromptTemplate* card) {
                                                          return card->name == second.data().toString();
                                                      }) -
                                         saved.begin());
        QTest::mouseClick(
            cards->viewport(), Qt::LeftButton, {},
            delegate->fieldRect(cards->visualRect(second), second, PromptTemplateText::name).center());
        QWidget* typing = QApplication::focusWidget();
        EXPECT_TRUE(typing && cards->viewport()->isAncestorOf(typing));
        // Ctrl+A selects the whole name so that the new one replaces it.
        QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
        // Each rename starts with "A" and a smaller digit than the one before, "A9 card" then "A8
        // card", so every renamed card sorts first.
        QTest::keyClicks(typing, QStringLiteral("A%1 card").arg(9 - renames++));
        const QPoint place =
            delegate->actionRects(cards->visualRect(second), second, cards).at(std::size_t(action)).center();
        // Press and release are sent separately, with a 50 ms wait in between so the event loop
        // runs as it does during a real click.
        QTest::mousePress(cards->viewport(), Qt::LeftButton, {}, place);
        QTest::qWait(50);
        EXPECT_EQ(names("savedPromptGrid").front(), saved.at(renamed)->name) << "sorted first meanwhile";
        // The release lands where the press did unless `moved` shifts it.
        QTest::mouseRelease(cards->viewport(), Qt::LeftButton, {}, place + moved);
        QCoreApplication::processEvents();
        return renamed;
    };

    const std::size_t copied = renameSecondAndClick(PromptCardDelegate::copySaved);
    EXPECT_EQ(m_environment.desktop().clipboard.contents, promptTemplateText(*saved[copied]));
    EXPECT_EQ(m_view->statusMessage(), "Prompt copied.");

    // Favourite toggles the clicked record's flag and archive sets its flag; every other record
    // must stay unchanged.
    for (const int action : {PromptCardDelegate::favorite, PromptCardDelegate::archive}) {
        std::vector<std::pair<bool, bool>> expected = states();
        const std::size_t clicked = renameSecondAndClick(action);
        if (action == PromptCardDelegate::favorite)
            expected[clicked].first = !expected[clicked].first;
        else
            expected[clicked].second = true;
        EXPECT_EQ(states(), expected) << "action " << action;
    }

    // A release that has moved away from where the button went down clicks nothing.
    const std::vector<std::pair<bool, bool>> before = states();
    // The release is shifted by exactly startDragDistance along x.
    renameSecondAndClick(PromptCardDelegate::favorite, QPoint(QApplication::startDragDistance(), 0));
    EXPECT_EQ(states(), before);
}

} // namespace
} // namespace tallowmere
