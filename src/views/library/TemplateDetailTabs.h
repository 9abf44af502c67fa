#pragma once

#include "viewmodels/library/TemplateDetailTexts.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace tallowmere {

class CraftTemplate;
class DuplicateReviewFlag;
class TemplateMasterRecord;
struct DetailedCraftTemplateContent;

using CopyText = std::function<void(const QString&)>;

// The bodies of a template's detail tabs, built afresh each time a tab is shown. They only read; the
// buttons copy texts or call back.
namespace TemplateDetailTabs {

// A master without a detailed template: its description, four figures, its similarity warning and
// the protected notice.
QWidget* masterSummary(const TemplateMasterRecord& master);

QWidget* overviewTab(const CraftTemplate& craftTemplate, const DetailedCraftTemplateContent& content,
                     const std::vector<DuplicateReviewFlag*>& flags);
QWidget* designTab(const DetailedCraftTemplateContent& content);
QWidget* personalizeTab(const DetailedCraftTemplateContent& content);
QWidget* materialsTab(const DetailedCraftTemplateContent& content, const CopyText& copy);
QWidget* productionTab(const DetailedCraftTemplateContent& content);
QWidget* copyTab(const QString& title, const std::vector<CopySection>& sections, const CopyText& copy);
QWidget* aiPromptTab(const DetailedCraftTemplateContent& content, const CopyText& copy,
                     const std::function<void()>& sendToIdeas);
QWidget* safetyTab(const DetailedCraftTemplateContent& content);
QWidget* qualityTab(const DetailedCraftTemplateContent& content);

} // namespace TemplateDetailTabs

} // namespace tallowmere
