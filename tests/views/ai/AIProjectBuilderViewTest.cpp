/*
 * Drives the AI project builder screen through its widgets, found by object name, against a test
 * environment whose fake desktop supplies clipboard contents, folder choices and save paths. Each
 * test builds the view over the fixture's model, clicks and types into it, then reads the results
 * from the model's save message, the badges and labels, the clipboard and the store. Every test
 * must call show() first, because child() and click() dereference the view it creates. Several
 * checks measure where labels sit and how wide the scrolling columns grow, so they run with the
 * window shown and after the event loop has been turned.
 */
#include "views/ai/AIProjectBuilderView.h"
#include "views/ai/BuilderInputPanel.h"
#include "views/ai/BuilderOutputPanel.h"

#include "models/AIProjectModels.h"
#include "models/DesignTemplate.h"
#include "services/PromptTemplateSeed.h"
#include "store/ModelContext.h"
#include "views/LongLineEditing.h"
#include "views/ModalDialogs.h"
#include "views/TestScreenEnvironment.h"
#include "views/cards/CardGridView.h"
#include "views/ideas/IdeasView.h"
#include "views/shared/StatusBadge.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

// Members are destroyed in reverse order, so the view goes before the model and the environment it
// was built over.
class AIProjectBuilderViewTest : public ::testing::Test {
protected:
    // Each call replaces any earlier view with a fresh one at 1200 by 800.
    AIProjectBuilderView& show() {
        m_view = std::make_unique<AIProjectBuilderView>(m_environment.environment(), m_work);
        m_view->resize(1200, 800);
        m_view->show();
        return *m_view;
    }
    // Looks up by object name; it returns nullptr when no such child exists, which the callers
    // assert on.
    template <class W> W* child(const QString& name) { return m_view->findChild<W*>(name); }
    // Enabled is asserted first because a click on a disabled button is ignored, which would
    // otherwise surface only as a confusing later failure; an ASSERT here only returns from this
    // helper.
    void click(const QString& name) {
        auto* button = child<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(button->isEnabled()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The status comes from the model's saveMessage, not from a label, so it can be checked even
    // while its label is hidden.
    QString status() { return m_view->model().saveMessage; }
    FakeDesktop& desktop() { return m_environment.desktop(); }
    ModelContext& context() { return m_environment.context(); }

    TestScreenEnvironment m_environment;
    AIProjectBuilderModel m_work;
    std::unique_ptr<AIProjectBuilderView> m_view;
};

// Before any input the build and save actions are disabled and only the prompt workspace is shown.
TEST_F(AIProjectBuilderViewTest, OpensWithNothingToBuildAndTheEmptyWorkspace) {
    show();
    EXPECT_EQ(child<StatusBadge>("configurationBadge")->text(), "AI defaults missing");
    EXPECT_FALSE(child<QPushButton>("buildProject")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("saveIdea")->isEnabled());
    EXPECT_EQ(child<StatusBadge>("buildBadge")->text(), "Ready");
    EXPECT_TRUE(child<QWidget>("promptWorkspace")->isVisible());
    EXPECT_FALSE(child<QWidget>("conceptSeeds")->isVisible());
    EXPECT_FALSE(child<QWidget>("structuredFields")->isVisible());
}

// The owner pastes the wall-sign request, builds it, looks at the layers, copies a tab, hands it off,
// exports the SVG, saves a template and an idea, and finds the idea on the Ideas screen.
TEST_F(AIProjectBuilderViewTest, TheOwnerBuildsHandsOffAndSavesThePastedWallSign) {
    // The second seeded starter; the size, layer and panel counts checked below depend on that
    // starter's text.
    show();
    desktop().clipboard.contents = PromptTemplateSeed::starters()[1].promptText();
    click("paste");
    EXPECT_EQ(status(), "Prompt pasted.");
    click("buildProject");
    // The title is read from the result so the message check does not fix it in advance.
    const QString title = m_view->model().buildResult()->title;
    EXPECT_EQ(status(), "Built " + title + " locally. No AI request was sent.");
    EXPECT_EQ(child<StatusBadge>("buildBadge")->text(), "Built");
    EXPECT_EQ(child<QLabel>("buildSize")->text(), "96 in x 34 in local Cricut build");
    EXPECT_EQ(child<StatusBadge>("layerCount")->text(), "4 layers");
    EXPECT_EQ(child<StatusBadge>("panelCount")->text(), "43 panels");
    EXPECT_TRUE(child<QWidget>("conceptSeeds")->isVisible());

    // Tab 1 shows the layer cards, one per layer, and tab 2 the text output, which begins with an
    // XML declaration.
    child<QTabBar>("outputTabs")->setCurrentIndex(1);
    EXPECT_TRUE(child<CardGridView>("layerCards")->isVisible());
    EXPECT_EQ(child<CardGridView>("layerCards")->model()->rowCount(), 4);
    click("output-Copy");
    EXPECT_TRUE(desktop().clipboard.contents->startsWith("Cricut Layers"));
    EXPECT_EQ(status(), "Copied Cricut Layers.");
    child<QTabBar>("outputTabs")->setCurrentIndex(2);
    EXPECT_TRUE(child<QPlainTextEdit>("buildOutput")->toPlainText().startsWith("<?xml"));

    // A nullopt answer stands for the owner cancelling the folder chooser; the second try gets the
    // temporary folder and succeeds, with a not-found note at the end of its status.
    desktop().folderChooser.answer = std::nullopt;
    click("output-Cricut Handoff");
    EXPECT_EQ(status(), "Cricut handoff canceled.");
    desktop().folderChooser.answer = m_environment.folder();
    click("output-Cricut Handoff");
    EXPECT_TRUE(status().startsWith("Created Cricut handoff at ")) << status().toStdString();
    EXPECT_TRUE(status().endsWith("Cricut Design Space was not found.")) << status().toStdString();

    // The dialog must have been offered the model's export file name, and the saved bytes, read as
    // UTF-8, must equal the build's SVG text.
    const QString svgPath = m_environment.folder() + "/sign.svg";
    desktop().saveDialog.answer = svgPath;
    click("output-Export SVG");
    EXPECT_EQ(desktop().saveDialog.requests.last().suggestedFileName, m_view->model().exportFileName());
    EXPECT_EQ(status(), "Exported sign.svg.");
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(svg.readAll()), m_view->model().buildResult()->svgString);

    // Exactly one template is stored, with the built width of 96 and marked as a favourite.
    click("output-Save to Templates");
    EXPECT_EQ(status(), "Saved " + title + " to Templates.");
    const std::vector<DesignTemplate*> templates = context().fetch<DesignTemplate>();
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0]->finishedWidth, Decimal(96));
    EXPECT_TRUE(templates[0]->isFavorite);

    // Save Idea stays disabled after a build from a paste and becomes enabled once the idea title
    // is typed, which click() then asserts.
    EXPECT_FALSE(child<QPushButton>("saveIdea")->isEnabled());
    child<QWidget>("structuredFields")->show();
    QTest::keyClicks(child<QLineEdit>("ideaTitle"), "Showroom wall sign");
    click("saveIdea");
    EXPECT_EQ(status(), "Saved to Ideas.");

    // A separate Ideas screen over the same environment reads the same store, so the saved idea
    // shows there; the lower-case search still finds the title.
    IdeasView ideas(m_environment.environment());
    ideas.resize(1100, 700);
    ideas.show();
    ideas.findChild<QLineEdit*>("ideaSearch")->setText("showroom");
    QAbstractItemModel* listed = ideas.findChild<QListView*>("ideaList")->model();
    ASSERT_EQ(listed->rowCount(), 1);
    EXPECT_EQ(listed->index(0, 0).data().toString(), "Showroom wall sign");

    // Clearing the paste returns the badge and workspace to their opening state and empties the
    // status.
    click("clearPaste");
    EXPECT_EQ(child<StatusBadge>("buildBadge")->text(), "Ready");
    EXPECT_TRUE(child<QWidget>("promptWorkspace")->isVisible());
    EXPECT_EQ(status(), QString());
}

