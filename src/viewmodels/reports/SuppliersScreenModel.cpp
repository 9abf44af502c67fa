/*
 * Groups materials by supplier text into rows holding a material count and a stock value, then
 * orders the rows by name. The rows are rebuilt wholesale on each setInventory call, so nothing
 * from an earlier inventory survives.
 */
#include "viewmodels/reports/SuppliersScreenModel.h"

#include "core/LocalizedSort.h"
#include "core/MoneyText.h"
#include "models/InventoryMaterial.h"

#include <QHash>

namespace tallowmere {

void SuppliersScreenModel::setInventory(const std::vector<InventoryMaterial*>& inventory) {
    std::vector<SupplierRow> groups;
    QHash<QString, std::size_t> groupOfName;
    const QString unassigned = QStringLiteral("Unassigned Supplier");
    for (const InventoryMaterial* material : inventory) {
        // A blank or whitespace-only supplier counts as unassigned. A non-blank one is used
        // untrimmed, so " Paper" and "Paper" make two rows.
        const QString& name = material->supplier.trimmed().isEmpty() ? unassigned : material->supplier;
        auto found = groupOfName.find(name);
        if (found == groupOfName.end()) {
            found = groupOfName.insert(name, groups.size());
            groups.push_back({name, 0, Decimal(0)});
        }
        SupplierRow& group = groups[found.value()];
        ++group.count;
        group.value += material->quantityOnHand * material->averageUnitCost;
    }
    // Pointers are sorted so the stable sort never copies rows; each row is then moved into m_rows
    // once.
    std::vector<SupplierRow*> sorted;
    sorted.reserve(groups.size());
    for (SupplierRow& group : groups)
        sorted.push_back(&group);
    stableSortByLocalizedText(sorted, [](const SupplierRow& row) { return row.name; });
    m_rows.clear();
    m_rows.reserve(sorted.size());
    for (SupplierRow* row : sorted)
        m_rows.push_back(std::move(*row));
}

QString SuppliersScreenModel::badgeText() const {
    return plainNumberText(m_rows.size()) + QStringLiteral(" suppliers");
}

} // namespace tallowmere
