/*
 * Joins the build's texts into one printable packet: the title, a size line, then the project
 * plan, layer plan, panel guide and assembly guide, each after a blank line, and a fixed closing
 * note on the SVG export.
 */
#include "services/PastePromptBuildResult.h"

#include "core/MoneyText.h"

namespace tallowmere {

QString PastePromptBuildResult::printablePacket() const {
    return title + QStringLiteral("\nFinished size: ") + plainNumber(finishedWidthInches) +
           QStringLiteral(" inches wide x ") + plainNumber(finishedHeightInches) +
           QStringLiteral(" inches tall\n\n") + projectPlan + QStringLiteral("\n\n") + layerPlan +
           QStringLiteral("\n\n") + tiledPanelGuide + QStringLiteral("\n\n") + assemblyGuide +
           QStringLiteral(
               "\n\nSVG note:\nUse the SVG Export tab when you need the cut file for Cricut Design "
               "Space. This packet is formatted for shop printing, assembly, and installation notes.");
}

} // namespace tallowmere