// A house-number sign keeps its address and the occasion its phone number; the idea loses its e-mail
// address. What the owner then types into the prompt is copied as it stands.
TEST_F(AIProjectBuilderViewTest, TheStructuredPromptIsBuiltRedactedAndCopied) {
    // Each multi-line editor is focused before typing into it.
    show();
    child<QWidget>("structuredFields")->show();
    auto* idea = child<QPlainTextEdit>("ideaText");
    idea->setFocus();
    QTest::keyClicks(idea, "Birthday banner, send proof to ann@example.com");
    auto* wording = child<QPlainTextEdit>("exactWording");
    wording->setFocus();
    QTest::keyClicks(wording, "1428 Elm Street");
    QTest::keyClicks(child<QLineEdit>("occasion"), "Open house, RSVP 503-555-0182");
    // Typed structured answers alone are enough to enable both building and saving an idea.
    EXPECT_TRUE(child<QPushButton>("buildProject")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("saveIdea")->isEnabled());
    click("buildPrompt");
    auto* workspace = child<QPlainTextEdit>("promptPreview");
    const QString prompt = workspace->toPlainText();
    EXPECT_TRUE(prompt.contains("[email redacted]"));
    EXPECT_FALSE(prompt.contains("ann@example.com"));
    EXPECT_TRUE(prompt.contains("\"1428 Elm Street\""));
    EXPECT_TRUE(prompt.contains("Occasion: Open house, RSVP 503-555-0182"));
    EXPECT_FALSE(prompt.contains("[address redacted]"));
    EXPECT_FALSE(prompt.contains("[phone redacted]"));
    EXPECT_TRUE(child<QWidget>("clarifyingQuestions")->isVisible());

    // Text typed into the preview after it was built is not redacted again: the clipboard receives
    // the preview exactly.
    workspace->setFocus();
    workspace->moveCursor(QTextCursor::End);
    QTest::keyClick(workspace, Qt::Key_Return);
    QTest::keyClicks(workspace, "Ship to 42 Oak Street, call 503-555-0199, ann@example.com");
    click("copyPrompt");
    EXPECT_EQ(desktop().clipboard.contents, workspace->toPlainText());
    EXPECT_TRUE(
        desktop().clipboard.contents->endsWith("Ship to 42 Oak Street, call 503-555-0199, ann@example.com"));
    EXPECT_EQ(status(), "Prompt copied.");
    // Clearing the prompt hides the preview but leaves the last status in place.
    click("clearPrompt");
    EXPECT_EQ(status(), "Prompt copied.");
    EXPECT_FALSE(child<QPlainTextEdit>("promptPreview")->isVisible());
}

