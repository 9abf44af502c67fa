/*
 * Tests the designer screen's view model and two helpers: one reads numbers typed by the user, the
 * other lays out the page for preview. The model holds the design's name, size and unit, an
 * ordered list of elements and an optional selected id. The tests drive it through setters and
 * commands, then check the list, the selection, export names and data, handoff notes and the
 * validation report. Design sizes become a view box of 72 units per inch, so a 12-inch side is 864
 * units; the expected numbers below are worked from that.
 */
#include "viewmodels/designer/DesignerScreenModel.h"
#include "DecimalText.h"
#include "core/Enumeration.h"
#include "services/SVGValidator.h"
#include "viewmodels/designer/DesignerElements.h"
#include "viewmodels/designer/LeadingNumber.h"
#include "viewmodels/designer/PreviewLayout.h"

#include <QImage>
#include <QLocale>

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using tallowmere::testing::dec;

// Returns the element names in list order, which the tests use to check layer order.
QStringList names(const DesignerScreenModel& model) {
    QStringList list;
    for (const DesignElementDTO& element : model.elements())
        list << element.name;
    return list;
}

// Builds a rectangle from the default element of a 12-inch view box, then sets its name, position
// and width from decimal text; the height stays as newDesignElement made it.
DesignElementDTO rectangleAt(const QString& name, const char* x, const char* y, const char* width = "100") {
    DesignElementDTO element = newDesignElement(DesignElementKind::rectangle, DesignSize{12, 12}.viewBox());
    element.name = name;
    element.x = dec(x);
    element.y = dec(y);
    element.width = dec(width);
    return element;
}

// Each case runs under both a US and a German locale, so a point reads as a decimal mark in
// either. Trailing text is ignored, a sign must touch the digits, and an exponent is expanded, so
// "1e3" gives 1000. Text that does not start with a number, or that has a second point such as
// "1.2.3", gives no value at all rather than a partial one.
TEST(LeadingNumber, ReadsTheLongestLeadingNumberWithAPointOrTheLocalesDecimalMark) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        const char* text;
        std::optional<const char*> value;
    } cases[] = {
        {"12.5 in", "12.5"},
        {" 144 ", "144"},
        {"\n 12.5\t", "12.5"},
        {"-10", "-10"},
        {"+7", "7"},
        {"12.34567", "12.34567"},
        {"12.", "12"},
        {".5", "0.5"},
        {"-.25x", "-0.25"},
        {"1e3", "1000"},
        {"1.2.3", {}},
        {"abc", {}},
        {"", {}},
        {"-", {}},
        {".", {}},
        {"- 5", {}},
        {"x12", {}},
    };
    for (const QLocale& locale : {us, german}) {
        for (const auto& c : cases) {
            const std::optional<Decimal> read = readLeadingNumber(QString::fromUtf8(c.text), locale);
            ASSERT_EQ(read.has_value(), c.value.has_value()) << c.text;
            if (c.value) {
                EXPECT_EQ(*read, dec(*c.value)) << c.text;
            }
        }
    }
    // A decimal comma reads as one where the locale writes it; elsewhere it is no number.
    const struct {
        const QLocale& locale;
        const char* text;
        std::optional<const char*> value;
    } commas[] = {
        {german, "12,5", "12.5"}, {german, "3,5 in", "3.5"}, {german, "-,25", "-0.25"}, {german, "1,2,3", {}},
        {german, "12,", "12"},    {us, "3,5", {}},           {us, "12,5", {}},
    };
    for (const auto& c : commas) {
        EXPECT_EQ(readLeadingNumber(QString::fromUtf8(c.text), c.locale),
                  c.value ? std::optional<Decimal>(dec(*c.value)) : std::nullopt)
            << c.locale.name().toStdString() << " " << c.text;
    }
    // Writing a number rounds it to four decimal places and uses the locale's mark: 12.34567
    // becomes "12,3457" in German, and a whole number gets no decimal part.
    EXPECT_EQ(leadingNumberText(dec("12.34567"), german), "12,3457");
    EXPECT_EQ(leadingNumberText(dec("-720"), german), "-720");
    EXPECT_EQ(leadingNumberText(dec("12.5"), us), "12.5");
}

