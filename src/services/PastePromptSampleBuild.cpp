// The built-in sample: a 96 x 34 inch three-colour wall sign, ARDENNE OF over MILLBROOK over a bridge.
#include "services/PasteBuildSvg.h"
#include "services/PastePromptProjectBuilderService.h"
#include "services/SVGDocumentBuilder.h"

namespace tallowmere {

namespace {

// Parses a decimal literal and dereferences the optional from Decimal::fromString without checking
// it, so only literals that parse may be passed in.
Decimal number(const char* text) {
    return *Decimal::fromString(text);
}

// The four layers, in the order the result lists them. Their four decimals match the x, y, width
// and height of the same layer's row in ardenneDesignElements, in inches. Each layer is centred on
// the 96-inch sign: 31 + 34/2 = 48, 15 + 66/2 = 48, 14.4 + 67.2/2 = 48, 3 + 90/2 = 48. The last
// flag is true only for the black shadow, whose note says it can be skipped. These sizes are what
// panelsFor tiles into panels.
std::vector<PastePromptBuildLayer> ardenneLayers() {
    return {
        {QStringLiteral("white-ardenne-of"), QStringLiteral("White Layer - ARDENNE OF"),
         QStringLiteral("White"), QStringLiteral("Permanent white vinyl or white stencil vinyl"),
         number("31"), number("1.25"), number("34"), number("4.5"),
         QStringLiteral("Top text, all caps, bold sans-serif block lettering, centered above MILLBROOK."),
         false},
        {QStringLiteral("red-millbrook"), QStringLiteral("Red Layer - MILLBROOK"), QStringLiteral("Red"),
         QStringLiteral("Permanent red vinyl or red paint stencil"), number("15"), number("8.75"),
         number("66"), number("16"),
         QStringLiteral(
             "Main word, all caps, tall industrial sports-style block letters, centered horizontally."),
         false},
        {QStringLiteral("black-shadow"), QStringLiteral("Black Shadow Layer - optional"),
         QStringLiteral("Black"), QStringLiteral("Permanent black vinyl or black paint stencil"),
         number("14.4"), number("9.25"), number("67.2"), number("16.2"),
         QStringLiteral(
             "Slight backing offset behind MILLBROOK for depth. Skip this layer for a two-color build."),
         true},
        {QStringLiteral("white-bridge"), QStringLiteral("White Layer - Bridge"), QStringLiteral("White"),
         QStringLiteral("Permanent white vinyl or white stencil vinyl"), number("3"), number("21.5"),
         number("90"), number("12"),
         QStringLiteral("Simplified bridge with deck, curved arch, vertical supports, and angled end legs."),
         false},
    };
}

// Fixed text joined with newlines; each empty QString() adds a blank line between sections. The
// section sizes are written out by hand and repeat the layer widths and heights, so a change to
// ardenneLayers needs the same change here.
QString ardenneProjectPlan() {
    return QStringList{
        QStringLiteral("Project Plan"),
        QStringLiteral("Title: Ardenne of Millbrook Wall Sign"),
        QStringLiteral("Finished size: 96 inches wide x 34 inches tall"),
        QStringLiteral("Grid: 1-inch layout grid for hand scaling and wall assembly"),
        QStringLiteral(
            "Output: layered SVG-style Cricut cut template, built locally without sending an AI request"),
        QString(),
        QStringLiteral("Layout:"),
        QStringLiteral("1. ARDENNE OF at the top, centered."),
        QStringLiteral("2. MILLBROOK in the middle, centered and visually dominant."),
        QStringLiteral("3. Simplified Millbrook bridge graphic at the bottom, centered."),
        QString(),
        QStringLiteral("Build sections:"),
        QStringLiteral("- Section A: ARDENNE OF, white, 34 inches wide x 4.5 inches tall."),
        QStringLiteral("- Section B: MILLBROOK, red, 66 inches wide x 16 inches tall."),
        QStringLiteral("- Optional shadow: black backing layer offset behind MILLBROOK."),
        QStringLiteral("- Section C: bridge graphic, white, 90 inches wide x 12 inches tall."),
        QString(),
        QStringLiteral("Cricut setup:"),
        QStringLiteral("- Cut each color/material separately."),
        QStringLiteral("- Use tileable panels for Cricut Maker 4 mats."),
        QStringLiteral("- Keep registration squares with each tiled section until installation."),
        QStringLiteral(
            "- Use permanent vinyl for direct wall application or stencil vinyl for painting onto wood, "
            "MDF, or acrylic panels."),
        QString(),
        QStringLiteral("Restrictions:"),
        QStringLiteral(
            "- No cars, photos, backgrounds, textures, lighting effects, filters, raster images, or extra "
            "graphics."),
        QStringLiteral("- Clean cut-template geometry only."),
    }
        .join(u'\n');
}

// The panel count is the only part that varies. It follows "Total tiled panels: ", then comes a
// blank line and the fixed steps. Step 3's 48-inch centreline is half the 96-inch width.
QString ardenneAssemblyGuide(std::size_t panelCount) {
    return QStringLiteral("Assembly Guide\nTotal tiled panels: ") + QString::number(panelCount) +
           QStringLiteral("\n\n") +
           QStringList{
               QStringLiteral(
                   "1. Snap a level horizontal guide line on the wall at the intended bottom edge."),
               QStringLiteral("2. Mark the 96-inch wide x 34-inch tall bounding box with painter tape."),
               QStringLiteral("3. Mark a vertical centerline at 48 inches."),
               QStringLiteral(
                   "4. Install bridge panels first so the longest section establishes the baseline."),
               QStringLiteral("5. Align MILLBROOK to the same 48-inch centerline above the bridge."),
               QStringLiteral("6. If using the black shadow layer, place it before the red MILLBROOK layer."),
               QStringLiteral("7. Install ARDENNE OF last, centered above MILLBROOK."),
               QStringLiteral("8. Remove registration squares only after all adjacent panels are aligned."),
               QStringLiteral(
                   "9. Burnish vinyl or paint stencil edges slowly to avoid bubbles, lift, and paint "
                   "bleed."),
           }
               .join(u'\n');
}

// A black 0.5-inch square, written at nesting level 2 so it sits inside the level-1 registration
// group.
void registrationSquare(PasteBuildSvg& svg, const char* id, const char* x, const char* y) {
    svg.empty(2, "rect",
              {{"id", QString::fromLatin1(id)},
               {"x", QString::fromLatin1(x)},
               {"y", QString::fromLatin1(y)},
               {"width", QStringLiteral("0.5")},
               {"height", QStringLiteral("0.5")},
               {"fill", QStringLiteral("#111111")}});
}

// Opens a level-1 group and records the layer's name, material and size as data- attributes. The
// caller adds the children at level 2 and must close the group with svg.end(1, "g").
void layerGroup(PasteBuildSvg& svg, const char* id, const char* name, const char* material,
                const char* size) {
    svg.start(1, "g",
              {{"id", QString::fromLatin1(id)},
               {"data-name", QString::fromLatin1(name)},
               {"data-material", QString::fromLatin1(material)},
               {"data-layer-size", QString::fromLatin1(size)}});
}

// With text-anchor set to middle, x is the centre of the text, so x = 48 centres a word on the
// 96-wide sign. y is the text baseline.
void blockText(PasteBuildSvg& svg, const char* id, const char* x, const char* y, const char* fontSize,
               const char* letterSpacing, const char* fill, const char* content) {
    svg.element(2, "text",
                {{"id", QString::fromLatin1(id)},
                 {"x", QString::fromLatin1(x)},
                 {"y", QString::fromLatin1(y)},
                 {"font-family", QStringLiteral("Arial Black, Helvetica Neue, Helvetica, sans-serif")},
                 {"font-size", QString::fromLatin1(fontSize)},
                 {"font-weight", QStringLiteral("900")},
                 {"text-anchor", QStringLiteral("middle")},
                 {"letter-spacing", QString::fromLatin1(letterSpacing)},
                 {"fill", QString::fromLatin1(fill)}},
                QString::fromLatin1(content));
}

// A white-filled rectangle at level 2; x, y, width and height are given in the drawing's inch
// units.
void whiteRect(PasteBuildSvg& svg, const char* id, const char* x, const char* y, const char* width,
               const char* height) {
    svg.empty(2, "rect",
              {{"id", QString::fromLatin1(id)},
               {"x", QString::fromLatin1(x)},
               {"y", QString::fromLatin1(y)},
               {"width", QString::fromLatin1(width)},
               {"height", QString::fromLatin1(height)},
               {"fill", QStringLiteral("#FFFFFF")}});
}

// The caller names the geometry attribute, which lets one helper draw both shapes used here: "d"
// for a path and "points" for a polygon.
void whiteShape(PasteBuildSvg& svg, const char* element, const char* id, const char* geometryName,
                const char* geometry) {
    svg.empty(2, element,
              {{"id", QString::fromLatin1(id)},
               {geometryName, QString::fromLatin1(geometry)},
               {"fill", QStringLiteral("#FFFFFF")}});
}

// The fixed drawing; it draws the black shadow before the red word.
QString ardenneSVG() {
    // The steps are written in order: the declaration, then the root element, title, metadata,
    // registration marks and the layer groups. Each start has a matching end at the same level.
    PasteBuildSvg svg;
    svg.declaration();
    // width 96in with viewBox 0 0 96 34 makes one user unit one inch, so every coordinate below is
    // in inches.
    svg.start(0, "svg",
              {{"xmlns", QString::fromUtf16(svgNamespace)},
               {"width", QStringLiteral("96in")},
               {"height", QStringLiteral("34in")},
               {"viewBox", QStringLiteral("0 0 96 34")},
               {"data-grid-size", QStringLiteral("1in")},
               {"data-cricut-mat", QStringLiteral("Maker 4")},
               {"data-source", QStringLiteral("Tallowmere local paste build")}});
    svg.element(1, "title", {}, QStringLiteral("Ardenne of Millbrook Wall Sign"));
    svg.element(
        1, "metadata", {},
        QStringLiteral("Layered clean cut-template SVG. No photos, textures, filters, scripts, raster "
                       "images, backgrounds, or lighting effects."));
    svg.start(1, "g",
              {{"id", QStringLiteral("registration_marks")},
               {"data-name", QStringLiteral("Registration Marks")},
               {"data-cut-role", QStringLiteral("alignment")}});
    // Each square keeps a 1-inch margin. 94.5 + 0.5 = 95 leaves 1 inch to the 96 edge, and 32.5 +
    // 0.5 = 33 leaves 1 inch to the 34 edge.
    registrationSquare(svg, "registration_top_left", "1", "1");
    registrationSquare(svg, "registration_top_right", "94.5", "1");
    // The centre square covers 47.75 to 48.25 and 16.75 to 17.25, so its middle is the sign's
    // centre (48, 17).
    registrationSquare(svg, "registration_center", "47.75", "16.75");
    registrationSquare(svg, "registration_bottom_left", "1", "32.5");
    registrationSquare(svg, "registration_bottom_right", "94.5", "32.5");
    svg.end(1, "g");
    layerGroup(svg, "white_layer_ardenne_of", "White Layer - ARDENNE OF",
               "Permanent white vinyl or white stencil vinyl", "34in x 4.5in");
    blockText(svg, "ardenne_of_text", "48", "5.35", "4.4", "0.08", "#FFFFFF", "ARDENNE OF");
    svg.end(1, "g");
    // This group comes before the red one because later SVG elements paint over earlier ones. That
    // puts the red word on top of its shadow.
    layerGroup(svg, "black_shadow_layer_optional", "Black Shadow Layer - optional",
               "Permanent black vinyl or black stencil vinyl", "67.2in x 16.2in");
    // Compared with the red word at (48, 20) in size 15.4, the shadow sits 0.55 right and 0.45
    // lower and is set slightly larger, at 15.6.
    blockText(svg, "millbrook_shadow_text", "48.55", "20.45", "15.6", "0.04", "#111111", "MILLBROOK");
    svg.end(1, "g");
    layerGroup(svg, "red_layer_millbrook", "Red Layer - MILLBROOK",
               "Permanent red vinyl or red stencil vinyl", "66in x 16in");
    blockText(svg, "millbrook_red_text", "48", "20", "15.4", "0.04", "#D71920", "MILLBROOK");
    svg.end(1, "g");
    layerGroup(svg, "white_layer_bridge", "White Layer - Bridge",
               "Permanent white vinyl or white stencil vinyl", "90in x 12in");
    // The deck runs from 3 to 93 and from y 28.1 to 28.1 + 0.85 = 28.95. That lower edge is where
    // both legs start.
    whiteRect(svg, "bridge_deck", "3", "28.1", "90", "0.85");
    // The arch is a band. The top curve runs from (5, 28.2) to (91, 28.2), then a line drops to
    // 29.25 and a second curve returns to x 5, closing the shape.
    whiteShape(svg, "path", "bridge_arch", "d",
               "M 5 28.2 C 20 20.8 76 20.8 91 28.2 L 91 29.25 C 75 22.4 21 22.4 5 29.25 Z");
    // Every support ends at y 28.4: 24.5 + 3.9, 23.25 + 5.15 and 22.65 + 5.75. That edge lies
    // inside the deck, and the taller middle supports reach higher toward the arch.
    whiteRect(svg, "bridge_support_1", "18", "24.5", "0.7", "3.9");
    whiteRect(svg, "bridge_support_2", "30", "23.25", "0.7", "5.15");
    whiteRect(svg, "bridge_support_3", "42", "22.65", "0.7", "5.75");
    whiteRect(svg, "bridge_support_4", "54", "22.65", "0.7", "5.75");
    whiteRect(svg, "bridge_support_5", "66", "23.25", "0.7", "5.15");
    whiteRect(svg, "bridge_support_6", "78", "24.5", "0.7", "3.9");
    // The left leg slants outward-in from the deck edge at 3 to 5.6 down to 7.2 to 9.5 at y 33.25.
    // The right leg mirrors it from 90.4 to 93 down to 86.5 to 88.8.
    whiteShape(svg, "polygon", "bridge_left_leg", "points", "3,28.95 5.6,28.95 9.5,33.25 7.2,33.25");
    whiteShape(svg, "polygon", "bridge_right_leg", "points", "90.4,28.95 93,28.95 88.8,33.25 86.5,33.25");
    svg.end(1, "g");
    svg.end(0, "svg");
    // Returns the text built up by every write above, in the order the writes were made.
    return svg.text();
}

// Positions and sizes in inches, stored in user units of 72 per inch.
std::vector<DesignElementDTO> ardenneDesignElements() {
    // One row per element, written as inch literals so each row can be compared with the SVG and
    // layer values. Shape rows leave the text empty.
    struct Row {
        DesignElementKind kind;
        const char* name;
        const char* x;
        const char* y;
        const char* width;
        const char* height;
        const char* text;
        const char* font;
        const char* fill;
    };
    // The shadow row comes before the red row, the same order as in the SVG. The arch guide's
    // height is -6.6, so after scaling it becomes -475.2 units.
    const Row rows[] = {
        {DesignElementKind::text, "White Layer - ARDENNE OF", "31", "1.25", "34", "4.5", "ARDENNE OF",
         "Arial Black", "#FFFFFF"},
        {DesignElementKind::text, "Black Shadow Layer - optional", "14.4", "9.25", "67.2", "16.2",
         "MILLBROOK", "Arial Black", "#111111"},
        {DesignElementKind::text, "Red Layer - MILLBROOK", "15", "8.75", "66", "16", "MILLBROOK",
         "Arial Black", "#D71920"},
        {DesignElementKind::rectangle, "White Layer - Bridge Deck", "3", "28.1", "90", "0.85", "",
         "Helvetica Neue", "#FFFFFF"},
        {DesignElementKind::line, "Bridge Arch Guide", "5", "27.9", "86", "-6.6", "", "Helvetica Neue",
         "#FFFFFF"},
        {DesignElementKind::rectangle, "Bridge Support 1", "18", "24.5", "0.7", "3.9", "", "Helvetica Neue",
         "#FFFFFF"},
        {DesignElementKind::rectangle, "Bridge Support 2", "30", "23.25", "0.7", "5.15", "", "Helvetica Neue",
         "#FFFFFF"},
        {DesignElementKind::rectangle, "Bridge Support 3", "42", "22.65", "0.7", "5.75", "", "Helvetica Neue",
         "#FFFFFF"},
        {DesignElementKind::rectangle, "Bridge Support 4", "54", "22.65", "0.7", "5.75", "", "Helvetica Neue",
         "#FFFFFF"},
        {DesignElementKind::rectangle, "Bridge Support 5", "66", "23.25", "0.7", "5.15", "", "Helvetica Neue",
         "#FFFFFF"},
        {DesignElementKind::rectangle, "Bridge Support 6", "78", "24.5", "0.7", "3.9", "", "Helvetica Neue",
         "#FFFFFF"},
    };
    // Every inch value is multiplied by 72. For example, the red layer's x of 15 becomes 1080 and
    // its width of 66 becomes 4752.
    const Decimal unitsPerInch(72);
    std::vector<DesignElementDTO> elements;
    for (const Row& row : rows) {
        // QUuid::createUuid gives each element a new id, so two calls never return the same ids.
        elements.push_back(DesignElementDTO{
            QUuid::createUuid(), row.kind, QString::fromLatin1(row.name), number(row.x) * unitsPerInch,
            number(row.y) * unitsPerInch, number(row.width) * unitsPerInch, number(row.height) * unitsPerInch,
            Decimal(0), false, false, QString::fromLatin1(row.text), QString::fromLatin1(row.font),
            QString::fromLatin1(row.fill)});
    }
    return elements;
}

} // namespace

// The pasted prompt is ignored; every call gives the same sign apart from the element ids.
PastePromptBuildResult PastePromptProjectBuilderService::ardenneOfMillbrookResult(const QString&) {
    std::vector<PastePromptBuildLayer> layers = ardenneLayers();
    std::vector<PastePromptBuildPanel> panels = panelsFor(layers);
    // The guide and the assembly text are built from the panels before the vector is moved into
    // the result. The assembly's panel count therefore matches the panels returned.
    const QString guide = tiledPanelGuide(panels);
    const QString assembly = ardenneAssemblyGuide(panels.size());
    // Braced initialisers are evaluated left to right, so layerPlan(layers) reads the layers
    // before std::move(layers) later in the list moves them out. The 96 and 34 match the SVG's
    // size.
    return PastePromptBuildResult{
        QStringLiteral("Ardenne of Millbrook Wall Sign"),
        Decimal(96),
        Decimal(34),
        ardenneProjectPlan(),
        layerPlan(layers),
        ardenneSVG(),
        guide,
        assembly,
        std::move(layers),
        std::move(panels),
        ardenneDesignElements(),
    };
}

} // namespace tallowmere
