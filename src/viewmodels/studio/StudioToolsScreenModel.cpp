/*
 * Turns a set of store records into the studio tools screen's figures. setRecords keeps the lists,
 * orders them and runs the template checks once. The figure methods (cards, health rows, snapshot
 * rows, backup records) read only what it stored, so they see nothing newer until the next
 * setRecords call. The release rows are built once in the constructor and nothing here changes
 * them afterwards. The three action callbacks set the status line, and setRecords leaves it alone,
 * so it outlives a reload of the records.
 */
#include "viewmodels/studio/StudioToolsScreenModel.h"

#include "core/LocalizedSort.h"
#include "core/MoneyText.h"
#include "core/SingleLineText.h"
#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "services/ReleaseReadinessService.h"

#include <QFileInfo>

#include <algorithm>

namespace tallowmere {

namespace {

// A count set against the library target, count first and then a slash: with 137 masters the text
// ends in "/500".
QString ofTarget(std::size_t count) {
    return plainNumberText(count) + u'/' + plainNumberText(StudioToolsScreenModel::libraryTarget);
}

// Counts the records whose status is review, for both the master and the detailed template lists.
// Every pointer in the list is dereferenced, so none may be null.
template <class R> std::size_t countInReview(const std::vector<R*>& records) {
    return std::size_t(std::count_if(records.begin(), records.end(), [](const R* record) {
        return record->status() == CraftTemplateStatus::review;
    }));
}

} // namespace

// Each checklist item is moved into its row; required items get a green check, the others a grey
// dashed circle.
StudioToolsScreenModel::StudioToolsScreenModel() {
    for (ProductionChecklistItem& item : ReleaseReadinessService::checklist()) {
        // Read into a local because the braced row below moves item into its first member before
        // the symbol and tint are chosen, and a moved-from item need not keep its flag.
        const bool required = item.isRequired;
        m_releaseRows.push_back(
            {std::move(item), required ? QStringLiteral("checkmark.circle") : QStringLiteral("circle.dashed"),
             required ? StudioTint::green : StudioTint::secondary});
    }
    // Starts from empty records, so the master report and the error count describe an empty
    // library until the first real call.
    setRecords({});
}

// Takes the records by value and keeps them; sorting happens here once, so every later reader sees
// the same order.
void StudioToolsScreenModel::setRecords(StudioRecords records) {
    m_records = std::move(records);
    // Stable sorts by name in the locale's order, so two customers with the same name keep the
    // order the store gave them.
    stableSortByLocalizedText(m_records.customers, [](const Customer& customer) { return customer.name; });
    stableSortByLocalizedText(m_records.products, [](const Product& product) { return product.name; });
    stableSortByLocalizedText(m_records.inventory,
                              [](const InventoryMaterial& material) { return material.name; });
    // Orders oldest first; stable, so orders with the same date keep their given order.
    std::stable_sort(
        m_records.orders.begin(), m_records.orders.end(),
        [](const CustomerOrder* a, const CustomerOrder* b) { return a->orderDate < b->orderDate; });
    // The master list is checked as a whole and the report is kept, so the "Master errors" row and
    // libraryValidity read the same result.
    m_masterReport = TemplateLibraryValidator::validateMasterList(m_records.templateMasters);
    // Counts templates, not errors: a detailed template with three errors adds one.
    m_detailedTemplatesWithErrors = std::size_t(
        std::count_if(m_records.detailedTemplates.begin(), m_records.detailedTemplates.end(),
                      [](const CraftTemplate* detailed) {
                          return !TemplateLibraryValidator::validateDetailedTemplate(*detailed).isValid();
                      }));
}

// Only the Templates card changes tint: green when the master count equals 500 exactly, orange for
// 499 or 501 alike.
std::vector<StudioCard> StudioToolsScreenModel::cards() const {
    const std::size_t masters = m_records.templateMasters.size();
    return {
        {QStringLiteral("Customers"), plainNumberText(m_records.customers.size()), QStringLiteral("person.2"),
         StudioTint::blue},
        {QStringLiteral("Orders"), plainNumberText(m_records.orders.size()), QStringLiteral("tray.full"),
         StudioTint::indigo},
        {QStringLiteral("Templates"), ofTarget(masters), QStringLiteral("books.vertical"),
         masters == std::size_t(libraryTarget) ? StudioTint::green : StudioTint::orange},
        {QStringLiteral("Proof Records"), plainNumberText(m_records.proofRecords.size()),
         QStringLiteral("checkmark.seal"), StudioTint::green},
    };
}

// "Awaiting review" adds the two lists, so 3 masters and 2 detailed templates in review give 5.
// "Duplicate flags" counts only the unresolved ones.
std::vector<StudioInfoRow> StudioToolsScreenModel::libraryHealthRows() const {
    const auto unresolvedFlags =
        std::count_if(m_records.duplicateFlags.begin(), m_records.duplicateFlags.end(),
                      [](const DuplicateReviewFlag* flag) { return !flag->isResolved; });
    return {
        {QStringLiteral("Master templates"), ofTarget(m_records.templateMasters.size())},
        {QStringLiteral("Detailed templates"), plainNumberText(m_records.detailedTemplates.size())},
        {QStringLiteral("Generation jobs"), plainNumberText(m_records.generationJobs.size())},
        {QStringLiteral("Awaiting review"), plainNumberText(countInReview(m_records.templateMasters) +
                                                            countInReview(m_records.detailedTemplates))},
        {QStringLiteral("Duplicate flags"), plainNumberText(std::size_t(unresolvedFlags))},
        {QStringLiteral("Master errors"), plainNumberText(std::size_t(m_masterReport.errors.size()))},
        {QStringLiteral("Detail errors"), plainNumberText(m_detailedTemplatesWithErrors)},
    };
}

// Clamped to the target before the int cast: 620 masters give 500, 42 give 42.
int StudioToolsScreenModel::libraryProgress() const {
    return int(std::min(m_records.templateMasters.size(), std::size_t(libraryTarget)));
}

StudioLibraryValidity StudioToolsScreenModel::libraryValidity() const {
    if (m_masterReport.isValid()) {
        return {true, QStringLiteral("Master library valid")};
    }
    // At most the first two errors, one per line; a report with one error shows just that one.
    return {false, m_masterReport.errors.mid(0, 2).join(u'\n')};
}

Decimal StudioToolsScreenModel::inventoryValue() const {
    Decimal total;
    for (const InventoryMaterial* material : m_records.inventory) {
        // Each material adds on hand times average cost, so -2 on hand at 3.50 lowers the total by
        // 7.00.
        total += material->quantityOnHand * material->averageUnitCost;
    }
    return total;
}

Decimal StudioToolsScreenModel::outstandingBalances() const {
    Decimal total;
    for (const CustomerOrder* order : m_records.orders) {
        // A sale of 120 with a deposit of 30 adds 90; a deposit of 150 gives -30, which adds
        // nothing, so overpaid orders never offset others.
        const Decimal owed = order->totalSale - order->depositAmount;
        if (owed > Decimal(0)) {
            total += owed;
        }
    }
    return total;
}

std::vector<StudioInfoRow> StudioToolsScreenModel::dataSnapshotRows() const {
    // The two money rows are recomputed from the records on every call.
    return {
        {QStringLiteral("Products"), plainNumberText(m_records.products.size())},
        {QStringLiteral("Inventory materials"), plainNumberText(m_records.inventory.size())},
        {QStringLiteral("Inventory value"), currencyString(inventoryValue())},
        {QStringLiteral("Design templates"), plainNumberText(m_records.designTemplates.size())},
        {QStringLiteral("AI ideas"), plainNumberText(m_records.aiIdeas.size())},
        {QStringLiteral("Detailed library records"), plainNumberText(m_records.detailedTemplates.size())},
        {QStringLiteral("Outstanding balances"), currencyString(outstandingBalances())},
    };
}

StudioBackupRecords StudioToolsScreenModel::backupRecords() const {
    // The four lists go out in the order setRecords left them; the other kinds go only as counts.
    return {m_records.customers,
            m_records.products,
            m_records.orders,
            m_records.inventory,
            m_records.designTemplates.size(),
            m_records.aiIdeas.size(),
            m_records.templateMasters.size(),
            m_records.detailedTemplates.size(),
            m_records.proofRecords.size()};
}

QString StudioToolsScreenModel::backupFileName(const QDateTime& now) {
    // The date is taken after converting to UTC, so a late evening west of UTC can already carry
    // the next day's date.
    return QStringLiteral("tallowmere-backup-") + now.toUTC().date().toString(Qt::ISODate) +
           QStringLiteral(".json");
}

void StudioToolsScreenModel::actionFinished(const StudioToolsActions::Outcome& outcome) {
    // Replaces the status line with the outcome's message, whatever the action was.
    m_statusMessage = outcome.message;
}

void StudioToolsScreenModel::backupSaved(const QString& path) {
    // Only the last part of the path is shown, passed through fileNameInMessage, never the folder.
    m_statusMessage =
        QStringLiteral("Exported backup to ") + fileNameInMessage(QFileInfo(path).fileName()) + u'.';
}

void StudioToolsScreenModel::backupFailed(const QString& reason) {
    m_statusMessage = QStringLiteral("Backup export failed: ") + reason;
}

} // namespace tallowmere
