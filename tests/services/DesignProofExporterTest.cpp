/*
 * Tests DesignProofExporter, which draws an SVGCanvas onto a white image of the requested size,
 * scaled to fit and centred, and encodes it as PNG, JPEG or PDF. Probes at pixel positions check
 * fitting, hidden layers, strokes and ellipses; ink bounds check that hairlines and tiny text stay
 * visible and that text is drawn upright and centred. Sizes that cannot be drawn give empty data
 * from the single-format calls and a UserFacingError from proofData. A last test sets proofColor
 * against designColor over the same colour texts.
 */
#include "services/DesignProofExporter.h"

#include "DecimalText.h"
#include "core/UserFacingError.h"
#include "services/DesignColors.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// Matches the size proofData produces when none is given.
const QSizeF proofSize(1600, 1200);

DesignSize inches(const char* width, const char* height) {
    return DesignSize{dec(width), dec(height), MeasurementUnit::inches};
}

// A rectangle with no stroke by default, in canvas units of 72 per inch.
SVGRectangleElement rect(const char* x, const char* y, const char* width, const char* height,
                         const char* fill, const char* stroke = "none", const char* strokeWidth = "1") {
    return SVGRectangleElement{"r",      dec(x), dec(y), dec(width),      dec(height),
                               dec("0"), fill,   stroke, dec(strokeWidth)};
}

SVGCanvas canvas(DesignSize size, std::vector<SVGRenderableElement> elements, bool hidden = false) {
    return SVGCanvas{size, {SVGLayer{"l", "Layer", hidden, std::move(elements)}}};
}

// Anchored at 360, 288 units, the centre of a 10 by 8 inch canvas, and aligned to the middle.
SVGTextElement text(const char* words, const char* fontSize, const char* family = "DejaVu Sans") {
    return SVGTextElement{"t",    words,     dec("360"), dec("288"), dec(fontSize),
                          family, "#000000", dec("0"),   "middle"};
}

// Forces full alpha, so probes compare colour only.
QRgb pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

// The rows and columns of the image holding anything but white.
QRect inkBounds(const QImage& image) {
    // An empty QRect when the image is all white.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixel(image, x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(DesignProofExporter, CanvasIsFittedAndCentredOnWhite) {
    struct Probe {
        int x, y;
        QRgb color;
    };
    struct Case {
        const char* name;
        SVGCanvas canvas;
        QSizeF size;
        std::vector<Probe> probes;
    };
    const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    const std::vector<Case> cases = {
        // 720 by 576 units at 1200 / 576: 1500 by 1200 pixels from x 50.
        {"10 by 8 inches",
         canvas(inches("10", "8"), {rect("0", "0", "720", "576", "#FF0000")}),
         proofSize,
         {{25, 600, white},
          {48, 600, white},
          {52, 600, red},
          {800, 2, red},
          {1547, 1197, red},
          {1552, 600, white}}},
        {"square canvas in a tall request",
         canvas(inches("10", "10"), {rect("0", "0", "720", "720", "#0000FF")}),
         QSizeF(1200, 1600),
         {{600, 100, white}, {600, 198, white}, {600, 202, blue}, {600, 1398, blue}, {600, 1500, white}}},
        {"hidden layers are not drawn",
         canvas(inches("10", "8"), {rect("0", "0", "720", "576", "#FF0000")}, true),
         proofSize,
         {{800, 600, white}}},
        {"zero-size canvas counts as one unit",
         canvas(DesignSize{}, {rect("0", "0", "1", "1", "#FF0000")}),
         proofSize,
         {{800, 600, red}, {150, 600, white}}},
        {"no outline when the stroke is none",
         canvas(inches("10", "8"), {rect("100", "100", "100", "100", "#00FF00", "none", "10")}),
         proofSize,
         {{254, 400, white}, {300, 400, qRgb(0, 255, 0)}}},
        {"an outline of width 10 reaches outside",
         canvas(inches("10", "8"), {rect("100", "100", "100", "100", "#00FF00", "#000000", "10")}),
         proofSize,
         {{254, 400, qRgb(0, 0, 0)}, {300, 400, qRgb(0, 255, 0)}}},
        {"ellipse centre and corner",
         canvas(inches("10", "8"), {SVGEllipseElement{"e", dec("360"), dec("288"), dec("100"), dec("50"),
                                                      "#0000FF", "none", dec("1")}}),
         proofSize,
         {{800, 600, blue}, {800 - 200, 600 - 100, white}}},
    };
    for (const Case& c : cases) {
        const QImage image = DesignProofExporter::renderImage(c.canvas, c.size);
        // The image is always the requested size, whatever the canvas shape.
        ASSERT_EQ(image.size(), c.size.toSize()) << c.name;
        for (const Probe& probe : c.probes)
            EXPECT_EQ(pixel(image, probe.x, probe.y), probe.color)
                << c.name << " at " << probe.x << "," << probe.y;
    }
}

