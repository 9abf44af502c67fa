/*
 * Drives TemplateLibraryView in a 1400×900 window and checks browsing, opening a master,
 * generating its detail, pricing, customizing, exporting, and where the JSON panel sits. Masters
 * are found by templateNumber through the context, buttons by visible text, and fields by object
 * name. Cards are opened by clicking the rectangle the card delegate gives for the open button.
 * Most actions are followed by processEvents so that the view's queued updates land before state
 * is read. The material cost field is checked against materialCostText in several locales, which
 * ties the text the field shows to the value Calculate Profit reads back.
 */
#include "views/library/TemplateLibraryView.h"

#include "ScopedDefaultLocale.h"
#include "models/AIProjectModels.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "services/library/TemplateLibraryBrowserActions.h"
#include "store/ModelContext.h"
#include "viewmodels/library/MaterialCostText.h"
#include "views/Reachable.h"
#include "views/TestScreenEnvironment.h"
#include "views/library/TemplateCardDelegate.h"
#include "views/library/TemplateDetailView.h"
#include "views/library/TemplateGridView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

// Turns decimal text into a Decimal for comparisons. The result is dereferenced without a check,
// so callers pass plain literals such as "12.5".
Decimal dec(const char* text) {
    return *Decimal::fromString(text);
}

class TemplateLibraryViewTest : public ::testing::Test {
protected:
    ModelContext& context() { return m_environment.context(); }

    // Each call builds a fresh view. The first test shows that showing it seeds the library, so
    // masterNumbered finds masters only after this has run.
    TemplateLibraryView& show() {
        m_view = std::make_unique<TemplateLibraryView>(m_environment.environment());
        m_view->resize(1400, 900);
        m_view->show();
        QCoreApplication::processEvents();
        return *m_view;
    }

    TemplateDetailView& detail() { return *m_view->detailView(); }

    // The visible button with this text, inside `root`.
    QAbstractButton* button(QWidget* root, const QString& text) {
        QCoreApplication::processEvents();
        for (QAbstractButton* candidate : root->findChildren<QAbstractButton*>())
            if (candidate->text() == text && candidate->isVisibleTo(m_view.get()))
                return candidate;
        return nullptr;
    }

