/*
 * Tests the printable packet text built from a paste build's fields. The title, the size line and
 * each plan are joined exactly as written, and the SVG is left out.
 */
#include "services/PastePromptBuildResult.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

// The SVG text is set so the test can show it stays out of the packet.
PastePromptBuildResult build(const char* width, const char* height) {
    PastePromptBuildResult result;
    result.title = QStringLiteral("Porch Sign");
    result.finishedWidthInches = dec(width);
    result.finishedHeightInches = dec(height);
    result.projectPlan = QStringLiteral("Project Plan\n- Cut");
    result.layerPlan = QStringLiteral("Cricut Layers\n- Black\n");
    result.svgString = QStringLiteral("<svg>never in the packet</svg>");
    result.tiledPanelGuide = QStringLiteral("Tiled Panels");
    result.assemblyGuide = QStringLiteral("Assembly Guide");
    return result;
}

TEST(PastePromptBuildResult, PrintablePacketJoinsThePlansWithoutTrimming) {
    // The layer plan ends in a newline, and with the blank line that follows, three newlines
    // appear in a row, because nothing is trimmed.
    EXPECT_EQ(build("12", "12").printablePacket(),
              QStringLiteral(
                  "Porch Sign\nFinished size: 12 inches wide x 12 inches tall\n\n"
                  "Project Plan\n- Cut\n\nCricut Layers\n- Black\n\n\nTiled Panels\n\nAssembly Guide\n\n"
                  "SVG note:\nUse the SVG Export tab when you need the cut file for Cricut Design Space. "
                  "This packet is formatted for shop printing, assembly, and installation notes."));
    // Sizes drop trailing zeros and round to at most four decimal places. A tiny negative rounds
    // to 0, printed without a sign.
    const std::vector<std::tuple<const char*, const char*, const char*>> sizes = {
        {"11.50", "96", "Finished size: 11.5 inches wide x 96 inches tall"},
        {"0.123456", "-0.00001", "Finished size: 0.1235 inches wide x 0 inches tall"},
    };
    for (const auto& [width, height, line] : sizes)
        EXPECT_EQ(build(width, height).printablePacket().split(u'\n').at(1), QString::fromUtf8(line));
}

} // namespace