TEST(DesignProofExporter, ThinLinesAndSmallTextStayVisible) {
    // Stroke width 0 must still draw a visible line, at y 288 × 1200 / 576 = 600.
    const SVGLineElement hairline{"l", dec("0"), dec("288"), dec("720"), dec("288"), "#0000FF", dec("0")};
    const QImage line = DesignProofExporter::renderImage(canvas(inches("10", "8"), {hairline}), proofSize);
    const QRect lineInk = inkBounds(line);
    EXPECT_GE(lineInk.height(), 1);
    EXPECT_LE(lineInk.height(), 2);
    EXPECT_NEAR(lineInk.center().y(), 600, 1);

    // Font size 2 at a scale of about 2 would be 4 pixels; it is drawn at 8.
    const QRect tiny =
        inkBounds(DesignProofExporter::renderImage(canvas(inches("10", "8"), {text("Hg", "2")}), proofSize));
    // 3.84 units × 1200 / 576 is exactly 8 pixels, the height the tiny text must match.
    const QRect normal = inkBounds(
        DesignProofExporter::renderImage(canvas(inches("10", "8"), {text("Hg", "3.84")}), proofSize));
    EXPECT_EQ(tiny, normal);
    EXPECT_GE(tiny.height(), 5);
    EXPECT_LE(tiny.height(), 14);

    // Upright and centred whatever the rotation and alignment; an unknown font draws in the system font.
    const QImage plain =
        DesignProofExporter::renderImage(canvas(inches("10", "8"), {text("Custom Name", "48")}), proofSize);
    SVGTextElement turned = text("Custom Name", "48");
    turned.rotationDegrees = dec("45");
    turned.alignment = QStringLiteral("start");
    // Rotation and "start" alignment are ignored: the image is identical to the plain one.
    EXPECT_EQ(DesignProofExporter::renderImage(canvas(inches("10", "8"), {turned}), proofSize), plain);
    const QRect ink = inkBounds(plain);
    EXPECT_NEAR(ink.center().x(), 800, 8);
    EXPECT_NEAR(ink.center().y(), 600, 40);
    EXPECT_GT(ink.width(), 300);
    EXPECT_FALSE(
        inkBounds(DesignProofExporter::renderImage(
                      canvas(inches("10", "8"), {text("Custom Name", "48", "No Such Font 123")}), proofSize))
            .isEmpty());
}

TEST(DesignProofExporter, EncodedFormats) {
    const SVGCanvas red = canvas(inches("10", "8"), {rect("0", "0", "720", "576", "#FF0000")});
    QImage png;
    ASSERT_TRUE(png.loadFromData(DesignProofExporter::proofData(red, ProofImageFormat::png), "PNG"));
    EXPECT_EQ(png.size(), QSize(1600, 1200));
    EXPECT_EQ(pixel(png, 25, 600), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(png, 800, 600), qRgb(255, 0, 0));

    QImage jpeg;
    ASSERT_TRUE(jpeg.loadFromData(DesignProofExporter::proofData(red, ProofImageFormat::jpeg), "JPEG"));
    EXPECT_EQ(jpeg.size(), QSize(1600, 1200));
    EXPECT_GT(qRed(jpeg.pixel(800, 600)), 240);
    EXPECT_LT(qGreen(jpeg.pixel(800, 600)), 16);
    // A lower quality argument must give less data.
    EXPECT_LT(DesignProofExporter::jpegData(red, proofSize, 0).size(),
              DesignProofExporter::jpegData(red, proofSize, 1).size());

    const QByteArray pdf = DesignProofExporter::proofData(red, ProofImageFormat::pdf);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // One page of 1600 by 1200 points, however the numbers are written.
    static const QRegularExpression mediaBox(QStringLiteral(R"(/MediaBox \[0 0 1600(\.0+)? 1200(\.0+)?\])"));
    EXPECT_TRUE(mediaBox.match(QString::fromLatin1(pdf)).hasMatch());
    // Counts page objects with any following separator, so "/Type /Pages" is not counted.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page/") + pdf.count("/Type /Page "), 1);
}

TEST(DesignProofExporter, AnImageThatCannotBeDrawnIsAFailureNotAnEmptyFile) {
    const SVGCanvas any = canvas(inches("1", "1"), {});
    // The single-format calls return empty data for zero or negative sizes.
    EXPECT_TRUE(DesignProofExporter::pngData(any, QSizeF(0, 0)).isEmpty());
    EXPECT_TRUE(DesignProofExporter::pdfData(any, QSizeF(-5, 10)).isEmpty());
    // proofData turns that empty result into a UserFacingError for every format.
    for (ProofImageFormat format : {ProofImageFormat::png, ProofImageFormat::jpeg, ProofImageFormat::pdf})
        EXPECT_THROW(DesignProofExporter::proofData(any, format, QSizeF(0, 1200)), UserFacingError);
}

TEST(DesignColors, TwoReadersOfColourTexts) {
    const QColor label(1, 2, 3);
    const QColor transparent(Qt::transparent);
    struct Case {
        const char* text;
        QColor proof;
        QColor design;
    };
    // Both readers strip surrounding whitespace and extra "#" marks, accept only six hex digits,
    // and read "none" in any case as transparent. They differ on "+12345", read only by
    // designColor, and on empty or blank text, which proofColor treats as transparent and
    // designColor as the fallback.
    const std::vector<Case> cases = {
        {"  #1A2B3C ", QColor(26, 43, 60), QColor(26, 43, 60)},
        {"##112233", QColor(0x11, 0x22, 0x33), QColor(0x11, 0x22, 0x33)},
        {"##DCE7F7#", QColor(0xDC, 0xE7, 0xF7), QColor(0xDC, 0xE7, 0xF7)},
        {" #dce7f7\n", QColor(0xDC, 0xE7, 0xF7), QColor(0xDC, 0xE7, 0xF7)},
        {"#FFF", label, label},
        {"#11223344", label, label},
        {"red", label, label},
        {"#", label, label},
        {"G12345", label, label},
        {"+12345", label, QColor(0x01, 0x23, 0x45)},
        {"-12345", label, label},
        {"NONE", transparent, transparent},
        {" None ", transparent, transparent},
        {"", transparent, label},
        {"   ", transparent, label},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(proofColor(QString::fromUtf8(c.text), label), c.proof) << c.text;
        EXPECT_EQ(designColor(QString::fromUtf8(c.text), label), c.design) << c.text;
    }
}

} // namespace