// The pasted text reaches the prompt as the idea answer would: without its e-mail address, phone
// number, key or card number, with its street address. The build keeps the text as pasted.
TEST_F(AIProjectBuilderViewTest, ThePastedTextIsRedactedInItsPromptAsTheIdeaIs) {
    // The build itself uses the raw paste: its title keeps the e-mail address and its plan keeps
    // the phone number.
    show();
    desktop().clipboard.contents =
        QStringLiteral("Porch sign 24 x 36 for ann@example.com\n"
                       "Call 503-555-0182, deliver to 1428 Elm Street, key sk-abcdefghijklmnop, "
                       "card 4111 1111 1111 1111");
    click("paste");
    click("buildProject");
    ASSERT_TRUE(m_view->model().buildResult());
    EXPECT_EQ(m_view->model().buildResult()->title, "Porch sign 24 x 36 for ann@example.com");
    EXPECT_TRUE(m_view->model().buildResult()->projectPlan.contains("Call 503-555-0182"));

    // After the paste is cleared, the preview holds the prompt derived from the pasted text.
    click("clearPaste");
    const QString prompt = child<QPlainTextEdit>("promptPreview")->toPlainText();
    EXPECT_TRUE(prompt.contains("Product type: Porch sign 24 x 36 for [email redacted]"));
    EXPECT_TRUE(prompt.contains("Call [phone redacted], deliver to 1428 Elm Street, key [secret redacted], "
                                "card [number redacted]"));
    // Checks that no fragment of the four sensitive values appears anywhere, not only in the
    // expected positions; the leading card digits alone are enough to catch a partly masked
    // number.
    for (const char* gone : {"ann@example.com", "503-555-0182", "sk-abcdefghijklmnop", "4111"}) {
        EXPECT_FALSE(prompt.contains(QString::fromLatin1(gone))) << gone;
    }
    EXPECT_TRUE(prompt.contains("Customer context: Use anonymous buyer context only."));
    click("copyPrompt");
    EXPECT_EQ(desktop().clipboard.contents, prompt);
}

// Typing elsewhere never sets the paste editor's text again: its cursor and scroll stay where the owner
// left them, and the text used is the text as pasted, line ends included.
TEST_F(AIProjectBuilderViewTest, APastedTextWithCRLFStaysPutWhileOtherFieldsAreEdited) {
    // 200 CRLF lines make the editor scroll, and the ASSERT on the scroll value confirms there is
    // a position that could be lost.
    show();
    QString pasted;
    for (int line = 0; line < 200; ++line) {
        pasted += QStringLiteral("Line %1 of the porch sign request\r\n").arg(line);
    }
    desktop().clipboard.contents = pasted;
    click("paste");
    auto* editor = child<QPlainTextEdit>("pastedPrompt");
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    const int cursor = editor->textCursor().position();
    const int scroll = editor->verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);

    child<QWidget>("structuredFields")->show();
    QTest::keyClicks(child<QLineEdit>("ideaTitle"), "Porch");
    QTest::keyClicks(child<QLineEdit>("occasion"), "Spring");
    EXPECT_EQ(editor->textCursor().position(), cursor);
    EXPECT_EQ(editor->verticalScrollBar()->value(), scroll);
    // The model keeps the pasted text with its \r\n line ends as they were.
    EXPECT_EQ(m_view->model().pastedPrompt, pasted);
}

