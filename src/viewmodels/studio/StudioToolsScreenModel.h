#pragma once

#include "core/Decimal.h"
#include "models/ProductionChecklistItem.h"
#include "services/StudioBackupService.h"
#include "services/StudioToolsActions.h"
#include "services/library/TemplateLibraryValidator.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace tallowmere {

class AIProjectIdea;
class CraftTemplate;
class DesignTemplate;
class DuplicateReviewFlag;
class ProofRecord;
class TemplateGenerationJob;
class TemplateMasterRecord;

// Every record the studio tools read, each list in any order.
struct StudioRecords {
    std::vector<Customer*> customers;
    std::vector<Product*> products;
    std::vector<CustomerOrder*> orders;
    std::vector<InventoryMaterial*> inventory;
    std::vector<DesignTemplate*> designTemplates;
    std::vector<AIProjectIdea*> aiIdeas;
    std::vector<TemplateMasterRecord*> templateMasters;
    std::vector<CraftTemplate*> detailedTemplates;
    std::vector<TemplateGenerationJob*> generationJobs;
    std::vector<DuplicateReviewFlag*> duplicateFlags;
    std::vector<ProofRecord*> proofRecords;
};

enum class StudioTint { blue, indigo, green, orange, secondary };

// A figure card at the top of the screen.
struct StudioCard {
    QString title;
    QString value;
    QString symbol;
    StudioTint tint;

    friend bool operator==(const StudioCard&, const StudioCard&) = default;
};

// A label and value row of a panel.
struct StudioInfoRow {
    QString label;
    QString value;

    friend bool operator==(const StudioInfoRow&, const StudioInfoRow&) = default;
};

// The last line of the library health panel: a green badge when the master list passes its check,
// otherwise its first two error messages, one per line, in orange.
struct StudioLibraryValidity {
    bool valid;
    QString text;
};

// A row of the release readiness panel: the item with its symbol, a green check for a required item
// and a dashed circle otherwise. Whether the item is complete is not shown.
struct StudioReleaseRow {
    ProductionChecklistItem item;
    QString symbol;
    StudioTint tint;
};

// The studio tools screen without widgets: its figures from the records, the release checklist, the
// backup's records in their order, and the status line of the last action.
class StudioToolsScreenModel {
public:
    static constexpr int libraryTarget = 500;

    StudioToolsScreenModel();

    // Takes the current records; the status line stays as it is.
    void setRecords(StudioRecords records);

    // "Customers", "Orders", "Templates" ("<masters>/500", green only at exactly 500) and "Proof
    // Records".
    std::vector<StudioCard> cards() const;

    // "Master templates", "Detailed templates", "Generation jobs", "Awaiting review" (masters and
    // detailed templates in review), "Duplicate flags" (unresolved), "Master errors", "Detail errors"
    // (detailed templates with at least one error).
    std::vector<StudioInfoRow> libraryHealthRows() const;
    // The masters against the target of 500, never past it: more than 500 fills the bar.
    int libraryProgress() const;
    StudioLibraryValidity libraryValidity() const;

    // The nine release items; the same items (and ids) for as long as the model lives.
    const std::vector<StudioReleaseRow>& releaseRows() const { return m_releaseRows; }

    // "Products", "Inventory materials", "Inventory value", "Design templates", "AI ideas", "Detailed
    // library records", "Outstanding balances".
    std::vector<StudioInfoRow> dataSnapshotRows() const;
    // On hand times average cost summed over every material, negative quantities included.
    Decimal inventoryValue() const;
    // Total sale less deposit, where positive, summed over every order whatever its status or payment.
    Decimal outstandingBalances() const;

    // Customers, products and materials by name (the locale's order, ties as given), orders oldest
    // first, and the counts of the others.
    StudioBackupRecords backupRecords() const;
    // "tallowmere-backup-<yyyy-MM-dd>.json" with the date of the moment in UTC.
    static QString backupFileName(const QDateTime& now);

    const QString& statusMessage() const { return m_statusMessage; }
    void actionFinished(const StudioToolsActions::Outcome& outcome);
    // "Exported backup to <file name>." with the last part of the path the owner chose.
    void backupSaved(const QString& path);
    // "Backup export failed: <reason>". A cancelled save dialog changes nothing, so it has no call.
    void backupFailed(const QString& reason);

private:
    StudioRecords m_records;
    TemplateValidationReport m_masterReport;
    std::size_t m_detailedTemplatesWithErrors = 0;
    std::vector<StudioReleaseRow> m_releaseRows;
    QString m_statusMessage;
};

} // namespace tallowmere
