/*
 * Moves a DesignTemplate's fields into the editor's form and writes the form back, either as a new
 * template or onto an existing one. of() reads a template. refusal() is the check a caller makes
 * before newTemplate() or applyTo(); neither of those calls it. Both writers take the name from
 * storedName() and the tags from tags(), and build a starter layer with starterElement().
 */
#include "services/DesignTemplateForm.h"

#include "core/SingleLineText.h"
#include "services/DesignMeasurement.h"

#include <algorithm>

namespace tallowmere {

namespace {

const QString yourText = QStringLiteral("Your Text");

// Only called with fixed literals in this file, each a valid decimal.
Decimal fraction(const char* text) {
    return Decimal::fromString(text).value();
}

bool isTextLayer(const DesignElementDTO& element) {
    return element.kind == DesignElementKind::text;
}

} // namespace

DesignTemplateForm DesignTemplateForm::of(const DesignTemplate& designTemplate) {
    DesignTemplateForm form;
    form.name = designTemplate.name;
    form.category = designTemplate.category();
    form.tagsText = designTemplate.tags().join(QStringLiteral(", "));
    form.finishedWidth = designTemplate.finishedWidth;
    form.finishedHeight = designTemplate.finishedHeight;
    form.measurementUnit = designTemplate.measurementUnit();
    const std::vector<DesignElementDTO> elements = designTemplate.designElements();
    // The first text layer in element order supplies the starter text; later text layers are
    // ignored.
    const auto text = std::find_if(elements.begin(), elements.end(), isTextLayer);
    form.starterText = text == elements.end() ? yourText : text->text;
    return form;
}

QString DesignTemplateForm::storedName() const {
    return singleLineText(name).trimmed();
}

std::optional<QString> DesignTemplateForm::refusal() const {
    if (storedName().isEmpty())
        return QStringLiteral("Enter a template name.");
    if (finishedWidth <= 0 || finishedHeight <= 0)
        return QStringLiteral("Finished size must be greater than zero.");
    return std::nullopt;
}

QStringList DesignTemplateForm::tags() const {
    QStringList tags;
    // For "a, ,b,, c" this gives a, b, c; duplicates are kept.
    for (const QString& piece : tagsText.split(u',')) {
        if (!piece.trimmed().isEmpty())
            tags.append(piece.trimmed());
    }
    return tags;
}

DesignElementDTO DesignTemplateForm::starterElement() const {
    // Positions are fractions of the view box at 72 units per inch. At 12 by 12 inches that is 864
    // by 864, giving x 103.68, y 362.88, width 656.64 and height 138.24. At 1 by 1 inch the height
    // of 11.52 is raised to 18. The label keeps its untrimmed spacing; trimming only decides
    // whether it is blank.
    const SVGViewBox viewBox = DesignSize{finishedWidth, finishedHeight, measurementUnit}.viewBox();
    const QString label = starterText.trimmed().isEmpty() ? yourText : starterText;
    const Decimal height = viewBox.height * fraction("0.16");
    return DesignElementDTO{.id = QUuid::createUuid(),
                            .kind = DesignElementKind::text,
                            .name = label,
                            .x = viewBox.width * fraction("0.12"),
                            .y = viewBox.height * fraction("0.42"),
                            .width = viewBox.width * fraction("0.76"),
                            .height = height > 18 ? height : Decimal(18),
                            .rotationDegrees = 0,
                            .isLocked = false,
                            .isHidden = false,
                            .text = label,
                            .fontName = QStringLiteral("Helvetica Neue"),
                            .fillColorHex = QStringLiteral("#111111")};
}

// The created and updated dates are both now.
DesignTemplate DesignTemplateForm::newTemplate(const QDateTime& now) const {
    return DesignTemplate(QUuid::createUuid(), storedName(), category, tags(), false, false, finishedWidth,
                          finishedHeight, measurementUnit, {starterElement()}, now, now);
}

// The size changes without touching element positions, and updatedAt is stamped even when the
// elements are left alone.
void DesignTemplateForm::applyTo(DesignTemplate& designTemplate, const QDateTime& now) const {
    designTemplate.name = storedName();
    designTemplate.setCategory(category);
    designTemplate.setTags(tags());
    designTemplate.finishedWidth = finishedWidth;
    designTemplate.finishedHeight = finishedHeight;
    designTemplate.setMeasurementUnit(measurementUnit);
    designTemplate.updatedAt = now;
    // A blank starter text leaves the layers untouched and skips setDesignElements.
    if (starterText.trimmed().isEmpty())
        return;
    std::vector<DesignElementDTO> elements = designTemplate.designElements();
    const auto text = std::find_if(elements.begin(), elements.end(), isTextLayer);
    if (text == elements.end()) {
        // The new layer is placed from the form's size, which applyTo has just written.
        elements.push_back(starterElement());
    } else {
        text->text = starterText;
        text->name = starterText;
    }
    // The edits above change only the local copy until it is stored here.
    designTemplate.setDesignElements(elements, now);
}

} // namespace tallowmere
