/*
 * Shows each supplier as a card built from the inventory materials. refresh fetches every material
 * ordered by supplier and hands them to the screen model. It then copies the model's supplier rows
 * into the list model, sets the badge from the model's text, and shows either the empty state or
 * the list, never both. The constructor runs refresh once, and ScreenRefresh runs it again when
 * materials change.
 */
#include "views/suppliers/SuppliersView.h"

#include "models/InventoryMaterial.h"
#include "views/ScreenRefresh.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/Typography.h"
#include "views/suppliers/SupplierListModel.h"

#include <QListView>
#include <QVBoxLayout>

namespace tallowmere {

SuppliersView::SuppliersView(ScreenEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_context(environment.modelContext) {
    m_badge = new StatusBadge(QString(), namedColor(NamedColor::blue));
    m_empty = new EmptyStateView(
        tr("No suppliers yet"),
        tr("Add supplier names to inventory materials to build this commercial supplier view."),
        QStringLiteral("shippingbox.and.arrow.backward"));

    m_rows = new SupplierListModel(this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("supplierList"));
    m_list->setModel(m_rows);
    m_list->setItemDelegate(new SupplierCardDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setSpacing(5); // around each card, so 10 between two
    // This holds because the card delegate's size hint ignores the index, so the view can size
    // every card from one.
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // With the bar always shown, the viewport's width, and so the card width, does not change when
    // the list grows past its height.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMinimumHeight(220);

    QVBoxLayout* page = scrollingPageLayout(this);
    page->addWidget(new PageHeader(
        tr("Suppliers"), tr("Review supplier exposure from inventory records and prepare reorder follow-up."),
        m_badge));
    // Both widgets take the spare height; refresh hides whichever one does not apply.
    page->addWidget(m_empty, 1);
    page->addWidget(m_list, 1);

    ScreenRefresh::watch<InventoryMaterial>(this, m_context, [this] { refresh(); });
    refresh();
}

void SuppliersView::refresh() {
    m_model.setInventory(m_context.fetch<InventoryMaterial>(
        [](const InventoryMaterial* a, const InventoryMaterial* b) { return a->supplier < b->supplier; }));
    const std::vector<SupplierRow>& rows = m_model.supplierRows();
    m_badge->setBadge(m_model.badgeText(), namedColor(NamedColor::blue));
    // setRows takes its rows by value, so this copies them out of the screen model.
    m_rows->setRows(rows);
    m_empty->setVisible(rows.empty());
    m_list->setVisible(!rows.empty());
}

} // namespace tallowmere