// The background starts at x 72 and is 720 wide, which leaves 72 of the 864 units on each side.
// selectFirstIfNone picks the background because it is first in the list.
TEST(DesignerScreenModel, StartsAsAnUntitledTwelveInchDesignWithTheStarterLayers) {
    DesignerScreenModel model;
    EXPECT_EQ(model.designName(), "Untitled Design");
    EXPECT_EQ(model.designSize(), (DesignSize{12, 12, MeasurementUnit::inches}));
    ASSERT_EQ(model.elements().size(), 2u);
    const DesignElementDTO& background = model.elements()[0];
    const DesignElementDTO& text = model.elements()[1];
    EXPECT_EQ(background.kind, DesignElementKind::rectangle);
    EXPECT_EQ(background.name, "Background Shape");
    EXPECT_EQ(background.x, 72);
    EXPECT_EQ(background.width, 720);
    EXPECT_EQ(background.fillColorHex, "#EEF4F2");
    EXPECT_TRUE(background.text.isEmpty());
    EXPECT_EQ(text.name, "Personalization");
    EXPECT_EQ(text.text, "Custom Name");
    EXPECT_EQ(text.y, 330);
    EXPECT_EQ(text.height, 120);
    EXPECT_EQ(text.fontName, "Helvetica Neue");
    EXPECT_FALSE(model.selectedID());
    model.selectFirstIfNone();
    EXPECT_EQ(model.selectedID(), background.id);
    EXPECT_EQ(model.exportFileName(DesignerExportKind::svg), "Untitled-Design.svg");
    EXPECT_TRUE(model.isExportReady(model.validationReport()));

    // Every read of the starter layers makes new ids.
    const auto first = starterElements();
    const auto second = starterElements();
    EXPECT_NE(first[0].id, second[0].id);
    // Apart from the id the two reads are equal, so only the ids differ between calls.
    DesignElementDTO sameId = second[0];
    sameId.id = first[0].id;
    EXPECT_EQ(sameId, first[0]);
}

// setWidth keeps the typed value for width(), but the design size uses at least 1: 0, 0.5 and -3
// all become 1, while 1.0001 is kept as it is.
TEST(DesignerScreenModel, DesignSizeRaisesSizesBelowOneToOne) {
    const struct {
        const char* typed;
        const char* used;
    } cases[] = {{"0", "1"}, {"0.5", "1"}, {"-3", "1"}, {"1", "1"}, {"1.0001", "1.0001"}, {"1.5", "1.5"}};
    for (const auto& c : cases) {
        DesignerScreenModel model;
        model.setWidth(dec(c.typed));
        EXPECT_EQ(model.designSize().width, dec(c.used)) << c.typed;
        EXPECT_EQ(model.width(), dec(c.typed));
    }
}

// Each new element is appended and selected, and its box is a share of the 864-unit view box. For
// the rectangle, x 172.8 is 0.2 × 864 and width 518.4 is 0.6 × 864; the line is 1 unit high.
TEST(DesignerScreenModel, AddsElementsPlacedOnTheViewBox) {
    DesignerScreenModel model;
    const struct {
        DesignElementKind kind;
        const char* name;
        const char *x, *y, *width, *height;
    } cases[] = {
        {DesignElementKind::text, "Text Layer", "216", "362.88", "432", "72"},
        {DesignElementKind::rectangle, "Rectangle", "172.8", "172.8", "518.4", "172.8"},
        {DesignElementKind::ellipse, "Oval", "259.2", "259.2", "345.6", "216"},
        {DesignElementKind::line, "Line", "216", "475.2", "432", "1"},
    };
    for (const auto& c : cases) {
        model.addElement(c.kind);
        const DesignElementDTO& added = model.elements().back();
        EXPECT_EQ(model.selectedID(), added.id);
        EXPECT_EQ(added.name, c.name);
        EXPECT_EQ(added.x, dec(c.x)) << c.name;
        EXPECT_EQ(added.y, dec(c.y)) << c.name;
        EXPECT_EQ(added.width, dec(c.width)) << c.name;
        EXPECT_EQ(added.height, dec(c.height)) << c.name;
    }
    // On a millimetre design the proportions apply to user units.
    model.setUnit(MeasurementUnit::millimeters);
    model.setWidth(300);
    model.setHeight(200);
    model.addElement(DesignElementKind::rectangle);
    // 300 mm is 300 / 25.4 inches, and times 72 units per inch that gives a view box width of
    // about 850.4; the new rectangle's x is 0.2 of that.
    EXPECT_EQ(model.elements().back().x, dec("0.2") * (Decimal(300) / dec("25.4") * 72));
    EXPECT_EQ(model.designSize().viewBox().width, Decimal(300) / dec("25.4") * 72);
}

