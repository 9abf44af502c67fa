#pragma once

#include "platform/PlainTextExportDocument.h"

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace tallowmere {

class LongTextEdit;
class CraftTemplate;
class DuplicateReviewFlag;
class LibraryCard;
class TemplateGenerationJob;
class TemplateMasterRecord;
struct ScreenEnvironment;

// The library screen's administration panels under its filters: the administrator metrics, the
// generation dashboard with its checks and the master CSV export, and the check of pasted compact
// JSON. Every outcome goes to the screen's status line; Clear empties the JSON field and says nothing.
class LibraryAdminPanels : public QWidget {
    Q_OBJECT
public:
    explicit LibraryAdminPanels(ScreenEnvironment& environment, QWidget* parent = nullptr);

    // Masters and templates in template-number order, jobs in batch-number order.
    void refresh(const std::vector<TemplateMasterRecord*>& masters,
                 const std::vector<CraftTemplate*>& templates, const std::vector<DuplicateReviewFlag*>& flags,
                 const std::vector<TemplateGenerationJob*>& jobs);

signals:
    void statusMessage(const QString& message);
    // The JSON field refused a paste past its limit; what it says holds until a later paste is taken.
    void pasteRefused(const QString& message);
    void pasteTaken();
    void exportRequested(const PlainTextExportDocument& document, TextContentType type,
                         const QString& fileName);

private:
    void showMetrics(const std::vector<TemplateMasterRecord*>& masters,
                     const std::vector<CraftTemplate*>& templates,
                     const std::vector<DuplicateReviewFlag*>& flags,
                     const std::vector<TemplateGenerationJob*>& jobs);
    void showDashboard(const std::vector<TemplateMasterRecord*>& masters,
                       const std::vector<TemplateGenerationJob*>& jobs);
    QWidget* makeJsonPanel();

    ScreenEnvironment& m_environment;
    std::vector<TemplateMasterRecord*> m_masters;
    QVBoxLayout* m_metrics;
    QVBoxLayout* m_nextBatch;
    QVBoxLayout* m_lastBatch;
    LongTextEdit* m_json;
};

} // namespace tallowmere
