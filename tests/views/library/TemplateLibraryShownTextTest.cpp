/*
 * Drives a TemplateLibraryView in a 1024×700 window and checks that the text shown on the library
 * screen can be read whole, and that the import JSON field reports pastes and checks in the status
 * line. SetUp builds and shows the view, lets queued events run, and keeps the detailed template
 * of the selected master; each test then picks a detail tab or acts on the JSON field and reads
 * widgets back. Helpers find widgets by object name or by visible button text, so renaming either
 * in the view breaks these tests. expectWhole is the shared measure: a label is whole when its
 * height reaches heightForWidth at its current width.
 */
#include "models/library/CraftTemplate.h"
#include "services/library/TemplateLibraryImportExportService.h"
#include "store/ModelContext.h"
#include "views/TestScreenEnvironment.h"
#include "views/library/TemplateDetailView.h"
#include "views/library/TemplateLibraryView.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tallowmere {
namespace {

// What the owner can read and paste on the library screen in a small window.
class TemplateLibraryShownTextTest : public ::testing::Test {
protected:
    // Runs before each test. A fatal failure here skips the test body, so every test may rely on a
    // selected master that already has a detailed template.
    void SetUp() override {
        m_view = std::make_unique<TemplateLibraryView>(m_environment.environment());
        m_view->resize(1024, 700);
        m_view->show();
        // Showing queues work; the selected master and its template are read only after those
        // events have run.
        QCoreApplication::processEvents();
        ASSERT_NE(m_view->state().selectedMaster(), nullptr);
        // Tests compare shown text with this template's content, so it must be the template the
        // detail pane shows.
        m_template = m_view->state().detailedTemplate(*m_view->state().selectedMaster());
        ASSERT_NE(m_template, nullptr);
    }

    TemplateDetailView& detail() { return *m_view->detailView(); }
    QString status() { return m_view->findChild<QLabel*>(QStringLiteral("statusLine"))->text(); }

    // Empties the field first so that a refused paste shows as a still-empty field, then pastes
    // with Ctrl+V so the text arrives as a paste rather than being set directly.
    void pasteIntoJsonField(const QString& text) {
        auto* field = m_view->findChild<QPlainTextEdit*>(QStringLiteral("importJSON"));
        field->clear();
        QApplication::clipboard()->setText(text);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }

    // Takes the first visible button whose text matches exactly, skipping hidden buttons with the
    // same text. If none matches, the failure is recorded and the test goes on.
    void clickButton(const QString& text) {
        for (QPushButton* button : m_view->findChildren<QPushButton*>())
            if (button->text() == text && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    void pickTab(TemplateDetailTab tab) {
        detail().selectTab(tab);
        // Lets the tab's widgets be laid out before heights and positions are measured.
        QCoreApplication::processEvents();
    }

    // The label's text is drawn whole: it is given at least the height its text needs at its width.
    static void expectWhole(const QLabel* label) {
        // An ASSERT here returns only from this helper, so the calling test still runs its later
        // checks.
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
    }

    TestScreenEnvironment m_environment;
    std::unique_ptr<TemplateLibraryView> m_view;
    CraftTemplate* m_template = nullptr;
};

TEST_F(TemplateLibraryShownTextTest, TheMockupPromptShowsAllThirteenLines) {
    pickTab(TemplateDetailTab::aiPrompts);
    auto* prompt = detail().findChild<QLabel*>(QStringLiteral("mockupPrompt"));
    ASSERT_NE(prompt, nullptr);
    // Twelve line breaks means thirteen lines, and the text must end with the aspect ratio, so a
    // prompt cut short at the end fails here.
    EXPECT_EQ(prompt->text().count(u'\n'), 12);
    EXPECT_TRUE(prompt->text().endsWith(QStringLiteral("Aspect ratio: ") +
                                        m_template->content().mockupPrompt.aspectRatio));
    expectWhole(prompt);
    // Scrolled to the end, the whole block is inside the pane.
    auto* scroll = detail().findChild<QScrollArea*>(QStringLiteral("detailScroll"));
    // Zero margins: after scrolling, the label's rectangle in viewport coordinates must fit inside
    // the viewport, which fails if the label is taller than the pane.
    scroll->ensureWidgetVisible(prompt, 0, 0);
    QCoreApplication::processEvents();
    const QRect shown(prompt->mapTo(scroll->viewport(), QPoint(0, 0)), prompt->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
}

TEST_F(TemplateLibraryShownTextTest, DesignValuesWrapInsteadOfBeingCutToOneLine) {
    const QString layout = QStringLiteral(
        "Name arched across the top in a script face, the date centred underneath in small capitals, a "
        "thin double border following the edge and two sprigs of leaves framing the lower corners");
    const QString component = QStringLiteral("Layered floral wreath with ribbon");
    // The content is changed through the context; the events processed next let the view redraw
    // the design tab from the changed template.
    m_environment.context().modify(m_template, [&](CraftTemplate& shown) {
        DetailedCraftTemplateContent content = shown.content();
        content.finishedDesign.layout = layout;
        content.designComponents.at(0).componentName = component;
        shown.setContent(content, QDateTime::currentDateTimeUtc());
    });
    QCoreApplication::processEvents();
    pickTab(TemplateDetailTab::design);
    // Keeps the last label whose text matches; when none matches, found stays null and expectWhole
    // fails on it.
    const auto shownWhole = [&](const QString& text) {
        SCOPED_TRACE(text.toStdString());
        QLabel* found = nullptr;
        for (QLabel* label : detail().findChildren<QLabel*>())
            if (label->text() == text)
                found = label;
        expectWhole(found);
    };
    shownWhole(QStringLiteral("Layout"));
    shownWhole(layout);
    shownWhole(component);
}

TEST_F(TemplateLibraryShownTextTest, TheMaterialCostFieldHasAVisibleLabel) {
    pickTab(TemplateDetailTab::pricing);
    auto* field = detail().findChild<QLineEdit*>(QStringLiteral("materialCostOverride"));
    ASSERT_NE(field, nullptr);
    QLabel* label = nullptr;
    // The visible label is the one whose buddy is the field, so a label that only sits near the
    // field does not count.
    for (QLabel* candidate : detail().findChildren<QLabel*>())
        if (candidate->buddy() == field)
            label = candidate;
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(label->text().isEmpty());
    expectWhole(label);
}

TEST_F(TemplateLibraryShownTextTest, TheJsonFieldRefusesAPastePastItsLimitAndTheCheckAWrongKindAtOnce) {
    auto* field = m_view->findChild<QPlainTextEdit*>(QStringLiteral("importJSON"));
    const QString record = TemplateLibraryImportExportService::exportCompactJSON(*m_template);
    // The paste exceeds the limit by the record's length. The whole paste is refused rather than
    // cut, so the field stays empty.
    pasteIntoJsonField(record + QString(TemplateLibraryImportExportService::longestPastedJSON, u' '));
    EXPECT_TRUE(field->toPlainText().isEmpty());
    EXPECT_EQ(status(),
              QStringLiteral("This field takes at most 200,000 characters; the pasted text was not added."));

    pasteIntoJsonField(record);
    EXPECT_EQ(field->toPlainText(), record);
    clickButton(QStringLiteral("Validate JSON"));
    EXPECT_EQ(
        status(),
        QStringLiteral("Valid compact JSON for %1: %2.").arg(m_template->templateId, m_template->title));

    // A long array that is not even JSON to its end is refused for being an array.
    pasteIntoJsonField(u'[' + QString(150'000, u'@'));
    clickButton(QStringLiteral("Validate JSON"));
    EXPECT_EQ(status(), QStringLiteral("Import validation failed: expected an object, found an array"));
}

// What the status line says about the JSON field: a check's answer stays until the next action, while
// Clear empties the field and says nothing; a refused paste is said until a later paste is taken.
TEST_F(TemplateLibraryShownTextTest, TheJsonChecksAnswerStaysAndARefusedPasteGoesWithTheNextPasteTaken) {
    auto* field = m_view->findChild<QPlainTextEdit*>(QStringLiteral("importJSON"));
    auto* line = m_view->findChild<QLabel*>(QStringLiteral("statusLine"));
    const QString record = TemplateLibraryImportExportService::exportCompactJSON(*m_template);
    const QString tooLong = record + QString(TemplateLibraryImportExportService::longestPastedJSON, u' ');
    const auto pasteOver = [&](const QString& text) {
        QApplication::clipboard()->setText(text);
        field->setFocus();
        // Select-all before pasting makes each paste replace the field's text instead of adding to
        // it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    };
    const struct {
        const char* said;
        std::function<void()> say;
        QString startsWith;
        bool goesWithAPasteTaken;
    } sayings[] = {
        {"a valid record",
         [&] {
             pasteOver(record);
             clickButton(QStringLiteral("Validate JSON"));
         },
         QStringLiteral("Valid compact JSON for "), false},
        {"a broken record",
         [&] {
             pasteOver(QStringLiteral("{\"templateId\": 7"));
             clickButton(QStringLiteral("Validate JSON"));
         },
         QStringLiteral("Import validation failed: "), false},
        {"a refused paste", [&] { pasteOver(tooLong); }, QStringLiteral("This field takes at most"), true},
    };
    const struct {
        const char* step;
        std::function<void()> take;
        bool isAPasteTaken;
    } steps[] = {
        {"a letter typed", [&] { QTest::keyClicks(field, QStringLiteral("x")); }, false},
        {"Clear", [&] { clickButton(QStringLiteral("Clear")); }, false},
        {"a paste taken", [&] { pasteOver(record); }, true},
    };
    // Three sayings times three steps gives nine cases. Each case starts from an empty field and
    // records the status text before the step runs.
    for (const auto& saying : sayings) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(saying.said) + ", then " + step.step);
            field->clear();
            saying.say();
            const QString said = status();
            ASSERT_TRUE(said.startsWith(saying.startsWith)) << said.toStdString();
            step.take();
            // Only one case out of nine expects the text to go: a refused paste followed by a
            // paste that is taken. In the other eight the same text stays and the line remains
            // visible.
            const bool gone = saying.goesWithAPasteTaken && step.isAPasteTaken;
            EXPECT_EQ(status(), gone ? QString() : said);
            EXPECT_EQ(line->isVisible(), !gone);
        }
    }
    // The last step run was a taken paste, so the field holds the record; Clear must empty it.
    EXPECT_FALSE(field->toPlainText().isEmpty());
    clickButton(QStringLiteral("Clear"));
    EXPECT_TRUE(field->toPlainText().isEmpty());
}

} // namespace
} // namespace tallowmere