    void click(QWidget* root, const QString& text) {
        QAbstractButton* target = button(root, text);
        // An ASSERT here returns only from click; the calling test goes on.
        ASSERT_NE(target, nullptr) << text.toStdString();
        QTest::mouseClick(target, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    QString status() { return m_view->findChild<QLabel*>(QStringLiteral("statusLine"))->text(); }

    // Clears the field and then types, so the filter follows keystrokes as it does for a user; an
    // empty string drops the search.
    void search(const QString& text) {
        auto* field = m_view->findChild<QLineEdit*>(QStringLiteral("librarySearch"));
        field->clear();
        QTest::keyClicks(field, text);
    }

    void openCard(int row) {
        auto* grid = m_view->findChild<TemplateGridView*>(QStringLiteral("templateGrid"));
        // Scrolls first because a row off screen has a visualRect outside the viewport, and the
        // click would miss the card.
        grid->scrollTo(grid->model()->index(row, 0));
        const QRect shownCell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          TemplateCardDelegate::openButtonRect(shownCell).center());
        QCoreApplication::processEvents();
    }

    void pickTab(TemplateDetailTab tab) {
        detail().selectTab(tab);
        QCoreApplication::processEvents();
    }

    QLineEdit* costField() { return detail().findChild<QLineEdit*>(QStringLiteral("materialCostOverride")); }

    void typeCost(const QString& text) {
        QLineEdit* field = costField();
        // Selecting everything first makes the typed text replace the field's text.
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // Does a linear scan over every fetched master and returns null when the number is absent.
    TemplateMasterRecord* masterNumbered(qint64 number) {
        for (TemplateMasterRecord* master : context().fetch<TemplateMasterRecord>())
            if (master->templateNumber == number)
                return master;
        return nullptr;
    }

    TestScreenEnvironment m_environment;
    std::unique_ptr<TemplateLibraryView> m_view;
};

TEST_F(TemplateLibraryViewTest, SeedsTheLibraryWhenItFirstShowsAndShowsTheFirstMaster) {
    show();
    // The first show seeds 500 masters and selects and stamps master 1, whose title is shown after
    // its zero-padded number, as in "001 ".
    EXPECT_EQ(context().count<TemplateMasterRecord>(), 500u);
    EXPECT_EQ(status(), QStringLiteral("Template library seed records are ready."));
    EXPECT_EQ(button(m_view.get(), QStringLiteral("Refresh Seeds")) != nullptr, true);
    EXPECT_EQ(m_view->findChild<QLabel*>(QStringLiteral("shownCount"))->text(), QStringLiteral("500 shown"));
    EXPECT_EQ(detail().findChild<QLabel*>(QStringLiteral("detailTitle"))->text(),
              QStringLiteral("001 ") + masterNumbered(1)->title);
    EXPECT_TRUE(masterNumbered(1)->lastViewedAt);

    // Filters that match nothing show the empty state; the category picker filters at once.
    search(QStringLiteral("zzzz nothing like it"));
    EXPECT_EQ(m_view->findChild<QLabel*>(QStringLiteral("shownCount"))->text(), QStringLiteral("0 shown"));
    search(QString());
    m_view->findChild<QComboBox*>(QStringLiteral("categoryPicker"))
        ->setCurrentText(QStringLiteral("Specialty Crafts"));
    // Choosing in the category picker filters without any further action: Specialty Crafts narrows
    // 500 to 10.
    EXPECT_EQ(m_view->findChild<QLabel*>(QStringLiteral("shownCount"))->text(), QStringLiteral("10 shown"));
}

TEST_F(TemplateLibraryViewTest, TheOwnerOpensGeneratesRecalculatesAndCustomizes) {
    show();
    search(masterNumbered(12)->title);
    ASSERT_GE(m_view->state().filteredMasters().size(), 1u);
    // The title search may match more than one master, so the card's row is the position of master
    // 12 in filteredMasters.
    const int row = int(std::find(m_view->state().filteredMasters().begin(),
                                  m_view->state().filteredMasters().end(), masterNumbered(12)) -
                        m_view->state().filteredMasters().begin());
    openCard(row);
    TemplateMasterRecord* master = masterNumbered(12);
    EXPECT_EQ(m_view->state().selectedMaster(), master);
    EXPECT_TRUE(master->lastViewedAt);
    // Before any detail exists, Customize is not offered.
    EXPECT_EQ(button(&detail(), QStringLiteral("Customize Template")), nullptr);

    click(&detail(), QStringLiteral("Generate Local Detail"));
    EXPECT_EQ(status(), QStringLiteral("Created detailed template for FHWL-012."));
    CraftTemplate* detailed = m_view->state().detailedTemplate(*master);
    ASSERT_NE(detailed, nullptr);
    EXPECT_EQ(button(&detail(), QStringLiteral("Generate Local Detail")), nullptr);
    EXPECT_NE(button(&detail(), QStringLiteral("Print Instructions")), nullptr);

    pickTab(TemplateDetailTab::pricing);
    EXPECT_EQ(costField()->text(), materialCostText(detailed->content().pricing.materialCost));
    typeCost(QStringLiteral("10"));
    click(&detail(), QStringLiteral("Calculate Profit"));
    EXPECT_EQ(detailed->estimatedMaterialCost, dec("10"));
    EXPECT_EQ(detail().pricingMessage(), QStringLiteral("Pricing recalculated."));
    EXPECT_EQ(detail().selectedTab(), TemplateDetailTab::pricing); // the same template stays on its tab

    const QByteArray stored = detailed->contentData;
    // After each unreadable cost, the message asks for a valid cost and neither the stored content
    // bytes nor the estimate of 10 change, so nothing is half written.
    for (const char* typed : {"1e99999", "5-", "12 x 18"}) {
        typeCost(QString::fromLatin1(typed));
        click(&detail(), QStringLiteral("Calculate Profit"));
        EXPECT_EQ(detail().pricingMessage(), QStringLiteral("Enter a valid material cost.")) << typed;
        EXPECT_EQ(detailed->contentData, stored) << typed;
        EXPECT_EQ(detailed->estimatedMaterialCost, dec("10")) << typed;
    }

    {
        // Under the German locale "12,50" reads as 12.5; the previous default locale comes back at
        // the closing brace.
        const ScopedDefaultLocale german(germanLocale());
        typeCost(QStringLiteral("12,50"));
        click(&detail(), QStringLiteral("Calculate Profit"));
        EXPECT_EQ(detailed->estimatedMaterialCost, dec("12.5"));
    }

    const std::size_t before = context().count<CraftTemplate>();
    click(&detail(), QStringLiteral("Customize Template"));
    EXPECT_EQ(context().count<CraftTemplate>(), before + 1);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Created user-owned copy FHWL-012-USER-")));
    // Customizing adds one CraftTemplate, but the master's detailed template stays the library's,
    // which is the one the pane keeps.
    EXPECT_EQ(m_view->state().detailedTemplate(*master),
              detailed); // the pane still shows the library's template

    pickTab(TemplateDetailTab::aiPrompts);
    click(&detail(), QStringLiteral("Generate Editable Design"));
    EXPECT_EQ(status(), QStringLiteral("Saved editable design prompt to Ideas."));
    EXPECT_EQ(context().count<AIProjectIdea>(), 1u);
    click(&detail(), QStringLiteral("Copy Prompt"));
    EXPECT_TRUE(m_environment.desktop().clipboard.contents->startsWith(QStringLiteral("Craft type: ")));

    // The fake save dialog answers with this path. The suggested name is built from the template
    // id, and the status names only the file.
    m_environment.desktop().saveDialog.answer = m_environment.folder() + QStringLiteral("/chosen.json");
    click(&detail(), QStringLiteral("Export JSON"));
    EXPECT_EQ(m_environment.desktop().saveDialog.requests.back().suggestedFileName,
              QStringLiteral("FHWL-012-compact.json"));
    EXPECT_EQ(status(), QStringLiteral("Exported chosen.json."));
}

// The material cost field reads the cost as it shows it, in the locale's digits and separators.
TEST_F(TemplateLibraryViewTest, TheMaterialCostReadsWhatItShowsInEveryLocale) {
    show();
    search(masterNumbered(12)->title);
    ASSERT_GE(m_view->state().filteredMasters().size(), 1u);
    openCard(int(std::find(m_view->state().filteredMasters().begin(), m_view->state().filteredMasters().end(),
                           masterNumbered(12)) -
                 m_view->state().filteredMasters().begin()));
    click(&detail(), QStringLiteral("Generate Local Detail"));
    CraftTemplate* detailed = m_view->state().detailedTemplate(*masterNumbered(12));
    ASSERT_NE(detailed, nullptr);
    pickTab(TemplateDetailTab::pricing);
    const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::Swedish, QLocale::Sweden),       QLocale(QLocale::English, QLocale::India),
        QLocale(QLocale::Arabic, QLocale::Egypt),         QLocale(QLocale::Persian, QLocale::Iran),
    };
    // Round trip for each locale and figure: dec gives a Decimal, materialCostText gives the shown
    // text, that text is typed, and Calculate Profit must read back the same Decimal. For example,
    // "12.5" under German shows with a comma.
    for (const QLocale& locale : locales) {
        const ScopedDefaultLocale inLocale(locale);
        for (const char* figure : {"12.5", "1234.5678", "100000"}) {
            const QString shown = materialCostText(dec(figure));
            QLineEdit* field = costField();
            field->selectAll();
            // Each character goes in as text with Key_unknown, so digits and separators outside
            // ASCII, such as Arabic or Persian digits, reach the field unchanged.
            for (QChar c : shown)
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            click(&detail(), QStringLiteral("Calculate Profit"));
            EXPECT_EQ(detailed->estimatedMaterialCost, dec(figure))
                << locale.name().toStdString() << " \"" << shown.toStdString() << '"';
        }
    }
}
TEST_F(TemplateLibraryViewTest, AnotherMasterStartsTheDetailPaneAfresh) {
    show();
    TemplateMasterRecord* first = masterNumbered(1); // has a sample detailed template
    CraftTemplate* firstTemplate = m_view->state().detailedTemplate(*first);
    ASSERT_NE(firstTemplate, nullptr);
    const Decimal firstCost = firstTemplate->estimatedMaterialCost;
    pickTab(TemplateDetailTab::pricing);
    // 99 is calculated and stored, while 1234 is only typed and left pending when the selection
    // moves to another master.
    typeCost(QStringLiteral("99"));
    click(&detail(), QStringLiteral("Calculate Profit"));
    typeCost(QStringLiteral("1234"));
    ASSERT_EQ(firstTemplate->estimatedMaterialCost, dec("99"));

    // The list selects the first master of another category, whose sample has its own cost.
    TemplateMasterRecord* other = nullptr;
    for (TemplateMasterRecord* master : m_view->state().masters())
        if (master->category() != first->category() && m_view->state().detailedTemplate(*master)) {
            other = master;
            break;
        }
    ASSERT_NE(other, nullptr);
    CraftTemplate* otherTemplate = m_view->state().detailedTemplate(*other);
    const Decimal otherCost = otherTemplate->estimatedMaterialCost;
    const auto viewedBefore = other->lastViewedAt;
    // Switches to the list, whose rows start with the master's display number and a space; that
    // prefix is how the other master's row is matched.
    click(m_view.get(), QStringLiteral("List"));
    auto* list = m_view->findChild<QListView*>(QStringLiteral("templateList"));
    auto* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString().startsWith(other->displayNumber() + u' '))
            list->selectionModel()->select(model->index(row, 0), QItemSelectionModel::ClearAndSelect);
    QCoreApplication::processEvents();

    // Selecting another master resets the pane: the overview tab, the other template's cost in the
    // field, and no pricing message.
    EXPECT_EQ(m_view->state().selectedMaster(), other);
    // Selecting a row does not stamp lastViewedAt, unlike opening a card, which the test above
    // checks.
    EXPECT_EQ(other->lastViewedAt, viewedBefore); // selecting a row does not stamp it
    EXPECT_EQ(detail().selectedTab(), TemplateDetailTab::overview);
    EXPECT_EQ(detail().materialCostText(), materialCostText(otherTemplate->content().pricing.materialCost));
    EXPECT_TRUE(detail().pricingMessage().isEmpty());

    pickTab(TemplateDetailTab::pricing);
    click(&detail(), QStringLiteral("Calculate Profit"));
    // Calculating now must store the other template's own cost; neither the pending 1234 nor the
    // earlier 99 may leak into it.
    EXPECT_EQ(otherTemplate->estimatedMaterialCost, otherCost); // its own cost, not 1234 or 99
    EXPECT_EQ(firstTemplate->estimatedMaterialCost, dec("99"));
    Q_UNUSED(firstCost);
}