TEST(DesignerScreenModel, MovesDuplicatesAndDeletesTheSelectedElement) {
    DesignerScreenModel model;
    model.setElements(
        {rectangleAt("A", "0", "0"), rectangleAt("B", "100", "50"), rectangleAt("C", "0", "0")});
    const QUuid a = model.elements()[0].id;
    const QUuid b = model.elements()[1].id;

    model.select(a);
    // moveSelected(true) moves up, so A, already first, stays put; moveSelected(false) swaps it
    // with B below, and A stays selected.
    model.moveSelected(true);
    EXPECT_EQ(names(model), QStringList({"A", "B", "C"}));
    model.moveSelected(false);
    EXPECT_EQ(names(model), QStringList({"B", "A", "C"}));
    EXPECT_EQ(model.selectedID(), a);

    model.select(b);
    // The copy goes right after the original with " Copy" added to its name and a new id, and it
    // becomes the selection. It is offset by 18 units in each direction, so 100,50 becomes 118,68.
    model.duplicateSelected();
    EXPECT_EQ(names(model), QStringList({"B", "B Copy", "A", "C"}));
    const DesignElementDTO& copy = model.elements()[1];
    EXPECT_EQ(model.selectedID(), copy.id);
    EXPECT_NE(copy.id, b);
    EXPECT_EQ(copy.x, 118);
    EXPECT_EQ(copy.y, 68);
    model.duplicateSelected();
    EXPECT_EQ(model.elements()[2].name, "B Copy Copy");

    // The last element: Down changes nothing; Delete selects the first, not the neighbour.
    model.select(model.elements().back().id);
    model.moveSelected(false);
    EXPECT_EQ(names(model).back(), "C");
    model.deleteSelected();
    EXPECT_EQ(names(model), QStringList({"B", "B Copy", "B Copy Copy", "A"}));
    EXPECT_EQ(model.selectedID(), b);

    // A locked element stays, and the selection still moves to the first element.
    DesignElementDTO locked = model.elements()[3];
    locked.isLocked = true;
    model.select(locked.id);
    // The element in the list with the same id takes the edited copy's values, so it becomes
    // locked.
    model.replaceElement(locked);
    model.deleteSelected();
    EXPECT_EQ(model.elements().size(), 4u);
    EXPECT_EQ(model.selectedID(), b);

    // Without a selection, or with a selection that is gone, the list stays.
    model.select(QUuid::createUuid());
    model.moveSelected(true);
    model.duplicateSelected();
    EXPECT_EQ(model.elements().size(), 4u);
    // selectedElement gives null for a selected id that is not in the list.
    EXPECT_EQ(model.selectedElement(), nullptr);
    model.select(std::nullopt);
    model.deleteSelected();
    EXPECT_EQ(model.elements().size(), 4u);

    // The only element: deleting it empties the list and clears the selection.
    model.setElements({rectangleAt("Only", "0", "0")});
    model.select(model.elements()[0].id);
    model.deleteSelected();
    EXPECT_TRUE(model.elements().empty());
    EXPECT_FALSE(model.selectedID());
    model.selectFirstIfNone();
    EXPECT_FALSE(model.selectedID());
}

