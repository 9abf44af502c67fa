/*
 * Presents a vector of material pointers as a flat table for the inventory screen. setMaterials
 * swaps the rows with a model reset. headerData and data turn each Column into a title and cell
 * text. identityRole gives a row's material id from any cell, so the screen can map table
 * selections back to records.
 */
#include "views/inventory/InventoryTableModel.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/InventoryMaterial.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"

namespace tallowmere {

namespace {

// Empty colour and location cells show a dash.
QString textOrDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// This relies on the Column order: onHand, reserved, available and value are contiguous. Moving a
// column in the enum changes which columns are right-aligned.
bool isNumberColumn(int column) {
    return column >= InventoryTableModel::onHand && column <= InventoryTableModel::value;
}

const Qt::Alignment numberAlignment = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

void InventoryTableModel::setMaterials(std::vector<InventoryMaterial*> materials) {
    // The reset makes attached views drop all their rows and their selection at once.
    beginResetModel();
    m_materials = std::move(materials);
    endResetModel();
}

int InventoryTableModel::rowCount(const QModelIndex& parent) const {
    // Rows exist only under the invalid root index, which keeps the model flat.
    return parent.isValid() ? 0 : int(m_materials.size());
}

int InventoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant InventoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The titles follow the Column order, and columns is their count, 9.
    static const char* const titles[] = {"Material",  "Category", "Color",    "On Hand", "Reserved",
                                         "Available", "Value",    "Location", "Stock"};
    if (orientation != Qt::Horizontal || section < 0 || section >= columns) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return tr(titles[section]);
    }
    if (role == Qt::TextAlignmentRole && isNumberColumn(section)) {
        return int(numberAlignment);
    }
    return {};
}

QVariant InventoryTableModel::data(const QModelIndex& index, int role) const {
    // Indexes outside the rows and columns are rejected before the vector is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const InventoryMaterial& row = *m_materials[std::size_t(index.row())];
    const bool lowStock = row.isLowStock();
    // The id is returned for every column, so any selected cell identifies its material.
    if (role == identityRole) {
        return row.id;
    }
    if (role == Qt::TextAlignmentRole && isNumberColumn(index.column())) {
        return int(numberAlignment);
    }
    // Only the Stock column is coloured: orange when stock is low, green otherwise.
    if (role == Qt::ForegroundRole && index.column() == stock) {
        return lowStock ? namedColor(NamedColor::orange) : namedColor(NamedColor::green);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (Column(index.column())) {
    case material:
        return shownText(row.name);
    case category:
        return rawValue(row.category());
    case color:
        return shownText(textOrDash(row.color));
    case onHand:
        return numberText(row.quantityOnHand);
    case reserved:
        return numberText(row.quantityReserved);
    case available:
        return numberText(row.quantityAvailable());
    case value:
        return currencyString(row.inventoryValue());
    case location:
        return shownText(textOrDash(row.storageLocation));
    case stock:
        return lowStock ? tr("Low Stock") : tr("OK");
    // columns is the count and never a real column, so it falls through to an empty value.
    case columns:
        break;
    }
    return {};
}

} // namespace tallowmere