// The result of an output action shows right below the actions, whole and in view, even when the open
// structured fields make the columns scroll and a narrow window makes them scroll sideways; Save Idea's
// shows beside it in the header.
TEST_F(AIProjectBuilderViewTest, ActionResultsShowWhereTheOwnerIsLooking) {
    // The window is narrowed after showing so the columns must scroll sideways, and opening the
    // structured fields makes them scroll vertically too.
    show();
    m_view->resize(800, 700);
    QTest::mouseClick(child<QToolButton>("structuredFieldsToggle"), Qt::LeftButton);
    desktop().clipboard.contents = PromptTemplateSeed::starters()[1].promptText();
    click("paste");
    click("buildProject");
    QTest::keyClicks(child<QLineEdit>("ideaTitle"), "Showroom wall sign");
    auto* result = child<QLabel>("buildActionStatus");
    // The output panel's grandparent is expected to be its column's scroll area; the ASSERT below
    // guards that assumption.
    auto* column =
        qobject_cast<QScrollArea*>(m_view->findChild<BuilderOutputPanel*>()->parentWidget()->parentWidget());
    ASSERT_NE(column, nullptr);

    desktop().folderChooser.answer = m_environment.folder();
    for (const char* action : {"output-Cricut Handoff", "output-Save to Templates"}) {
        click(action);
        // Several turns of the event loop let queued layout and scrolling settle before anything
        // is measured.
        for (int turn = 0; turn < 4; ++turn) {
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(result->isVisible()) << action;
        EXPECT_EQ(result->text(), status());
        // The label's rectangle, mapped into the column's viewport, must lie fully inside the
        // visible area.
        const QRect inColumn(result->mapTo(column->viewport(), QPoint(0, 0)), result->size());
        EXPECT_TRUE(column->viewport()->rect().contains(inColumn)) << action;
        // A height at least heightForWidth means the wrapped text is not clipped.
        EXPECT_GE(result->height(), result->heightForWidth(result->width())) << action;
        // Walks up to the outer scroll area holding the whole page; the label's right edge must
        // not pass the width of that visible viewport.
        QWidget* page = column->parentWidget();
        while (qobject_cast<QScrollArea*>(page) == nullptr) {
            page = page->parentWidget();
        }
        QWidget* onScreen = qobject_cast<QScrollArea*>(page)->viewport();
        EXPECT_LE(result->mapTo(onScreen, QPoint(result->width(), 0)).x(), onScreen->width()) << action;
        // Right below the grid of actions.
        QWidget* actions = child<QPushButton>(action)->parentWidget();
        // The gap in view coordinates between the bottom of the action grid and the top of the
        // label must be 0 to 16 pixels.
        const int below = result->mapTo(m_view.get(), QPoint(0, 0)).y() -
                          actions->mapTo(m_view.get(), QPoint(0, actions->height())).y();
        EXPECT_GE(below, 0) << action;
        EXPECT_LE(below, 16) << action;
    }
    // The last action run was Save to Templates, so the status starts with Saved.
    EXPECT_TRUE(status().startsWith("Saved ")) << status().toStdString();

    // Save Idea's result goes to the header label beside its button, and the action result label
    // is hidden.
    click("saveIdea");
    EXPECT_EQ(status(), "Saved to Ideas.");
    EXPECT_FALSE(result->isVisible());
    auto* beside = child<QLabel>("headerActionStatus");
    ASSERT_TRUE(beside->isVisible());
    EXPECT_EQ(beside->text(), "Saved to Ideas.");
    EXPECT_EQ(beside->parentWidget(), child<QPushButton>("saveIdea")->parentWidget());
}

// The structured answers that take several lines take a pasted line of any length and keep it whole.
TEST_F(AIProjectBuilderViewTest, TheMultiLineAnswersEditALongPastedLineAndKeepItWhole) {
    show();
    QTest::mouseClick(child<QToolButton>("structuredFieldsToggle"), Qt::LeftButton);
    // A reference to the model's answers, so the getter below sees each edit as it happens.
    const AIProjectInput& answers = m_view->model().answers;
    // Pairs each editor's object name with a pointer to the answer member it edits;
    // answers.*entry.answer reads that member.
    const struct {
        const char* field;
        QString AIProjectInput::*answer;
    } fields[] = {
        {"ideaText", &AIProjectInput::idea},
        {"exactWording", &AIProjectInput::exactWording},
        {"materials", &AIProjectInput::materials},
        {"notes", &AIProjectInput::notes},
    };
    for (const auto& entry : fields) {
        SCOPED_TRACE(entry.field);
        // The helper is given the editor and a getter for the model's current value of that
        // answer.
        testing::expectALongLineEditedWhole(child<QPlainTextEdit>(entry.field),
                                            [&] { return answers.*entry.answer; });
    }
}

// A paste too long for the field is refused there, so that the window never stalls on it.
TEST_F(AIProjectBuilderViewTest, AHugePasteIsRefusedAtTheField) {
    show();
    auto* pasted = child<QPlainTextEdit>("pastedPrompt");
    // The real system clipboard is used here because Ctrl+V inside the widget reads it, not the
    // fake desktop's clipboard; the text is one character over the model's limit.
    QGuiApplication::clipboard()->setText(QString(AIProjectBuilderModel::maxPastedLength + 1, u'x'));
    pasted->setFocus();
    QTest::keyClick(pasted, Qt::Key_V, Qt::ControlModifier);
    // The refused paste leaves the field empty and the status reports the failure.
    EXPECT_TRUE(pasted->toPlainText().isEmpty());
    EXPECT_TRUE(status().startsWith("Paste failed: ")) << status().toStdString();
    // A paste within the limit is then accepted, clears the failure status and its label, and
    // enables building.
    QGuiApplication::clipboard()->setText(QStringLiteral("Banner 24 x 36"));
    QTest::keyClick(pasted, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pasted->toPlainText(), "Banner 24 x 36");
    EXPECT_EQ(status(), "") << "the refusal no longer holds";
    EXPECT_FALSE(child<QLabel>("builderStatus")->isVisible());
    EXPECT_TRUE(child<QPushButton>("buildProject")->isEnabled());
}

// An outcome wraps within its column like a status line, also where it names a long path or a title of
// one long word: neither column becomes wider than it was.
TEST_F(AIProjectBuilderViewTest, AnOutcomeWrapsWithinItsColumnWhateverItNames) {
    show();
    // Finds a panel's column scroll area two parents up, the same walk as in the previous test.
    const auto columnHolding = [](QWidget* panel) {
        return qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
    };
    QScrollArea* input = columnHolding(m_view->findChild<BuilderInputPanel*>());
    QScrollArea* output = columnHolding(m_view->findChild<BuilderOutputPanel*>());
    ASSERT_NE(input, nullptr);
    ASSERT_NE(output, nullptr);
    // 200 copies of W form one unbroken word of wide glyphs that cannot wrap at a space.
    desktop().clipboard.contents = QString(200, u'W');
    click("paste");
    QCoreApplication::processEvents();
    // Measured after the paste and before the build, so the build's status naming that long title
    // must not widen the input column.
    const int inputWidth = input->minimumSizeHint().width();

    click("buildProject");
    QCoreApplication::processEvents();
    EXPECT_TRUE(status().startsWith("Built WWWWWWWW")) << status().toStdString();
    EXPECT_TRUE(child<QLabel>("builderStatus")->isVisible());
    EXPECT_EQ(input->minimumSizeHint().width(), inputWidth);

    const int outputWidth = output->minimumSizeHint().width();
    // A plain file named notes.txt makes any path under it impossible to create, so the export of
    // the long-named SVG fails and raises a box.
    QFile blocker(QDir(m_environment.folder()).filePath("notes.txt"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    desktop().saveDialog.answer =
        QDir(m_environment.folder()).filePath("notes.txt/" + QString(300, u'x') + ".svg");
    NextMessageBox failure;
    click("output-Export SVG");
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(failure.shown());
    EXPECT_TRUE(status().startsWith("Export failed: ")) << status().toStdString();
    EXPECT_TRUE(child<QLabel>("buildActionStatus")->isVisible());
    // The failure text names the 300-character path, yet the output column's minimum width must
    // stay as it was.
    EXPECT_EQ(output->minimumSizeHint().width(), outputWidth);
}

} // namespace
} // namespace tallowmere
