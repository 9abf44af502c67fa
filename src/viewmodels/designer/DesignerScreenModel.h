#pragma once

#include "core/Enumeration.h"
#include "models/DesignTemplate.h"
#include "services/DesignMeasurement.h"
#include "services/SVGCanvas.h"
#include "services/SVGValidator.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace tallowmere {

// What the designer's Export menu offers; the raw value is the menu item.
enum class DesignerExportKind { svg, png, jpeg, pdf };

template <>
inline constexpr EnumCase<DesignerExportKind> enumCases<DesignerExportKind>[] = {
    {DesignerExportKind::svg, "SVG"},
    {DesignerExportKind::png, "PNG Proof"},
    {DesignerExportKind::jpeg, "JPEG Proof"},
    {DesignerExportKind::pdf, "PDF Proof"},
};

// "svg", "png", "jpg" or "pdf".
QString fileExtension(DesignerExportKind kind);

// The design the designer screen works on: name, finished size as typed, the element list in drawing
// order (first at the bottom) and the one selected element. Everything shown is derived afresh from this
// state; nothing is written anywhere until an action of the screen does it.
class DesignerScreenModel {
public:
    // "Untitled Design", 12 by 12 inches, the starter layers, nothing selected.
    DesignerScreenModel();

    const QString& designName() const { return m_designName; }
    void setDesignName(const QString& name) { m_designName = name; }
    // As typed: zero and negative sizes are kept here; the design size raises them to 1.
    const Decimal& width() const { return m_width; }
    const Decimal& height() const { return m_height; }
    void setWidth(const Decimal& width) { m_width = width; }
    void setHeight(const Decimal& height) { m_height = height; }
    MeasurementUnit unit() const { return m_unit; }
    // The numbers stay; they are read in the new unit.
    void setUnit(MeasurementUnit unit) { m_unit = unit; }

    // Width and height, each at least 1, in the unit.
    DesignSize designSize() const;
    // The typed width or height is zero or negative: the design would be cut at the size of 1.
    bool hasNonPositiveSize() const;
    // One layer per element, and what the SVG export would write and the validator finds in it.
    SVGCanvas canvas() const;
    QString svgString() const;
    SVGValidationReport validationReport() const;
    // Nothing unsupported, nothing outside the canvas, no shape the cut would leave out and a canvas
    // size above zero.
    bool isExportReady(const SVGValidationReport& report) const;

    const std::vector<DesignElementDTO>& elements() const { return m_elements; }
    void setElements(std::vector<DesignElementDTO> elements) { m_elements = std::move(elements); }
    const std::optional<QUuid>& selectedID() const { return m_selectedID; }
    void select(std::optional<QUuid> id) { m_selectedID = id; }
    // When nothing is selected, the first element (none for an empty list).
    void selectFirstIfNone();
    // The first element with the selected id; none when nothing is selected or the element is gone.
    const DesignElementDTO* selectedElement() const;
    // Replaces the element with the id of `element` (every field); nothing when there is none.
    void replaceElement(const DesignElementDTO& element);

    // Appends a new element of the kind, placed on the current view box, and selects it.
    void addElement(DesignElementKind kind);
    // One place towards the start (up) or the end of the list; the selection stays on it.
    void moveSelected(bool up);
    // Inserts a copy right after the selected element (" Copy" added to its name, a quarter inch right
    // and down) and selects the copy.
    void duplicateSelected();
    // Removes the selected element unless it is locked, then selects the first element.
    void deleteSelected();
    // Moves `count` rows starting at `first` so that they land before the row that was at `destination`
    // (the list's length puts them at the end), keeping their order. The selection stays.
    void moveRows(int first, int count, int destination);

    // The file name the save dialog offers: the design name's safe stem, "Tallowmere-Design" when the
    // stem comes out empty, then "." and the kind's extension.
    QString exportFileName(DesignerExportKind kind) const;
    // The bytes of the kind: the SVG text as UTF-8, or a proof image of 1600 by 1200 pixels. Throws
    // UserFacingError when a proof image cannot be drawn.
    QByteArray exportData(DesignerExportKind kind) const;

    // The names of the visible layers, in list order, for the handoff's single-layer files.
    QStringList handoffLayerNames() const;
    // The project packet of a handoff: the name and the finished size in inches.
    QString handoffNotes() const;

    const QString& statusMessage() const { return m_statusMessage; }
    void setStatusMessage(const QString& message) { m_statusMessage = message; }

private:
    // The position of the selected element, or -1.
    int selectedIndex() const;

    QString m_designName;
    Decimal m_width;
    Decimal m_height;
    MeasurementUnit m_unit = MeasurementUnit::inches;
    std::vector<DesignElementDTO> m_elements;
    std::optional<QUuid> m_selectedID;
    QString m_statusMessage;
};

} // namespace tallowmere