// The JSON panel is the foot of the sidebar: when the owner checks the pasted text there, the answer
// appears in the status line under the columns and the panel's buttons stay whole in view above it.
TEST_F(TemplateLibraryViewTest, TheAnswerToAJsonCheckLeavesThePanelsButtonsInView) {
    // Seeding before showing keeps the opening status empty, so the status line appearing after
    // the check is the change being measured.
    TemplateLibraryBrowserActions::seedLibrary(context()); // seeded before, so opening says nothing
    show();
    // The smaller window makes the sidebar scroll, so the panel's buttons have to be scrolled into
    // view.
    m_view->resize(790, 640);
    QCoreApplication::processEvents();
    QAbstractButton* check = button(m_view.get(), "Validate JSON");
    QAbstractButton* clear = button(m_view.get(), "Clear");
    ASSERT_NE(check, nullptr);
    ASSERT_NE(clear, nullptr);
    QScrollArea* sidebar = nullptr;
    // Walks up from the button to the nearest enclosing scroll area, which is the sidebar.
    for (QWidget* above = check->parentWidget(); sidebar == nullptr && above; above = above->parentWidget())
        sidebar = qobject_cast<QScrollArea*>(above);
    ASSERT_NE(sidebar, nullptr);
    for (QAbstractButton* shown : {check, clear}) // the owner scrolls down to the panel's buttons
        sidebar->ensureWidgetVisible(shown, 0, 0);
    ASSERT_TRUE(wholeInView(check));
    ASSERT_TRUE(wholeInView(clear));
    QTest::keyClicks(m_view->findChild<QPlainTextEdit*>(QStringLiteral("importJSON")), "{}");
    click(m_view.get(), "Validate JSON");
    // Several passes are allowed so the columns can shrink for the status line before anything is
    // measured.
    for (int turn = 0; turn < 3; ++turn) // the columns make room for the status line
        QCoreApplication::processEvents();
    EXPECT_TRUE(status().startsWith("Import validation failed: ")) << status().toStdString();
    const QWidget* line = m_view->findChild<QLabel*>(QStringLiteral("statusLine"));
    ASSERT_TRUE(line->isVisible());
    const QRect lineShown(line->mapTo(m_view.get(), QPoint(0, 0)), line->size());
    for (const QAbstractButton* shown : {check, clear}) {
        EXPECT_TRUE(wholeInView(shown)) << shown->text().toStdString();
        // Each button must stay whole in view and must not overlap the status line once the line
        // takes its room.
        EXPECT_FALSE(QRect(shown->mapTo(m_view.get(), QPoint(0, 0)), shown->size()).intersects(lineShown));
    }
}

} // namespace
} // namespace tallowmere
