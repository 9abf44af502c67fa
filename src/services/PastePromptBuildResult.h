#pragma once

#include "core/Decimal.h"
#include "models/DesignTemplate.h"

#include <QString>

#include <vector>

namespace tallowmere {

// Lengths and positions below are inches on the finished piece, from its top-left corner, x to the
// right and y downward (the frame of the build's SVG view box).

// One cut layer of a paste build: everything cut from one colour of one material.
struct PastePromptBuildLayer {
    // A short slug of lower-case words joined by hyphens; the prefix of its panels' ids.
    QString id;
    QString name;
    QString colorName;
    QString material;
    Decimal originXInches;
    Decimal originYInches;
    Decimal widthInches;
    Decimal heightInches;
    QString notes;
    bool isOptional = false;

    friend bool operator==(const PastePromptBuildLayer&, const PastePromptBuildLayer&) = default;
};

// One piece of a layer small enough for one cutting mat.
struct PastePromptBuildPanel {
    // The layer's id, "-C", the column and "-R", the row, each as at least two digits.
    QString id;
    // The name of the layer it belongs to (and of that layer's group in the SVG).
    QString layerName;
    int column = 0; // from 1 at the left
    int row = 0;    // from 1 at the top
    Decimal originXInches;
    Decimal originYInches;
    Decimal widthInches;
    Decimal heightInches;

    friend bool operator==(const PastePromptBuildPanel&, const PastePromptBuildPanel&) = default;
};

// A complete local project build made from a pasted project description.
struct PastePromptBuildResult {
    QString title;
    Decimal finishedWidthInches;
    Decimal finishedHeightInches;
    QString projectPlan;
    QString layerPlan;
    // A complete SVG document in inch units, one group per layer named by `data-name`.
    QString svgString;
    QString tiledPanelGuide;
    QString assemblyGuide;
    std::vector<PastePromptBuildLayer> layers;
    std::vector<PastePromptBuildPanel> panels;
    // The design as designer elements, in user units of 72 per inch.
    std::vector<DesignElementDTO> designElements;

    // The printable project packet: title, finished size, the plans and guides, and a closing SVG note.
    // The SVG itself is not part of it and nothing is trimmed.
    QString printablePacket() const;

    friend bool operator==(const PastePromptBuildResult&, const PastePromptBuildResult&) = default;
};

} // namespace tallowmere
