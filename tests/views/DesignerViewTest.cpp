/*
 * Drives DesignerView through its widgets in the test environment: the layer list, the element
 * inspector, the canvas size fields, toolbar commands, the Export menu, template saving and the
 * handoff folder. The fixture builds the view on demand with show(), passing it the fixture's
 * DesignerScreenModel, and reads results back through design() and the visible labels. Save
 * dialogs, the folder chooser, the clipboard and application launching are fakes on the
 * environment's desktop, preset through their answer fields before the action. Two free tests
 * render CanvasPreview to an image and measure where the dark ink of a text line falls.
 */
#include "views/designer/DesignerView.h"

#include "DecimalText.h"
#include "ModalDialogs.h"
#include "ProductsAndInventoryTestSupport.h"
#include "models/DesignTemplate.h"
#include "platform/DataExportDocument.h"
#include "services/DesignExportService.h"
#include "store/ModelContext.h"
#include "viewmodels/designer/DesignerElements.h"
#include "views/FatalModelTester.h"
#include "views/Reachable.h"
#include "views/TestScreenEnvironment.h"
#include "views/TypingPause.h"
#include "views/designer/CanvasPreview.h"
#include "views/designer/ElementInspector.h"
#include "views/designer/LayerListModel.h"
#include "views/designer/LeadingNumberField.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "views/shared/Labels.h"
#include "views/shared/StatusBadge.h"
#include <optional>

namespace tallowmere {
namespace {

using namespace tallowmere::testing;

// Most tests call show() first, because every helper here looks widgets up through m_view.
class DesignerViewTest : public ::testing::Test {
protected:
    DesignerView& show() {
        // Each call builds a new view and replaces any earlier one held in m_view.
        m_view = std::make_unique<DesignerView>(m_environment.environment(), m_work);
        m_view->resize(1300, 900);
        m_view->show();
        return *m_view;
    }

    const DesignerScreenModel& design() { return m_view->design(); }
    // Assumes the view holds a single QListView, the layer list, since findChild returns the first
    // match.
    QListView* layerList() { return m_view->findChild<QListView*>(); }
    ElementInspector* inspector() { return m_view->findChild<ElementInspector*>(); }

    QStringList layerNames() { return columnTexts(layerList(), 0); }

    QString selectedLayer() {
        const QModelIndexList rows = layerList()->selectionModel()->selectedRows();
        // An empty string means no row is selected.
        return rows.isEmpty() ? QString() : rows.first().data().toString();
    }

