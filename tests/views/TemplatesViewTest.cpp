/*
 * Tests the templates screen against a TestScreenEnvironment's store. The fixture inserts
 * DesignTemplate objects through the context and builds a fresh TemplatesView at 1300 by 900 only
 * when show is called, so templates added before that are the starting list and later changes
 * reach the view through the context. Helpers find the table, search field, status line, Actions
 * menu and layers panel by object name, type or button text, and select rows with Control-clicks.
 * Saves, exports and a locked store are checked through the context's unsaved state and saveFailed
 * signal, the fake save dialog and message boxes.
 */
#include "views/templates/TemplatesView.h"

#include "DecimalText.h"
#include "ProductsAndInventoryTestSupport.h"
#include "models/DesignTemplate.h"
#include "platform/DataExportDocument.h"
#include "services/DesignExportService.h"
#include "store/ModelContainer.h"
#include "store/ModelContext.h"
#include "viewmodels/designer/DesignerElements.h"
#include "views/FatalModelTester.h"
#include "views/ModalDialogs.h"
#include "views/TestScreenEnvironment.h"
#include "views/shared/ShownText.h"
#include "views/templates/DesignTemplateEditorView.h"
#include "views/templates/TemplateLayersPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

class TemplatesViewTest : public ::testing::Test {
protected:
    ModelContext& context() { return m_environment.context(); }

