/*
 * Holds the designer screen's state: the design name, the entered width, height and unit, the
 * ordered element list and the selected element's id. The editing methods change the list by
 * position or id, and most of them also move the selection. canvas() passes the clamped size and
 * the elements, in list order, to DesignExportService. The SVG text, the validation report, the
 * exports and the handoff text are all derived from it on each call, with nothing cached.
 */
#include "viewmodels/designer/DesignerScreenModel.h"

#include "core/MoneyText.h"
#include "services/DesignExportService.h"
#include "services/DesignProofExporter.h"
#include "services/SVGDocumentBuilder.h"
#include "services/SafeFileNames.h"
#include "viewmodels/designer/DesignerElements.h"

#include <algorithm>

namespace tallowmere {

namespace {

const QString untitledDesign = QStringLiteral("Untitled Design");

// SVG never reaches this, since exportData writes it directly; PNG and any other value give PNG.
ProofImageFormat proofFormat(DesignerExportKind kind) {
    switch (kind) {
    case DesignerExportKind::jpeg:
        return ProofImageFormat::jpeg;
    case DesignerExportKind::pdf:
        return ProofImageFormat::pdf;
    case DesignerExportKind::svg:
    case DesignerExportKind::png:
        break;
    }
    return ProofImageFormat::png;
}

} // namespace

QString fileExtension(DesignerExportKind kind) {
    switch (kind) {
    case DesignerExportKind::svg:
        return QStringLiteral("svg");
    case DesignerExportKind::png:
        return QStringLiteral("png");
    case DesignerExportKind::jpeg:
        return QStringLiteral("jpg");
    case DesignerExportKind::pdf:
        return QStringLiteral("pdf");
    }
    // Reached only for a value outside the four cases, giving an empty extension.
    return {};
}

// A new design is 12 by 12, holds the two starter layers and has nothing selected.
DesignerScreenModel::DesignerScreenModel()
    : m_designName(untitledDesign), m_width(12), m_height(12), m_elements(starterElements()) {}

DesignSize DesignerScreenModel::designSize() const {
    // Each side is at least 1, so a zero or negative entry still gives a drawable canvas.
    // hasNonPositiveSize reads the raw values, so export readiness still reports them.
    return DesignSize{std::max(m_width, Decimal(1)), std::max(m_height, Decimal(1)), m_unit};
}

SVGCanvas DesignerScreenModel::canvas() const {
    return DesignExportService::canvas(designSize(), m_elements);
}

QString DesignerScreenModel::svgString() const {
    return SVGDocumentBuilder::buildSVG(canvas());
}

SVGValidationReport DesignerScreenModel::validationReport() const {
    return SVGValidator::validate(svgString(), designSize());
}

bool DesignerScreenModel::hasNonPositiveSize() const {
    return m_width <= 0 || m_height <= 0;
}

// Ready only when the report finds no unsupported content, nothing outside the canvas and no
// sizeless shape, and the entered size is positive.
bool DesignerScreenModel::isExportReady(const SVGValidationReport& report) const {
    return report.unsupportedContent.isEmpty() && report.elementsOutsideCanvasCount == 0 &&
           report.shapesWithoutSizeCount == 0 && !hasNonPositiveSize();
}

void DesignerScreenModel::selectFirstIfNone() {
    if (!m_selectedID && !m_elements.empty())
        m_selectedID = m_elements.front().id;
}

// Returns -1 both with no selection and when the selected id is no longer in the list.
int DesignerScreenModel::selectedIndex() const {
    if (!m_selectedID)
        return -1;
    const auto found =
        std::find_if(m_elements.begin(), m_elements.end(),
                     [&](const DesignElementDTO& element) { return element.id == *m_selectedID; });
    return found == m_elements.end() ? -1 : int(found - m_elements.begin());
}

const DesignElementDTO* DesignerScreenModel::selectedElement() const {
    const int index = selectedIndex();
    // The pointer stays valid only until the element list next changes.
    return index < 0 ? nullptr : &m_elements[std::size_t(index)];
}

// An element whose id is not in the list is ignored.
void DesignerScreenModel::replaceElement(const DesignElementDTO& element) {
    const auto found = std::find_if(m_elements.begin(), m_elements.end(),
                                    [&](const DesignElementDTO& held) { return held.id == element.id; });
    if (found != m_elements.end())
        *found = element;
}

void DesignerScreenModel::addElement(DesignElementKind kind) {
    m_elements.push_back(newDesignElement(kind, designSize().viewBox()));
    m_selectedID = m_elements.back().id;
}

void DesignerScreenModel::moveSelected(bool up) {
    const int index = selectedIndex();
    if (index < 0)
        return;
    // Up means a lower index. Example: with four elements, index 0 moved up stays at 0 and nothing
    // swaps, while index 2 moved down swaps with 3.
    const int target = up ? std::max(index - 1, 0) : std::min(index + 1, int(m_elements.size()) - 1);
    if (target != index)
        std::swap(m_elements[std::size_t(index)], m_elements[std::size_t(target)]);
}

void DesignerScreenModel::duplicateSelected() {
    const int index = selectedIndex();
    if (index < 0)
        return;
    DesignElementDTO copy = m_elements[std::size_t(index)];
    copy.id = QUuid::createUuid();
    copy.name += QStringLiteral(" Copy");
    // The copy sits 18 units right of and below the original, is placed directly after it in the
    // list, and becomes the selection.
    copy.x += 18;
    copy.y += 18;
    m_selectedID = copy.id;
    m_elements.insert(m_elements.begin() + index + 1, std::move(copy));
}

void DesignerScreenModel::deleteSelected() {
    if (!m_selectedID)
        return;
    // A locked element stays. Either way the selection moves to the first element, or to none when
    // the list is empty.
    std::erase_if(m_elements, [&](const DesignElementDTO& element) {
        return element.id == *m_selectedID && !element.isLocked;
    });
    m_selectedID = m_elements.empty() ? std::nullopt : std::optional(m_elements.front().id);
}

// Moves count rows from first so they land before the old index destination. Destinations inside
// the block, or just past it, would leave the order unchanged and are refused. Example: a b c d e
// f with first 1, count 2, destination 5 gives a d e b c f; first 3, count 1, destination 0 gives
// d a b c e f.
void DesignerScreenModel::moveRows(int first, int count, int destination) {
    const int size = int(m_elements.size());
    if (first < 0 || count <= 0 || first + count > size || destination < 0 || destination > size ||
        (destination >= first && destination <= first + count))
        return;
    const auto begin = m_elements.begin();
    if (destination < first)
        std::rotate(begin + destination, begin + first, begin + first + count);
    else
        std::rotate(begin + first, begin + first + count, begin + destination);
}

QString DesignerScreenModel::exportFileName(DesignerExportKind kind) const {
    // designExportFileStem makes the name file-safe; when nothing is left, a fixed stem is used.
    QString stem = designExportFileStem(m_designName);
    if (stem.isEmpty())
        stem = QStringLiteral("Tallowmere-Design");
    return stem + u'.' + fileExtension(kind);
}

QByteArray DesignerScreenModel::exportData(DesignerExportKind kind) const {
    // SVG is the built document as UTF-8; every other kind is a proof image rendered from the same
    // canvas.
    if (kind == DesignerExportKind::svg)
        return svgString().toUtf8();
    return DesignProofExporter::proofData(canvas(), proofFormat(kind));
}

// Names of visible layers in list order; hidden ones are left out.
QStringList DesignerScreenModel::handoffLayerNames() const {
    QStringList names;
    for (const DesignElementDTO& element : m_elements) {
        if (!element.isHidden)
            names.append(element.name);
    }
    return names;
}

QString DesignerScreenModel::handoffNotes() const {
    // Uses the clamped size, converted to inches by DesignSize, so each printed side is never
    // below the clamp.
    const DesignSize size = designSize();
    return QStringLiteral("Designer Cricut Handoff\nProject: ") + m_designName +
           QStringLiteral("\nFinished size: ") + plainNumber(size.widthInches()) +
           QStringLiteral(" inches wide x ") + plainNumber(size.heightInches()) +
           QStringLiteral(
               " inches tall\n\nUse the master SVG for a normal Design Space upload. Use the layer "
               "SVG files when you want to cut one visible layer at a time.");
}

} // namespace tallowmere