    void selectLayer(int row) {
        const QRect cell = layerList()->visualRect(layerList()->model()->index(row, 0));
        // Clicks the centre of the row's cell, so selection goes through the view as a real click
        // would.
        QTest::mouseClick(layerList()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    void command(const QString& name) {
        auto* button = m_view->findChild<QToolButton*>(name);
        // Fails the test at once with the missing object name rather than clicking a null button.
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    LeadingNumberField* sizeField(const QString& name) {
        // Canvas size fields are told apart only by their accessible names, such as "Width" and
        // "Height".
        for (auto* field : m_view->findChildren<LeadingNumberField*>())
            if (field->accessibleName() == name)
                return field;
        // Returns null when no field has that name.
        return nullptr;
    }

    // Opens the Export menu with a click and clicks the item in it, as the owner does.
    void chooseExport(const QString& item) {
        auto* button = m_view->findChild<QToolButton*>(QStringLiteral("exportMenu"));
        QMenu* menu = button->menu();
        // Queued before the click because opening the tool button's menu runs the menu's own event
        // loop, and the click does not return until the menu closes; the zero-delay timer fires
        // inside that loop and clicks the matching item.
        QTimer::singleShot(0, menu, [menu, item] {
            for (QAction* action : menu->actions())
                if (action->text() == item)
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QString statusLine() {
        auto* status = m_view->findChild<QLabel*>(QStringLiteral("statusLine"));
        // The label exists even when empty, so a hidden status line reads as an empty string.
        return status->isVisibleTo(m_view.get()) ? status->text() : QString();
    }

    bool showsText(const QString& text) {
        // Matches whole texts only, and only on labels and badges visible within the view.
        for (QLabel* label : m_view->findChildren<QLabel*>())
            if (label->isVisibleTo(m_view.get()) && label->text() == text)
                return true;
        for (StatusBadge* badge : m_view->findChildren<StatusBadge*>())
            if (badge->isVisibleTo(m_view.get()) && badge->text() == text)
                return true;
        return false;
    }

    // Returns the value column of the first InfoRow with this label, or an empty string if none
    // has it.
    QString checkCount(const QString& label) {
        for (InfoRow* row : m_view->findChildren<InfoRow*>())
            if (row->label() == label)
                return row->value();
        return {};
    }

    TestScreenEnvironment m_environment;
    DesignerScreenModel m_work;
    std::unique_ptr<DesignerView> m_view;
};

// In a 1024 x 700 window the Export button was cut off: the three columns scroll sideways under a
// header that stays in view.
// The ink of the dark pixels in an image: the smallest rectangle holding every one.
QRect darkInk(const QImage& image) {
    // A default QRect is null, and uniting a 1-by-1 rectangle with it gives that rectangle, so ink
    // grows to the bounding box and stays empty when nothing is dark.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Grey levels below 90 count as ink, which picks out the #111111 text fill from a
            // lighter background.
            if (qGray(image.pixel(x, y)) < 90)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The preview of `content` in a box 360 wide and 80 high on a 6-inch canvas, drawn at one point per
// user unit on a page 432 points square from x 100. The SVG writes it on one line of 49.6 user units,
// centred on the box with its baseline through the box's centre.
QImage previewOfText(const QString& content) {
    const DesignSize size{6, 6};
    DesignElementDTO text = newDesignElement(DesignElementKind::text, size.viewBox());
    text.text = content;
    // The box's centre is x 36 + 360 / 2 = 216 and y 160 + 80 / 2 = 200, which with the page's x
    // offset of 100 gives previewAnchor (316, 200).
    text.x = 36;
    text.y = 160;
    text.width = 360;
    text.height = 80;
    text.rotationDegrees = 0;
    text.fillColorHex = QStringLiteral("#111111");
    CanvasPreview preview;
    preview.resize(632, 432);
    // The same element is passed both inside the exported canvas and as the element list, so the
    // preview draws what the SVG writes.
    preview.showDesign(DesignExportService::canvas(size, {text}), {text}, std::nullopt);
    return preview.grab().toImage();
}
constexpr double previewFontSize = 49.6;
const QPointF previewAnchor(100 + 216, 200);

// The preview used to wrap "Happy 40th Maya" onto two lines inside its box; it is drawn as the SVG
// writes it.
TEST(CanvasPreviewTest, DrawsATextOnOneLineAtTheSizeAndPlaceOfTheSVG) {
    const QRect ink = darkInk(previewOfText(QStringLiteral("Happy 40th Maya")));
    const double fontSize = previewFontSize;
    const QPointF anchor = previewAnchor;
    // With a size of 49.6 the ink must be under 64.48 high, so a wrapped second line would fail
    // here.
    EXPECT_LT(ink.height(), 1.3 * fontSize) << "one line";
    EXPECT_GT(ink.top(), anchor.y() - fontSize);
    // The top of the ink must lie between 150.4 and 170.24, that is, capitals at least 0.6 of the
    // font size above the baseline at y 200.
    EXPECT_LT(ink.top(), anchor.y() - 0.6 * fontSize) << "capitals as high as the font size makes them";
    EXPECT_GT(ink.bottom(), anchor.y()) << "the descenders go below the baseline";
    // Descenders must end between the baseline at 200 and 217.36.
    EXPECT_LT(ink.bottom(), anchor.y() + 0.35 * fontSize);
    EXPECT_NEAR((ink.left() + ink.right()) / 2.0, anchor.x(), 3);
    // The box is 360 wide, so ink wider than that proves the line was not wrapped or clipped to
    // the box.
    EXPECT_GT(ink.width(), 360) << "the line runs past the box rather than wrapping in it";
}

TEST_F(DesignerViewTest, TheHeaderStaysInViewInASmallWindowAndAt150Percent) {
    for (bool largerFont : {false, true}) {
        SCOPED_TRACE(largerFont ? "at 150 %" : "in a 1024 x 700 window");
        // The optional holds the larger font only for the second pass and is destroyed at the end
        // of that iteration, which restores the normal font.
        std::optional<LargerFont> font;
        if (largerFont)
            font.emplace();
        // show() builds a fresh view on each pass, so the first pass's size does not carry over.
        show().resize(largerFont ? QSize(1040, 650) : QSize(790, 640));
        QApplication::processEvents();
        EXPECT_TRUE(wholeInView(m_view->findChild<QToolButton*>(QStringLiteral("exportMenu"))));
        for (const char* button : {"Save Template", "Cricut Handoff"})
            EXPECT_TRUE(wholeInView(buttonNamed(m_view.get(), button))) << button;
        EXPECT_TRUE(reachable(layerList(), m_view.get()));
        EXPECT_TRUE(reachable(inspector(), m_view.get()));
    }
}

TEST_F(DesignerViewTest, OpensWithTheStarterDesignAndSelectsTheBackgroundWhenShown) {
    show();
    // The model tester stays alive for the rest of the test and checks the layer model's
    // consistency throughout.
    FatalModelTester tester(layerList()->model());
    EXPECT_EQ(layerNames(), QStringList({"Background Shape", "Personalization"}));
    EXPECT_EQ(selectedLayer(), "Background Shape");
    EXPECT_EQ(inspector()->element().name, "Background Shape");
    EXPECT_TRUE(inspector()->isVisibleTo(m_view.get()));
    EXPECT_EQ(statusLine(), "");
    EXPECT_TRUE(showsText("Untitled Design"));
    EXPECT_TRUE(showsText("Export Ready"));
    EXPECT_TRUE(showsText("Finished size: 12 x 12 in"));
    EXPECT_TRUE(showsText("No unsupported SVG content found."));
    // The rectangle shows neither Text nor Font.
    EXPECT_FALSE(formField(inspector(), "Text")->isVisibleTo(m_view.get()));
    EXPECT_FALSE(formField(inspector(), "Font")->isVisibleTo(m_view.get()));
    EXPECT_TRUE(formField(inspector(), "Color hex")->isVisibleTo(m_view.get()));
    selectLayer(1);
    EXPECT_TRUE(formField(inspector(), "Text")->isVisibleTo(m_view.get()));
    EXPECT_EQ(inspector()->element().text, "Custom Name");
}

TEST_F(DesignerViewTest, CanvasFieldsReadTheLeadingNumberAndKeepTheValueOtherwise) {
    show();
    // Text with no leading number leaves the width at its starting value of 12.
    typeInto(sizeField("Width"), "abc");
    EXPECT_EQ(design().width(), 12);
    // Leading spaces and trailing unit text are ignored, so only 12.5 is read.
    typeInto(sizeField("Width"), " 12.5 in");
    EXPECT_EQ(design().width(), Decimal::fromString("12.5").value());
    typeInto(sizeField("Height"), "3,5"); // the 3 typed first is given back when the comma and 5 follow
    EXPECT_EQ(design().height(), 12);
    typeInto(sizeField("Height"), "3 in");
    EXPECT_TRUE(showsText("Finished size: 12.5 x 3 in"));

    auto* units = qobject_cast<QComboBox*>(formField(m_view.get(), "Units"));
    units->setCurrentText("Millimeters");
    EXPECT_EQ(design().unit(), MeasurementUnit::millimeters);
    // Changing the unit keeps the number as it was rather than converting it.
    EXPECT_EQ(design().width(), Decimal::fromString("12.5").value());
    typeInto(m_view.get(), "Design name", "Porch Sign");
    EXPECT_EQ(design().designName(), "Porch Sign");
    EXPECT_TRUE(showsText("Porch Sign"));
}

// Under a decimal comma "12,5" once read as 12 and cut the file half an inch too small.
TEST_F(DesignerViewTest, NumberFieldsReadAndShowTheLocalesDecimalComma) {
    // Saved so the default locale can be restored after the values are read.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    show();
    LeadingNumberField* width = sizeField("Width");
    typeInto(width, "12,5");
    // Return ends the edit, after which the field shows the value in the locale's own form.
    QTest::keyClick(width, Qt::Key_Return);
    const Decimal typedWidth = design().width();
    const QString shownWidth = width->text();
    typeInto(inspector(), "X", "144,25");
    // The inspector's X field reads the decimal comma as well, for the first element, which starts
    // out selected.
    const Decimal x = design().elements()[0].x;

    typeInto(width, "abc");
    // Return on unreadable text leaves the width at 12.5 and shows it again as "12,5", with the
    // reason in the tooltip.
    QTest::keyClick(width, Qt::Key_Return);
    const QString kept = width->text();
    const QString said = width->toolTip();
    typeInto(width, "13");
    // Typing readable text clears the tooltip again.
    const QString cleared = width->toolTip();
    // All values are captured first, so the checks below run after the default locale is back.
    QLocale::setDefault(previous);

    EXPECT_EQ(typedWidth, dec("12.5"));
    EXPECT_EQ(shownWidth, "12,5");
    EXPECT_EQ(x, dec("144.25"));
    EXPECT_EQ(kept, "12,5");
    EXPECT_EQ(said, "“abc” holds no number, so the field keeps 12,5.");
    EXPECT_EQ(cleared, "");
}

// A shape of no width used to be written into the cut file unremarked, and a canvas of no size
// exported at 1 inch.
TEST_F(DesignerViewTest, ImpossibleSizesNeedReviewAndTheFieldsSayWhatTheyUse) {
    show();
    const QString shapeNote = "A width or height of 0 or less leaves this shape out of the cut file.";
    typeInto(inspector(), "Width", "-200");
    EXPECT_TRUE(showsText("Needs Review"));
    // The check counts one element of zero or negative size.
    EXPECT_EQ(checkCount("Zero or negative sizes"), "1");
    EXPECT_TRUE(showsText(shapeNote));
    typeInto(inspector(), "Width", "200");
    EXPECT_TRUE(showsText("Export Ready"));
    EXPECT_EQ(checkCount("Zero or negative sizes"), "0");
    EXPECT_FALSE(showsText(shapeNote));

    // Both zero and a negative canvas side are exported as 1, with a note saying so.
    for (const char* side : {"0", "-5"}) {
        typeInto(sizeField("Width"), side);
        EXPECT_TRUE(showsText("Needs Review")) << side;
        EXPECT_TRUE(showsText("Exported at 1 x 12 inches: a side below 1 counts as 1.")) << side;
    }
    typeInto(sizeField("Width"), "12");
    EXPECT_TRUE(showsText("Export Ready"));
    EXPECT_FALSE(showsText("Exported at 1 x 12 inches: a side below 1 counts as 1."));
}

// A text far longer than the page is drawn where the whole line would put it: the middle of a centred
// line lies on the box's centre, and the line runs across the whole page.
TEST(CanvasPreviewTest, DrawsTheSeenStretchOfAFarLongerLineWhereTheWholeLineWouldBe) {
    // 3000 dots on each side put the capitals at the middle of a line far wider than the page.
    const QString dots(3000, u'.');
    const QImage shot = previewOfText(dots + QStringLiteral("MWM") + dots);
    // Above the dots only the capitals have ink.
    const int capitalsTop = int(previewAnchor.y() - previewFontSize);
    // The band starts one font size above the baseline, 150, and is 24 rows high, above where the
    // dots sit, so any ink in it belongs to the capitals; translated shifts the result back into
    // whole-image coordinates.
    const QRect capitals = darkInk(shot.copy(0, capitalsTop, shot.width(), int(0.5 * previewFontSize)))
                               .translated(0, capitalsTop);
    ASSERT_FALSE(capitals.isEmpty());
    // A centred line keeps its middle on the box centre, so the capitals must sit within 3 pixels
    // of x 316.
    EXPECT_NEAR((capitals.left() + capitals.right()) / 2.0, previewAnchor.x(), 3);
    const int dotsTop = int(previewAnchor.y()) - 6;
    // An 8-row strip around the baseline across the 432-wide page, starting at x 100, holds the
    // dots.
    const QRect dotted = darkInk(shot.copy(100, dotsTop, 432, 8)).translated(100, dotsTop);
    EXPECT_LT(dotted.left(), 100 + 20);
    // Dots within 20 pixels of both page edges show that the visible stretch of the line fills the
    // page.
    EXPECT_GT(dotted.right(), 100 + 432 - 20);
}

TEST_F(DesignerViewTest, InspectorEditsTheSelectedElementInPlace) {
    show();
    typeInto(inspector(), "Name", "Backdrop");
    // Name edits are written after a pause in typing, so this writes them at once before the
    // checks.
    TypingPause::writeAllNow(); // the typing pauses
    EXPECT_EQ(design().elements()[0].name, "Backdrop");
    EXPECT_EQ(layerNames().first(), "Backdrop");
    EXPECT_EQ(design().elements()[1].name, "Personalization");

    typeInto(inspector(), "X", " 144 ");
    EXPECT_EQ(design().elements()[0].x, 144);
    typeInto(inspector(), "X", "abc");
    // Text that cannot be read leaves X at 144.
    EXPECT_EQ(design().elements()[0].x, 144);
    typeInto(inspector(), "Width", "12.34567");
    EXPECT_EQ(design().elements()[0].width, Decimal::fromString("12.34567").value());
    emit qobject_cast<QLineEdit*>(formField(inspector(), "Width"))->editingFinished();
    // The stored width keeps 12.34567, while the field shows it rounded to four decimals once
    // editing finishes.
    EXPECT_EQ(qobject_cast<QLineEdit*>(formField(inspector(), "Width"))->text(), "12.3457");
    typeInto(inspector(), "X", "-10");
    // A negative X is enough to put the design under review.
    EXPECT_TRUE(showsText("Needs Review"));
    typeInto(inspector(), "Color hex", "none");
    TypingPause::writeAllNow();
    EXPECT_EQ(design().elements()[0].fillColorHex, "none");

    auto* visible = qobject_cast<QCheckBox*>(formField(inspector(), "Visible"));
    EXPECT_TRUE(visible->isChecked());
    visible->click();
    EXPECT_TRUE(design().elements()[0].isHidden);
    // The hidden element is not in the SVG, so nothing lies outside the canvas any more.
    EXPECT_TRUE(showsText("Export Ready"));

    auto* locked = qobject_cast<QCheckBox*>(formField(inspector(), "Locked"));
    locked->click();
    EXPECT_TRUE(design().elements()[0].isLocked);
    // A locked element keeps its geometry and colour rows disabled, while Name, Visible and Locked
    // stay editable so it can be renamed, shown and unlocked.
    for (const char* row : {"X", "Y", "Width", "Height", "Rotation", "Color hex"})
        EXPECT_FALSE(formField(inspector(), row)->isEnabled()) << row;
    for (const char* row : {"Name", "Visible", "Locked"})
        EXPECT_TRUE(formField(inspector(), row)->isEnabled()) << row;
    locked->click();
    EXPECT_TRUE(formField(inspector(), "X")->isEnabled());
}

// What is typed into the text goes into its own element before the layers change or the design is
// exported, also when nothing took the focus from the text.
TEST_F(DesignerViewTest, TypedTextGoesIntoItsElementBeforeTheLayersChangeOrAnExport) {
    show();
    selectLayer(1);
    auto* field = qobject_cast<QPlainTextEdit*>(formField(inspector(), "Text"));
    ASSERT_NE(field, nullptr);
    field->moveCursor(QTextCursor::End);
    // The typed text is still unwritten when Duplicate is clicked, so the command itself must
    // write it into the original before copying.
    QTest::keyClicks(field, " Smith");
    command("Duplicate");
    ASSERT_EQ(design().elements().size(), 3u);
    EXPECT_EQ(design().elements()[1].text, "Custom Name Smith");
    EXPECT_EQ(design().elements()[2].text, "Custom Name Smith");
    EXPECT_EQ(selectedLayer(), "Personalization Copy");

    // The copy is shown now, and what is typed goes into the copy alone.
    EXPECT_EQ(field->toPlainText(), "Custom Name Smith");
    field->moveCursor(QTextCursor::End);
    QTest::keyClicks(field, "!");
    const QString path = QDir(m_environment.folder()).filePath("Tag.svg");
    m_environment.desktop().saveDialog.answer = path;
    // The save dialog is given a path first, so this export writes Tag.svg, and the pending "!"
    // must reach the copy before the file is written.
    chooseExport("SVG");
    EXPECT_EQ(design().elements()[1].text, "Custom Name Smith");
    EXPECT_EQ(design().elements()[2].text, "Custom Name Smith!");
    EXPECT_TRUE(QString::fromUtf8(DataExportDocument::fromFile(path).data).contains("Custom Name Smith!"));

    // The same without a mouse: an assistive technology triggers the menu's item while the menu is
    // closed and the text keeps the focus.
    field->setFocus();
    QTest::keyClicks(field, "?");
    // Triggering the action directly skips any focus change, so the export itself must write the
    // text still held by the field.
    for (QAction* action : m_view->findChild<QToolButton*>(QStringLiteral("exportMenu"))->menu()->actions())
        if (action->text() == "SVG")
            action->trigger();
    EXPECT_EQ(design().elements()[2].text, "Custom Name Smith!?");
    EXPECT_TRUE(QString::fromUtf8(DataExportDocument::fromFile(path).data).contains("Custom Name Smith!?"));
}

TEST_F(DesignerViewTest, AddsMovesDuplicatesDeletesAndDragsLayers) {
    show();
    click(m_view.get(), "Text");
    EXPECT_EQ(layerNames(), QStringList({"Background Shape", "Personalization", "Text Layer"}));
    EXPECT_EQ(selectedLayer(), "Text Layer");
    EXPECT_EQ(inspector()->element().name, "Text Layer");

    // Up moves the selected layer one row earlier, and the selection follows it.
    command("Up");
    EXPECT_EQ(layerNames(), QStringList({"Background Shape", "Text Layer", "Personalization"}));
    EXPECT_EQ(selectedLayer(), "Text Layer");
    command("Duplicate");
    EXPECT_EQ(layerNames(),
              QStringList({"Background Shape", "Text Layer", "Text Layer Copy", "Personalization"}));
    EXPECT_EQ(selectedLayer(), "Text Layer Copy");
    EXPECT_EQ(inspector()->element().name, "Text Layer Copy");

    command("Delete");
    EXPECT_EQ(layerNames(), QStringList({"Background Shape", "Text Layer", "Personalization"}));
    // After a delete, the selection moves to the first layer.
    EXPECT_EQ(selectedLayer(), "Background Shape");
    EXPECT_EQ(inspector()->element().name, "Background Shape");

    // A drag moves the row before the drop row; the selection stays.
    ASSERT_TRUE(layerList()->model()->moveRow({}, 0, {}, 3));
    EXPECT_EQ(layerNames(), QStringList({"Text Layer", "Personalization", "Background Shape"}));
    EXPECT_EQ(design().elements()[2].name, "Background Shape");
    EXPECT_EQ(selectedLayer(), "Background Shape");
    // Moving a row to just before its own successor is a no-op, which the model reports as false.
    EXPECT_FALSE(layerList()->model()->moveRow({}, 0, {}, 1));

    // Emptying the list shows the placeholder instead of the inspector.
    for (int i = 0; i < 3; ++i)
        command("Delete");
    EXPECT_TRUE(layerNames().isEmpty());
    EXPECT_EQ(shownPlaceholders(m_view.get()), QStringList{"Select a layer"});
    // A design with no elements has nothing to review, so it is ready to export.
    EXPECT_TRUE(showsText("Export Ready"));
}

TEST_F(DesignerViewTest, SaveTemplateInsertsTheDesignAndReportsIt) {
    show();
    typeInto(m_view.get(), "Design name", " Gift Tag ");
    click(m_view.get(), "Save Template");
    // Each click inserts a new template, so two clicks give two records with different ids.
    click(m_view.get(), "Save Template");
    const auto saved = m_environment.context().fetch<DesignTemplate>();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_NE(saved[0]->id, saved[1]->id);
    // The name is stored as typed, spaces included, and so the status line below shows the spaces
    // inside it.
    EXPECT_EQ(saved[0]->name, " Gift Tag ");
    EXPECT_EQ(saved[0]->tags(), QStringList({"designer", "phase-3"}));
    EXPECT_EQ(saved[0]->designElements(), design().elements());
    EXPECT_EQ(statusLine(), "Saved  Gift Tag  to Templates.");
    EXPECT_EQ(design().designName(), " Gift Tag ");
}

TEST_F(DesignerViewTest, ExportsThroughTheSaveDialogAndReportsTheFileName) {
    show();
    typeInto(m_view.get(), "Design name", "***");
    FakeSaveDialog& dialog = m_environment.desktop().saveDialog;
    // The dialog has no answer yet, which acts as a cancel.
    chooseExport("SVG");
    ASSERT_EQ(dialog.requests.size(), 1);
    // With a name of only asterisks, the suggested file name is the default one.
    EXPECT_EQ(dialog.requests[0].suggestedFileName, "Tallowmere-Design.svg");
    EXPECT_EQ(statusLine(), ""); // a cancel changes nothing

    const QString path = QDir(m_environment.folder()).filePath("Porch.svg");
    dialog.answer = path;
    chooseExport("SVG");
    EXPECT_EQ(statusLine(), "Exported Porch.svg.");
    EXPECT_EQ(DataExportDocument::fromFile(path).data, design().svgString().toUtf8());

    const QString proof = QDir(m_environment.folder()).filePath("proof.jpg");
    dialog.answer = proof;
    chooseExport("JPEG Proof");
    EXPECT_EQ(dialog.requests.last().suggestedFileName, "Tallowmere-Design.jpg");
    EXPECT_EQ(QImage(proof).size(), QSize(1600, 1200));
    EXPECT_EQ(statusLine(), "Exported proof.jpg.");

    // A path inside a folder that does not exist makes the PDF export fail.
    dialog.answer = QDir(m_environment.folder()).filePath("missing/proof.pdf");
    // Constructed before the export so it can record the failure message box that the export
    // opens.
    NextMessageBox failure;
    chooseExport("PDF Proof");
    EXPECT_TRUE(failure.shown());
    EXPECT_TRUE(statusLine().startsWith("Export failed: Could not save"));
}

TEST_F(DesignerViewTest, CricutHandoffWritesTheFolderOrReportsTheCancel) {
    show();
    typeInto(m_view.get(), "Design name", "Porch Sign");
    // The folder chooser has no answer yet, so the handoff is cancelled and no folder is made.
    click(m_view.get(), "Cricut Handoff");
    EXPECT_EQ(statusLine(), "Cricut handoff canceled.");
    EXPECT_TRUE(QDir(m_environment.folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

    m_environment.desktop().folderChooser.answer = m_environment.folder();
    click(m_view.get(), "Cricut Handoff");
    EXPECT_EQ(statusLine(),
              "Created Cricut handoff at Porch-Sign-Cricut-Handoff. Instructions copied. Cricut "
              "Design Space was not found.");
    const QDir package(QDir(m_environment.folder()).filePath("Porch-Sign-Cricut-Handoff"));
    EXPECT_TRUE(package.exists("00-Project-Packet.txt"));
    EXPECT_EQ(m_environment.desktop().fileBrowser.revealedFolders, QStringList{package.path()});
    EXPECT_TRUE(m_environment.desktop().clipboard.contents.has_value());

    m_environment.desktop().applicationLauncher.running = {"com.cricut.design"};
    // With the design application now listed as running, a second handoff gets a "-2" suffix
    // because the first folder already exists, and the status says the application was opened.
    click(m_view.get(), "Cricut Handoff");
    EXPECT_EQ(statusLine(),
              "Created Cricut handoff at Porch-Sign-Cricut-Handoff-2. Instructions copied. Opened "
              "Cricut Design Space.");
}

} // namespace
} // namespace tallowmere