    // Inserts a template with two false flags, a 12 by 18 inch size and a fixed creation and
    // change time, and returns the context's stored object, through which later changes and checks
    // go.
    DesignTemplate* addTemplate(const QString& name, TemplateCategory category = TemplateCategory::custom,
                                const QStringList& tags = {}, std::vector<DesignElementDTO> elements = {}) {
        const QDateTime when = QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate);
        return context().insert(DesignTemplate(QUuid::createUuid(), name, category, tags, false, false, 12,
                                               18, MeasurementUnit::inches, elements, when, when));
    }

    // Replaces any earlier view.
    TemplatesView& show() {
        m_view = std::make_unique<TemplatesView>(m_environment.environment());
        m_view->resize(1300, 900);
        m_view->show();
        return *m_view;
    }

    QTableView* table() { return m_view->findChild<QTableView*>(QStringLiteral("templateTable")); }

    // Texts of one table column in the order the rows are shown.
    QStringList column(int column) { return columnTexts(table(), column); }

    // Clears first, so each search replaces the previous text; the first QLineEdit found is taken
    // as the search field.
    void search(const QString& text) {
        auto* field = m_view->findChild<QLineEdit*>();
        field->clear();
        QTest::keyClicks(field, text);
    }

    // Control-clicks the named rows in the given order, so click order can differ from table
    // order.
    void selectRows(const QStringList& names) { ctrlClickRows(table(), names); }

    // Returns null when the Actions menu has no item with that text, which lets tests check
    // whether an item is offered.
    QAction* menuItem(const QString& text) {
        auto* actions = qobject_cast<QToolButton*>(buttonNamed(m_view.get(), "Actions"));
        for (QAction* action : actions->menu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // A hidden status label reads as empty, so an empty expectation means no message is shown.
    QString statusLine() {
        auto* status = m_view->findChild<QLabel*>(QStringLiteral("statusLine"));
        return status->isVisibleTo(m_view.get()) ? status->text() : QString();
    }

    bool detailShown() { return m_view->findChild<TemplateLayersPanel*>()->isVisibleTo(m_view.get()); }

    // Edit, Favorite and Actions must be enabled or disabled together; any that differs from Edit
    // fails the test.
    bool actionsEnabled() {
        const bool edit = buttonNamed(m_view.get(), "Edit")->isEnabled();
        EXPECT_EQ(edit, buttonNamed(m_view.get(), "Favorite")->isEnabled());
        EXPECT_EQ(edit, buttonNamed(m_view.get(), "Actions")->isEnabled());
        return edit;
    }

    TestScreenEnvironment m_environment;
    std::unique_ptr<TemplatesView> m_view;
};

TEST_F(TemplatesViewTest, ShowsTheEmptyStateWhenNothingIsListed) {
    show();
    EXPECT_EQ(shownPlaceholders(m_view.get()), QStringList{"No templates yet"});
    EXPECT_FALSE(actionsEnabled());
    DesignTemplate* old = addTemplate("Old Sign");
    // An archived template stays out of the list, so the empty state remains until the checkbox
    // lets archived ones show.
    context().modify(old, [](DesignTemplate& t) { t.isArchived = true; });
    EXPECT_EQ(shownPlaceholders(m_view.get()), QStringList{"No templates yet"});
    m_view->findChild<QCheckBox*>()->click();
    EXPECT_TRUE(shownPlaceholders(m_view.get()).isEmpty());
    EXPECT_EQ(column(0), QStringList{"Old Sign"});
    EXPECT_EQ(column(6), QStringList{"Archived"});
}

TEST_F(TemplatesViewTest, ListsByNameAndSearchesNameCategoryAndTags) {
    addTemplate("Zinnia Wedding Sign");
    addTemplate("Gold Tag", TemplateCategory::giftBoxLabels, {"gold", "wedding"},
                {newDesignElement(DesignElementKind::text, DesignSize{12, 12}.viewBox())});
    addTemplate("Arch", TemplateCategory::weddingWelcomeSigns);
    addTemplate("Mug", TemplateCategory::personalizedTumblers);
    show();
    FatalModelTester tester(table()->model());
    // Rows sort by name whatever the insertion order; column 3 counts design elements, and column
    // 4 joins tags with a dash for none.
    EXPECT_EQ(column(0), QStringList({"Arch", "Gold Tag", "Mug", "Zinnia Wedding Sign"}));
    EXPECT_EQ(column(2),
              QStringList({"12 x 18 Inches", "12 x 18 Inches", "12 x 18 Inches", "12 x 18 Inches"}));
    EXPECT_EQ(column(3), QStringList({"0", "1", "0", "0"}));
    EXPECT_EQ(column(4), QStringList({"-", "gold, wedding", "-", "-"}));
    EXPECT_EQ(column(6).first(), "Active");
    // Search ignores case and looks at name, category and tags: Arch matches by its category, Gold
    // Tag by a tag, Zinnia by its name, and Mug by none.
    search("WEDDING");
    EXPECT_EQ(column(0), QStringList({"Arch", "Gold Tag", "Zinnia Wedding Sign"}));
    search("nothing like it");
    // A search with no match shows the same empty-state text as an empty store.
    EXPECT_EQ(shownPlaceholders(m_view.get()), QStringList{"No templates yet"});
}

TEST_F(TemplatesViewTest, FavoriteAndArchiveActOnTheFirstSelectedRowInTableOrder) {
    addTemplate("Beta");
    DesignTemplate* alpha = addTemplate("Alpha");
    addTemplate("Gamma");
    show();
    // Gamma is clicked first, yet the selected template is Alpha, the first selected row in table
    // order.
    selectRows({"Gamma", "Alpha"});
    ASSERT_EQ(m_view->selectedTemplate(), alpha);
    EXPECT_TRUE(detailShown());

    click(m_view.get(), "Favorite");
    EXPECT_TRUE(alpha->isFavorite);
    // Favouriting saves at once, leaves no unsaved changes, adds a decoration to the first row and
    // sets no status message.
    EXPECT_FALSE(context().hasUnsavedChanges());
    EXPECT_FALSE(table()->model()->index(0, 0).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(statusLine(), "");

    // Archived while it is the only selected row.
    selectRows({"Alpha"});
    menuItem("Archive")->trigger();
    EXPECT_TRUE(alpha->isArchived);
    EXPECT_EQ(statusLine(), "Archived Alpha.");
    // Archiving removes Alpha from the list, yet it stays the selected template.
    EXPECT_EQ(column(0), QStringList({"Beta", "Gamma"}));
    // The archived template stays selected and keeps the actions and its layers.
    EXPECT_EQ(m_view->selectedTemplate(), alpha);
    EXPECT_TRUE(actionsEnabled());
    EXPECT_TRUE(detailShown());
    // Once archived, the menu offers Restore.
    ASSERT_NE(menuItem("Restore"), nullptr);
    menuItem("Restore")->trigger();
    EXPECT_FALSE(alpha->isArchived);
    EXPECT_EQ(statusLine(), "Restored Alpha.");
}

// The status line repeats a long name by its start only.
TEST_F(TemplatesViewTest, TheStatusLineShowsALongNameShortened) {
    const QString name = QString(100'000, u'W');
    DesignTemplate* sign = addTemplate(name);
    show();
    // The table shows the name as shownText gives it, so rows are matched by that text.
    selectRows({shownText(name)});
    menuItem("Archive")->trigger();
    EXPECT_TRUE(sign->isArchived);
    // The status keeps the first 80 characters, then an ellipsis, then the sentence's full stop.
    EXPECT_EQ(statusLine(), "Archived " + QString(80, u'W') + "….");
}

// An export's long file name is repeated by its start and its extension, and no status line widens the
// page, however long its words: the header's buttons stay in the window.
TEST_F(TemplatesViewTest, AnExportWithALongFileNameKeepsThePageHeaderInView) {
    addTemplate("Sign");
    show();
    // At 1024 by 700 a long status line would push the header's buttons out of the window if it
    // widened the page.
    m_view->resize(1024, 700);
    selectRows({"Sign"});
    const QString name = QString(200, u'n') + ".svg";
    // A plain file named notes.txt makes the second path, which treats it as a folder, impossible
    // to write, so that export fails.
    QFile blocker(QDir(m_environment.folder()).filePath("notes.txt"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct {
        QString path;
        QString status;
    } exports[] = {
        {QDir(m_environment.folder()).filePath(name), "Exported " + QString(76, u'n') + "….svg."},
        {QDir(m_environment.folder()).filePath("notes.txt/" + name), ""},
    };
    // Each pass sets the fake save dialog's answer before triggering the export; failure records
    // whether a message box was shown.
    for (const auto& [path, expected] : exports) {
        m_environment.desktop().saveDialog.answer = path;
        NextMessageBox failure;
        menuItem("Export SVG")->trigger();
        // Lets the export's message box and status update happen before the checks.
        QCoreApplication::processEvents();
        if (expected.isEmpty()) {
            EXPECT_TRUE(failure.shown());
            EXPECT_TRUE(statusLine().startsWith("Export failed: ")) << statusLine().toStdString();
        } else {
            EXPECT_EQ(statusLine(), expected);
        }
        // After each export, the header's New Template and Actions buttons must lie wholly inside
        // the view.
        for (const QString& button : {QStringLiteral("New Template"), QStringLiteral("Actions")}) {
            QWidget* shown = buttonNamed(m_view.get(), button);
            const QRect inWindow(shown->mapTo(m_view.get(), QPoint(0, 0)), shown->size());
            EXPECT_TRUE(m_view->rect().contains(inWindow)) << button.toStdString();
        }
    }
}

TEST_F(TemplatesViewTest, ExportsTheTemplateAsSvgWithoutHiddenLayers) {
    DesignElementDTO hidden = newDesignElement(DesignElementKind::rectangle, DesignSize{12, 12}.viewBox());
    hidden.isHidden = true;
    // Spaces, the slash and the colon in the name each become a hyphen in the suggested file name,
    // giving Table---Sign--Blue.svg.
    DesignTemplate* sign = addTemplate("Table / Sign: Blue", TemplateCategory::custom, {}, {hidden});
    show();
    selectRows({"Table / Sign: Blue"});
    // The hidden layer still counts in the layers column.
    EXPECT_EQ(column(3), QStringList{"1"});
    FakeSaveDialog& dialog = m_environment.desktop().saveDialog;
    const QString path = QDir(m_environment.folder()).filePath("sign.svg");
    dialog.answer = path;
    menuItem("Export SVG")->trigger();
    EXPECT_EQ(dialog.requests.last().suggestedFileName, "Table---Sign--Blue.svg");
    const QString svg = QString::fromUtf8(DataExportDocument::fromFile(path).data);
    // The file must equal the export service's SVG of the 12 by 18 design, and it must contain no
    // group element.
    EXPECT_EQ(svg, DesignExportService::svgString(DesignSize{12, 18}, sign->designElements()));
    EXPECT_FALSE(svg.contains("<g"));
    EXPECT_EQ(statusLine(), "Exported sign.svg.");
}

TEST_F(TemplatesViewTest, DeleteAsksFirstAndRemovesOnlyThatTemplate) {
    addTemplate("Alpha");
    addTemplate("Beta");
    show();
    // Beta is clicked first, but Delete acts on Alpha, the first selected row in table order.
    selectRows({"Beta", "Alpha"});
    menuItem("Delete")->trigger();
    QMessageBox* confirmation = openDialog<QMessageBox>(m_view.get());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->text(), "Delete this template?");
    EXPECT_EQ(confirmation->informativeText(), "Alpha will be permanently removed.");
    // Cancel leaves both templates listed.
    click(confirmation, "Cancel");
    settle();
    EXPECT_EQ(column(0), QStringList({"Alpha", "Beta"}));

    menuItem("Delete")->trigger();
    // The destructive button's text is Delete Template.
    click(openDialog<QMessageBox>(m_view.get()), "Delete Template");
    settle();
    EXPECT_EQ(column(0), QStringList{"Beta"});
    EXPECT_EQ(statusLine(), "Deleted Alpha.");
    // Beta is still selected.
    EXPECT_EQ(m_view->selectedTemplate()->name, "Beta");
}

TEST_F(TemplatesViewTest, TheEditorCreatesAndChangesTemplates) {
    show();
    click(m_view.get(), "New Template");
    auto* sheet = openDialog<DesignTemplateEditorView>(m_view.get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "New Template");
    // A name of spaces counts as empty and is reported before the zero width.
    typeInto(sheet, "Name", "  ");
    typeInto(sheet, "Width", "0");
    sheet->save();
    EXPECT_EQ(validationText(sheet), "Enter a template name.");
    typeInto(sheet, "Name", "Porch Sign");
    sheet->save();
    EXPECT_EQ(validationText(sheet), "Finished size must be greater than zero.");
    typeInto(sheet, "Width", "24");
    // Tags are split on commas, trimmed and empty parts dropped, so this text becomes wedding and
    // sign.
    typeInto(sheet, "Tags", " wedding, , sign ,");
    sheet->save();
    settle();
    EXPECT_EQ(openDialog<DesignTemplateEditorView>(m_view.get()), nullptr);
    EXPECT_EQ(column(0), QStringList{"Porch Sign"});
    EXPECT_EQ(column(4), QStringList{"wedding, sign"});
    // A successful save leaves nothing unsaved.
    EXPECT_FALSE(context().hasUnsavedChanges());

    selectRows({"Porch Sign"});
    click(m_view.get(), "Edit");
    sheet = openDialog<DesignTemplateEditorView>(m_view.get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "Edit Template");
    EXPECT_EQ(qobject_cast<QLineEdit*>(formField(sheet, "Tags"))->text(), "wedding, sign");
    typeInto(sheet, "Text", "Welcome");
    // Rejecting discards the text edit, so the stored first element keeps its default text.
    sheet->reject();
    settle();
    EXPECT_EQ(context().fetch<DesignTemplate>()[0]->designElements()[0].text, "Your Text");

    click(m_view.get(), "Edit");
    sheet = openDialog<DesignTemplateEditorView>(m_view.get());
    typeInto(sheet, "Text", "Welcome");
    sheet->save();
    settle();
    EXPECT_EQ(context().fetch<DesignTemplate>()[0]->designElements()[0].text, "Welcome");
    // Changing the text keeps a single element.
    EXPECT_EQ(column(3), QStringList{"1"});
}

TEST_F(TemplatesViewTest, AFailedSaveClosesTheSheetKeepsTheChangesAndLeavesTheWordToTheStore) {
    DesignTemplate* sign = addTemplate("Porch Sign");
    // Saving first means the lock below blocks only the changes made in this test.
    ASSERT_TRUE(context().save());
    show();
    selectRows({"Porch Sign"});
    QSignalSpy failures(&context(), &ModelContext::saveFailed);
    // Another connection holds the write lock, so every save fails.
    SQLite::Database other(QDir(m_environment.folder()).filePath(ModelContainer::storeFileName).toStdString(),
                           SQLite::OPEN_READWRITE);
    // An exclusive transaction on a second connection to the store file blocks writes until the
    // rollback.
    other.exec("BEGIN EXCLUSIVE");

    click(m_view.get(), "Favorite");
    // The favourite change applies in memory even though its save fails.
    EXPECT_TRUE(sign->isFavorite);
    click(m_view.get(), "Edit");
    auto* sheet = openDialog<DesignTemplateEditorView>(m_view.get());
    ASSERT_NE(sheet, nullptr);
    typeInto(sheet, "Name", "Garden Sign");
    sheet->save();
    settle();
    // The sheet still closes and the table shows the new name, while the changes stay unsaved and
    // each failed save adds a saveFailed signal, at least two in all.
    EXPECT_EQ(openDialog<DesignTemplateEditorView>(m_view.get()), nullptr);
    EXPECT_EQ(column(0), QStringList{"Garden Sign"});
    EXPECT_TRUE(context().hasUnsavedChanges());
    EXPECT_GE(failures.count(), 2);
    // Releases the lock before the second connection is closed.
    other.exec("ROLLBACK");
}

} // namespace
} // namespace tallowmere
