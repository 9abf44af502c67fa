#include "viewmodels/templates/TemplatesScreenModel.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "core/TextCompare.h"
#include "models/DesignTemplate.h"
#include "viewmodels/FirstSelected.h"

namespace tallowmere {

namespace {

bool matchesSearch(const DesignTemplate& designTemplate, const QString& searchText) {
    return localizedCaseInsensitiveContains(designTemplate.name, searchText) ||
           localizedCaseInsensitiveContains(rawValue(designTemplate.category()), searchText) ||
           localizedCaseInsensitiveContains(designTemplate.tags().join(u' '), searchText);
}

} // namespace

QString templateSizeText(const DesignTemplate& designTemplate) {
    return numberText(designTemplate.finishedWidth) + QStringLiteral(" x ") +
           numberText(designTemplate.finishedHeight) + u' ' + rawValue(designTemplate.measurementUnit());
}

QString templateTagsText(const DesignTemplate& designTemplate) {
    const QStringList tags = designTemplate.tags();
    return tags.isEmpty() ? QStringLiteral("-") : tags.join(QStringLiteral(", "));
}

QString templateExportFileName(const DesignTemplate& designTemplate) {
    QString name = designTemplate.name + QStringLiteral(".svg");
    name.replace(u'/', u'-').replace(u':', u'-').replace(u' ', u'-');
    return name;
}

void TemplatesScreenModel::setTemplates(std::vector<DesignTemplate*> templates) {
    m_templates = std::move(templates);
    relist();
}

void TemplatesScreenModel::setSearchText(const QString& searchText) {
    m_searchText = searchText;
    relist();
}

void TemplatesScreenModel::setShowArchived(bool showArchived) {
    m_showArchived = showArchived;
    relist();
}

void TemplatesScreenModel::relist() {
    m_listed = m_templates;
    std::erase_if(m_listed, [&](const DesignTemplate* designTemplate) {
        return (!m_showArchived && designTemplate->isArchived) ||
               (!m_searchText.isEmpty() && !matchesSearch(*designTemplate, m_searchText));
    });
}

DesignTemplate* TemplatesScreenModel::selectedTemplate() const {
    return firstSelected(m_listed, m_templates, m_selectedIDs);
}

} // namespace tallowmere
