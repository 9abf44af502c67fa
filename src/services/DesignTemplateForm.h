#pragma once

#include "core/Decimal.h"
#include "models/DesignTemplate.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallowmere {

// What the design template editor edits: copies of a template's fields, or the defaults of a new one.
// Nothing reaches a record until newTemplate() or applyTo() is used.
struct DesignTemplateForm {
    QString name = QStringLiteral("New Craft Template");
    TemplateCategory category = TemplateCategory::custom;
    QString tagsText;
    Decimal finishedWidth = 12;
    Decimal finishedHeight = 12;
    MeasurementUnit measurementUnit = MeasurementUnit::inches;
    // The wording of the first text layer.
    QString starterText = QStringLiteral("Your Text");

    // The fields of a stored template: its tags joined with ", ", the text of its first text layer.
    static DesignTemplateForm of(const DesignTemplate& designTemplate);

    // The name as it is stored: on one line (singleLineText), trimmed.
    QString storedName() const;
    // Why the form cannot be saved: a blank name first, then a size that is not above zero.
    std::optional<QString> refusal() const;
    // The comma-separated tags, trimmed, empty ones left out, in order.
    QStringList tags() const;
    // A text layer across the middle of the finished size, reading the starter text ("Your Text" when
    // that is blank), at least 18 units high.
    DesignElementDTO starterElement() const;

    // A new template holding the one starter layer.
    DesignTemplate newTemplate(const QDateTime& now) const;
    // Writes the stored name, category, tags, size and unit. A starter text that is not blank becomes the
    // text and layer name of the first text layer, or a new starter layer when there is none. Elements
    // are never moved or scaled.
    void applyTo(DesignTemplate& designTemplate, const QDateTime& now) const;
};

} // namespace tallowmere