// Rows first to first+count-1 are put before the row at destination, counted before the drag.
// {0,1,3} puts A before D, giving B C A D, and {0,2,4} moves A and B to the end. A drop onto the
// dragged row itself or just after it, as in {1,1,1} and {1,1,2}, changes nothing. The selection
// follows A.
TEST(DesignerScreenModel, DraggedRowsLandBeforeTheDropRow) {
    const struct {
        int first, count, destination;
        QStringList order;
    } cases[] = {
        {0, 1, 3, {"B", "C", "A", "D"}}, {3, 1, 0, {"D", "A", "B", "C"}}, {0, 2, 4, {"C", "D", "A", "B"}},
        {2, 1, 1, {"A", "C", "B", "D"}}, {1, 1, 2, {"A", "B", "C", "D"}}, {1, 1, 1, {"A", "B", "C", "D"}},
    };
    for (const auto& c : cases) {
        DesignerScreenModel model;
        model.setElements({rectangleAt("A", "0", "0"), rectangleAt("B", "0", "0"), rectangleAt("C", "0", "0"),
                           rectangleAt("D", "0", "0")});
        model.select(model.elements()[0].id);
        model.moveRows(c.first, c.count, c.destination);
        EXPECT_EQ(names(model), c.order) << c.first << " " << c.destination;
        EXPECT_EQ(model.selectedElement()->name, "A");
    }
}

TEST(DesignerScreenModel, ReplacingTheSelectedElementChangesOnlyThatOne) {
    DesignerScreenModel model;
    const auto before = model.elements();
    model.select(before[1].id);
    DesignElementDTO renamed = *model.selectedElement();
    renamed.name = "Family Name";
    model.replaceElement(renamed);
    EXPECT_EQ(model.elements()[0], before[0]);
    EXPECT_EQ(model.elements()[1].name, "Family Name");
    EXPECT_EQ(model.elements()[1].id, before[1].id);
}

// The name is trimmed, and each run of characters that are neither letters nor digits becomes one
// hyphen, with none at either end. Letters outside ASCII such as é are kept. A result with nothing
// left falls back to "Tallowmere-Design", and JPEG uses the ".jpg" extension.
TEST(DesignerScreenModel, ExportFileNamesKeepLettersAndNumbersOfTheDesignName) {
    const struct {
        const char* name;
        DesignerExportKind kind;
        const char* fileName;
    } cases[] = {
        {"  Holiday Sign 2024!  ", DesignerExportKind::svg, "Holiday-Sign-2024.svg"},
        {"  Holiday Sign 2024!  ", DesignerExportKind::jpeg, "Holiday-Sign-2024.jpg"},
        {"Untitled Design", DesignerExportKind::png, "Untitled-Design.png"},
        {"", DesignerExportKind::svg, "Tallowmere-Design.svg"},
        {" \n ", DesignerExportKind::svg, "Tallowmere-Design.svg"},
        {"Café & Co.", DesignerExportKind::pdf, "Café-Co.pdf"},
        // A name of punctuation only would leave a hidden ".svg".
        {"***", DesignerExportKind::svg, "Tallowmere-Design.svg"},
        {"../etc/passwd", DesignerExportKind::svg, "etc-passwd.svg"},
    };
    for (const auto& c : cases) {
        DesignerScreenModel model;
        model.setDesignName(QString::fromUtf8(c.name));
        EXPECT_EQ(model.exportFileName(c.kind), QString::fromUtf8(c.fileName)) << c.name;
    }
}

// The SVG export is the SVG string as UTF-8. For a 2 by 24 inch design the PNG and JPEG proofs
// both decode to 1600 by 1200 pixels, and the PDF data begins with the "%PDF" header.
TEST(DesignerScreenModel, ExportsTheSvgTextAndProofImages) {
    DesignerScreenModel model;
    EXPECT_EQ(model.exportData(DesignerExportKind::svg), model.svgString().toUtf8());
    model.setWidth(2);
    model.setHeight(24);
    const QImage png = QImage::fromData(model.exportData(DesignerExportKind::png), "PNG");
    EXPECT_EQ(png.size(), QSize(1600, 1200));
    const QImage jpeg = QImage::fromData(model.exportData(DesignerExportKind::jpeg), "JPEG");
    EXPECT_EQ(jpeg.size(), QSize(1600, 1200));
    EXPECT_TRUE(model.exportData(DesignerExportKind::pdf).startsWith("%PDF"));
}

