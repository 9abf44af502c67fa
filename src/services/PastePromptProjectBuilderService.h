#pragma once

#include "core/Decimal.h"
#include "services/PastePromptBuildResult.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tallowmere {

// Turns a pasted project description into a complete local build: a title and finished size, a project
// plan, cut layers tiled into mat-sized panels, an SVG cut file, guides and designer elements. The built-in
// sample wall sign is recognised by its wording; any other text gets a one-layer build. Nothing is sent
// anywhere, and any text gives a build.
class PastePromptProjectBuilderService {
public:
    // The widest and tallest panel cut on one mat, in inches.
    static const Decimal maxPanelWidth;
    static const Decimal maxPanelHeight;
    // A pasted side longer than this is cut to it, so a build never needs more than 42 x 42 panels.
    static const Decimal maxSideInches;

    // The entry: the sample build, the one-layer build of the trimmed text, or the one-layer build of
    // "Untitled Cricut project" for a blank text.
    static PastePromptBuildResult build(const QString& pastedText);
    // The title build() gives a text, without building it.
    static QString title(const QString& pastedText);

    // The one-layer build of a text.
    static PastePromptBuildResult genericResult(const QString& prompt);
    // The built-in sample wall sign; the text is not used.
    static PastePromptBuildResult ardenneOfMillbrookResult(const QString& prompt);

    // The first non-blank line, trimmed and cut to 64 user-perceived characters. CR, LF and CRLF all end
    // a line; other control characters read as spaces, so the title never holds one.
    static QString parsedTitle(const QString& text);
    // Width and height from the first "W x H" in the text (also "×", with optional unit and side words),
    // as written; nothing when there is none or a number has more digits than a Decimal holds.
    static std::optional<std::pair<Decimal, Decimal>> parsedSize(const QString& text);

    static std::vector<PastePromptBuildPanel> panelsFor(const std::vector<PastePromptBuildLayer>& layers);
    static QString layerPlan(const std::vector<PastePromptBuildLayer>& layers);
    static QString tiledPanelGuide(const std::vector<PastePromptBuildPanel>& panels);
};

} // namespace tallowmere
