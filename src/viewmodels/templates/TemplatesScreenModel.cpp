/*
 * Supplies the texts the Templates table shows and searches, and keeps the archive filter of the
 * one searchable list in step with the screen's flag.
 */
#include "viewmodels/templates/TemplatesScreenModel.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/DesignTemplate.h"
#include "services/SafeFileNames.h"

namespace tallowmere {

QStringList searchedTexts(const DesignTemplate& designTemplate) {
    // The tags go in as one blank-joined text, so a search containing a blank can match across two
    // neighbouring tags.
    return {designTemplate.name, rawValue(designTemplate.category()), designTemplate.tags().join(u' ')};
}

QString templateSizeText(const DesignTemplate& designTemplate) {
    return numberText(designTemplate.finishedWidth) + QStringLiteral(" x ") +
           numberText(designTemplate.finishedHeight) + u' ' + rawValue(designTemplate.measurementUnit());
}

QString templateTagsText(const DesignTemplate& designTemplate) {
    const QStringList tags = designTemplate.tags();
    return tags.isEmpty() ? QStringLiteral("-") : tags.join(QStringLiteral(", "));
}

QString templateExportFileName(const DesignTemplate& designTemplate) {
    return proposedFileName(designTemplate.name, QStringLiteral(".svg"));
}

TemplatesScreenModel::TemplatesScreenModel()
    : m_list([](const DesignTemplate& designTemplate) { return searchedTexts(designTemplate); }) {
    // Sets the archive filter at once, so archived templates are hidden from the start.
    setShowArchived(false);
}

void TemplatesScreenModel::setShowArchived(bool showArchived) {
    m_showArchived = showArchived;
    // The flag is captured by value; each call replaces the filter rather than having it read the
    // member later.
    m_list.setFilter([showArchived](const DesignTemplate& designTemplate) {
        return showArchived || !designTemplate.isArchived;
    });
}

} // namespace tallowmere