TEST(DesignerScreenModel, HandoffNotesAndLayersUseTheFinishedSizeInInchesAndTheVisibleLayers) {
    DesignerScreenModel model;
    model.setDesignName("Porch Sign");
    EXPECT_EQ(
        model.handoffNotes(),
        "Designer Cricut Handoff\nProject: Porch Sign\nFinished size: 12 inches wide x 12 inches tall\n\n"
        "Use the master SVG for a normal Design Space upload. Use the layer SVG files when you want to cut "
        "one visible layer at a time.");
    model.setUnit(MeasurementUnit::millimeters);
    model.setWidth(300);
    model.setHeight(200);
    // Sizes are reported in inches to three decimals: 300 / 25.4 = 11.811 and 200 / 25.4 = 7.874.
    EXPECT_TRUE(model.handoffNotes().contains("Finished size: 11.811 inches wide x 7.874 inches tall\n"));
    model.setUnit(MeasurementUnit::inches);
    model.setWidth(dec("0.5"));
    // A width of 0.5 is reported as 1 because the design size raises it.
    EXPECT_TRUE(model.handoffNotes().contains("Finished size: 1 inches wide x"));

    // Only visible layers are named, in list order; once every layer is hidden the list is empty.
    EXPECT_EQ(model.handoffLayerNames(), QStringList({"Background Shape", "Personalization"}));
    std::vector<DesignElementDTO> hidden = model.elements();
    for (DesignElementDTO& element : hidden)
        element.isHidden = true;
    model.setElements(hidden);
    EXPECT_TRUE(model.handoffLayerNames().isEmpty());
}

// Very small elements are counted but do not block export. An element partly off the canvas or a
// shape with no positive width does block it. Hidden elements are not checked, and an empty list
// still reports at least one layer and is ready.
TEST(DesignerScreenModel, ExportReadinessFollowsUnsupportedContentElementsOffTheCanvasAndImpossibleSizes) {
    DesignerScreenModel model;
    model.setElements({rectangleAt("Tiny", "10", "10", "2")});
    EXPECT_EQ(model.validationReport().verySmallElementCount, 1);
    EXPECT_TRUE(model.isExportReady(model.validationReport()));
    model.setElements({rectangleAt("Off", "-10", "10")});
    EXPECT_EQ(model.validationReport().elementsOutsideCanvasCount, 1);
    EXPECT_FALSE(model.isExportReady(model.validationReport()));
    // Hidden elements are not in the SVG and so not checked.
    DesignElementDTO hidden = rectangleAt("Off", "-10", "10");
    hidden.isHidden = true;
    model.setElements({hidden});
    EXPECT_TRUE(model.isExportReady(model.validationReport()));
    model.setElements({});
    EXPECT_GE(model.validationReport().layerCount, 1);
    EXPECT_TRUE(model.isExportReady(model.validationReport()));

    // A shape of no width would be missing from the cut; a line drawn leftwards is fine.
    model.setElements({rectangleAt("Flat", "10", "10", "-200")});
    EXPECT_EQ(model.validationReport().shapesWithoutSizeCount, 1);
    EXPECT_FALSE(model.isExportReady(model.validationReport()));
    DesignElementDTO line = newDesignElement(DesignElementKind::line, DesignSize{12, 12}.viewBox());
    line.width = dec("-200");
    model.setElements({line});
    EXPECT_TRUE(model.isExportReady(model.validationReport()));

    // A canvas of no size would be cut at 1 inch.
    for (const char* side : {"0", "-5"}) {
        // Readiness looks at the typed width: 0 and -5 block export even though the design size
        // would use 1, while 0.5, also raised to 1, passes.
        model.setWidth(dec(side));
        EXPECT_FALSE(model.isExportReady(model.validationReport())) << side;
    }
    model.setWidth(dec("0.5"));
    EXPECT_TRUE(model.isExportReady(model.validationReport()));
}

// The scale fits the page's view box into the area, and the page is centred. A 12-inch square is
// 864 units, so scale 440/864 gives a 440-pixel page at x (600 − 440) / 2 = 80. A 24 by 6 inch
// design is 1728 by 432 units; scale 600/1728 makes the page 150 high at y (440 − 150) / 2 = 145.
TEST(PreviewLayout, ScalesThePageToTheAreaAndCentresIt) {
    const PreviewLayout square(DesignSize{12, 12}, QSizeF(600, 440));
    EXPECT_DOUBLE_EQ(square.scale(), 440.0 / 864);
    EXPECT_EQ(square.page(), QRectF(80, 0, 440, 440));
    const PreviewLayout wide(DesignSize{24, 6}, QSizeF(600, 440));
    EXPECT_DOUBLE_EQ(wide.scale(), 600.0 / 1728);
    EXPECT_EQ(wide.page(), QRectF(0, 145, 600, 150));

    // 2400 units in 1200 pixels gives scale 0.5. The text layer's 72-unit height becomes 36 and
    // the line's 432-unit width becomes 216, yet the line box keeps a height of 1 rather than 0.5.
    const PreviewLayout half(DesignSize{dec("2400") / 72, dec("2400") / 72}, QSizeF(1200, 1200));
    DesignElementDTO text = newDesignElement(DesignElementKind::text, DesignSize{12, 12}.viewBox());
    const QRectF box = half.elementBox(text);
    EXPECT_DOUBLE_EQ(box.height(), 36);

    DesignElementDTO line = newDesignElement(DesignElementKind::line, DesignSize{12, 12}.viewBox());
    const QRectF lineBox = half.elementBox(line);
    EXPECT_DOUBLE_EQ(lineBox.width(), 216);
    EXPECT_DOUBLE_EQ(lineBox.height(), 1);
    EXPECT_DOUBLE_EQ(PreviewLayout::lineWidth(lineBox), 2);
}

// The preview draws a text where and as large as the SVG writes it, on one line: "Happy 40th Maya" in a
// box 80 high is one line of 49.6 user units with its baseline through the box's centre.
TEST(PreviewLayout, PlacesATextAsTheSVGWritesIt) {
    // 6 inches is 432 units shown in 864 pixels, so the scale is 2. x 216 and y 200 become the
    // anchor (432, 400), and font size 49.6 becomes 99.2.
    const PreviewLayout doubled(DesignSize{6, 6}, QSizeF(864, 864));
    const auto svgText = [](const char* text, const char* alignment) {
        return SVGTextElement{.id = QStringLiteral("T"),
                              .text = QString::fromUtf8(text),
                              .x = dec("216"),
                              .y = dec("200"),
                              .fontSize = dec("49.6"),
                              .fontFamily = QStringLiteral("Helvetica Neue"),
                              .fillColor = QStringLiteral("#111111"),
                              .rotationDegrees = dec("-15"),
                              .alignment = QString::fromLatin1(alignment)};
    };
    const struct {
        const char* text;
        const char* alignment;
        const char* shown;
        double anchorShare;
    } cases[] = {
        {"Happy 40th Maya", "middle", "Happy 40th Maya", 0.5},
        {"Happy\n40th  Maya ", "end", "Happy 40th Maya", 1},
        {"Happy 40th Maya", "start", "Happy 40th Maya", 0},
        {"Happy 40th Maya", "", "Happy 40th Maya", 0},
    };
    // The line break and the double space collapse to one space, and the trailing space is
    // dropped. anchorShare is 0.5 for "middle", 1 for "end", and 0 for "start" or an empty
    // alignment; the rotation passes through unscaled.
    for (const auto& [text, alignment, shown, anchorShare] : cases) {
        const PreviewText drawn = doubled.text(svgText(text, alignment));
        EXPECT_EQ(drawn.text, QString::fromUtf8(shown));
        EXPECT_EQ(drawn.anchor, QPointF(432, 400));
        EXPECT_DOUBLE_EQ(drawn.fontSize, 99.2);
        EXPECT_DOUBLE_EQ(drawn.anchorShare, anchorShare) << alignment;
        EXPECT_DOUBLE_EQ(drawn.rotationDegrees, -15);
    }
}

} // namespace
} // namespace tallowmere
