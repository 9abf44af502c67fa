/*
 * Builds the customer detail pane once, then refills it for whichever customer is shown. The
 * constructor stacks an empty-state view over the pane made by customerPane, whose helpers create
 * every widget and keep the ones that change in members. showCustomer then sets only texts, values
 * and visibility on those members, so the helpers must run first. The order history is a QListView
 * sized to exactly its rows by fitHistoryToRows, and eventFilter keeps that fit when the width
 * changes, passes wheel turns to the pane's own scroll bar and turns Space into a duplicate
 * request. Edit, Delete and Duplicate only emit signals with the shown customer or the chosen
 * order.
 */
#include "views/customers/CustomerDetailView.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "viewmodels/customers/CustomersScreenModel.h"
#include "views/Symbols.h"
#include "views/customers/OrderHistoryListModel.h"
#include "views/shared/EmptyStateView.h"
#include "views/shared/FittingGrid.h"
#include "views/shared/Labels.h"
#include "views/shared/PageLayout.h"
#include "views/shared/ShownText.h"
#include "views/shared/Typography.h"
#include "views/shared/WrappedLabel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Empty text becomes a lone dash, so an unset fact still shows a value; any other text passes
// through unchanged.
QString orPlaceholder(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QPushButton* symbolButton(const QString& text, const QString& symbol) {
    auto* button = new QPushButton(Symbols::icon(symbol), text);
    // Off, so the button never becomes a dialog's default button that Enter presses.
    button->setAutoDefault(false);
    return button;
}

QLabel* secondaryLabel(const QString& text, TextStyle style = TextStyle::body) {
    QLabel* label = plainLabel(text, style);
    applySecondaryStyle(label);
    return label;
}

// An address, or a secondary "-" when there is none.
void showAddress(QLabel* label, const QString& address) {
    label->setText(orPlaceholder(shownText(address)));
    if (address.isEmpty()) {
        applySecondaryStyle(label);
    } else {
        // The labels are reused for every customer, so a default palette undoes the secondary
        // style left by an earlier customer who had no address here.
        label->setPalette(QPalette());
    }
}

QWidget* addressBlock(const QString& title, QLabel* value) {
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(plainLabel(title, TextStyle::headline));
    layout->addWidget(value);
    return block;
}

// A part of the pane under a divider, shown only for a customer who has it.
QWidget* dividedSection(QLayout* content) {
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(18);
    layout->addWidget(divider());
    layout->addLayout(content);
    return section;
}

} // namespace

// Long texts wrap or are cut off, the facts and the buttons go under each other where the pane is narrow,
// so the pane never scrolls sideways and needs little width.
CustomerDetailView::CustomerDetailView(QWidget* parent) : ColumnScroll(nullptr, 0, parent) {
    // The empty state and the pane share one column, and showCustomer keeps exactly one of them
    // visible.
    m_empty = new EmptyStateView(tr("Select a customer"),
                                 tr("Choose a customer to view details and order history."),
                                 QStringLiteral("person.crop.circle"));
    m_pane = customerPane();
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_empty);
    layout->addWidget(m_pane);
    setWidget(content);
    // Starts in the empty state; m_customer is still null here, so the scroll position is not
    // touched.
    showCustomer(nullptr);
}

void CustomerDetailView::showCustomer(Customer* customer) {
    // Only a different customer scrolls back to the top; showing the same customer again keeps the
    // reader's place.
    if (customer != m_customer) {
        verticalScrollBar()->setValue(0);
    }
    m_customer = customer;
    m_empty->setVisible(!customer);
    m_pane->setVisible(customer);
    if (!customer) {
        // Drops the previous customer's orders while the pane is hidden; the old texts stay until
        // the next customer overwrites them.
        m_orders->setRecords({});
        return;
    }
    m_name->setText(shownText(customer->name));
    // No placeholder here: an empty business name hides its label instead of showing a dash.
    m_businessName->setText(customer->businessName);
    m_businessName->setVisible(!customer->businessName.isEmpty());
    m_email->setValue(orPlaceholder(customer->email));
    m_phone->setValue(orPlaceholder(customer->phoneNumber));
    m_contact->setValue(rawValue(customer->preferredContactMethod()));
    m_type->setValue(rawValue(customer->customerType()));
    m_sales->setValue(currencyString(customer->totalLifetimePurchases()));
    m_completed->setValue(plainNumberText(customer->completedOrderCount()));
    // The section appears when either address is set; the missing one then shows a secondary dash.
    m_addresses->setVisible(!customer->billingAddress.isEmpty() || !customer->shippingAddress.isEmpty());
    showAddress(m_billing, customer->billingAddress);
    showAddress(m_shipping, customer->shippingAddress);
    m_notes->setVisible(!customer->notes.isEmpty());
    m_notesText->setText(shownText(customer->notes));
    showOrders(*customer);
}

QWidget* CustomerDetailView::customerPane() {
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(18);
    layout->addWidget(header());
    layout->addLayout(facts());
    layout->addWidget(addressSection());
    layout->addWidget(notesSection());
    layout->addWidget(divider());
    layout->addWidget(historySection());
    // Keeps the sections packed at the top when the scroll area is taller than the pane.
    layout->addStretch();
    return pane;
}

// The name block with Edit and Delete beside it, level with its top, or under it where the pane is narrow.
QWidget* CustomerDetailView::header() {
    auto* nameBlock = new QVBoxLayout;
    nameBlock->setSpacing(6);
    QFont titleFont = textStyleFont(TextStyle::title2);
    titleFont.setBold(true);
    m_name = new WrappedLabel(TextStyle::title2);
    m_name->setFont(titleFont);
    nameBlock->addWidget(m_name);
    m_businessName = new ElidedLabel({}, TextStyle::body);
    applySecondaryStyle(m_businessName);
    nameBlock->addWidget(m_businessName);
    QPushButton* edit = symbolButton(tr("Edit"), QStringLiteral("pencil"));
    QPushButton* remove = symbolButton(tr("Delete"), QStringLiteral("trash"));
    // The lambdas read m_customer when clicked, so they emit whoever is shown at that moment; the
    // buttons sit in the pane, which is visible only while a customer is shown.
    connect(edit, &QPushButton::clicked, this, [this] { emit editRequested(m_customer); });
    connect(remove, &QPushButton::clicked, this, [this] { emit deleteRequested(m_customer); });
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit);
    row->addWidget(remove);
    return titleRow(m_name, nameBlock, buttons);
}

QLayout* CustomerDetailView::facts() {
    // The six facts below are added in list order and share the available width.
    auto* facts = new FittingGridLayout(2, FittingGridLayout::Columns::shareWidth, 18, 12);
    m_email = new InfoRow(tr("Email"), {});
    m_phone = new InfoRow(tr("Phone"), {});
    m_contact = new InfoRow(tr("Preferred Contact"), {});
    m_type = new InfoRow(tr("Customer Type"), {});
    m_sales = new InfoRow(tr("Lifetime Sales"), {});
    m_completed = new InfoRow(tr("Completed Orders"), {});
    for (InfoRow* fact : {m_email, m_phone, m_contact, m_type, m_sales, m_completed})
        facts->addWidget(fact);
    return facts;
}

QWidget* CustomerDetailView::addressSection() {
    m_billing = new WrappedLabel(TextStyle::body);
    m_shipping = new WrappedLabel(TextStyle::body);
    auto* blocks = new QHBoxLayout;
    blocks->setSpacing(24);
    // Equal stretch gives each address half the row, and top alignment keeps a short address level
    // with a longer one.
    blocks->addWidget(addressBlock(tr("Billing Address"), m_billing), 1, Qt::AlignTop);
    blocks->addWidget(addressBlock(tr("Shipping Address"), m_shipping), 1, Qt::AlignTop);
    // The member holds the whole section with its divider, so hiding it for a customer without
    // addresses hides the divider too.
    m_addresses = dividedSection(blocks);
    return m_addresses;
}

QWidget* CustomerDetailView::notesSection() {
    m_notesText = new WrappedLabel(TextStyle::body);
    auto* notes = new QVBoxLayout;
    notes->setSpacing(8);
    notes->addWidget(plainLabel(tr("Notes"), TextStyle::headline));
    notes->addWidget(m_notesText);
    m_notes = dividedSection(notes);
    return m_notes;
}

// The orders are rows of a list drawn by a delegate, so showing a customer costs the same however many
// orders the customer has. The list is as tall as its rows: the pane scrolls, not the list.
QWidget* CustomerDetailView::historySection() {
    m_orders = new OrderHistoryListModel(this);
    m_history = new QListView;
    m_rowDelegate = new OrderHistoryRowDelegate(m_history);
    m_history->setModel(m_orders);
    m_history->setItemDelegate(m_rowDelegate);
    // One row height for all rows lets the list skip measuring each row.
    m_history->setUniformItemSizes(true);
    m_history->setSelectionMode(QAbstractItemView::NoSelection);
    m_history->setFrameShape(QFrame::NoFrame);
    m_history->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No scroll bars: the list is always exactly as tall as its rows, so it has nothing to scroll.
    m_history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A transparent viewport lets the pane's background show through the rows.
    m_history->viewport()->setAutoFillBackground(false);
    m_history->setAccessibleName(tr("Order History"));
    // The list is never narrower than the delegate's narrowest row layout.
    m_history->setMinimumWidth(m_rowDelegate->leastRowWidth());
    // Two filters are needed: key presses reach the list itself, while wheel and resize events
    // reach its viewport.
    m_history->installEventFilter(this);
    m_history->viewport()->installEventFilter(this);
    connect(m_rowDelegate, &OrderHistoryRowDelegate::duplicateRequested, this,
            [this](const QModelIndex& index) { duplicateOrderAt(index.row()); });
    // Keeps the row the keyboard moves to in view.
    connect(m_history->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // The row's centre is mapped from the viewport into the content widget, and a
                // vertical margin of half the row height brings the whole row into view; for
                // example, a 40-pixel row gets 20 pixels above and below its centre.
                const QRect row = m_history->visualRect(current);
                const QPoint centre = m_history->viewport()->mapTo(widget(), row.center());
                ensureVisible(centre.x(), centre.y(), 0, row.height() / 2);
            });
    // Shown in place of the list when the customer has no orders.
    m_noOrders = secondaryLabel(tr("No orders for this customer yet."));

    auto* history = new QWidget;
    auto* layout = new QVBoxLayout(history);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(plainLabel(tr("Order History"), TextStyle::headline));
    layout->addWidget(m_history);
    layout->addWidget(m_noOrders);
    return history;
}

void CustomerDetailView::showOrders(const Customer& customer) {
    m_orders->setRecords(orderHistory(customer));
    // The height is fitted before visibility is set, so the list appears at its final size.
    fitHistoryToRows();
    const int rows = m_orders->rowCount();
    m_history->setVisible(rows > 0);
    m_noOrders->setVisible(rows == 0);
}

// The history is as tall as its rows, whose height follows the width.
void CustomerDetailView::fitHistoryToRows() {
    m_history->doItemsLayout(); // now, so showing a customer repaints the pane once
    // For example, 5 orders with a row height of 44 at the current viewport width give a fixed
    // height of 220; no orders give 0, and showOrders then hides the list.
    m_history->setFixedHeight(m_orders->rowCount() *
                              m_rowDelegate->rowHeight(m_history->viewport()->width()));
}

void CustomerDetailView::duplicateOrderAt(int row) {
    // A row with no record emits nothing.
    if (CustomerOrder* order = m_orders->recordAt(row)) {
        emit duplicateRequested(order);
    }
}

// Space on the history's current row presses that row's Duplicate button, the wheel over the history
// scrolls the pane, as it does anywhere else in it, and a history made narrower or wider fits its rows
// again.
bool CustomerDetailView::eventFilter(QObject* watched, QEvent* event) {
    // The height check ends the loop: setFixedHeight resizes the viewport again, and that second
    // Resize finds the height already right.
    if (watched == m_history->viewport() && event->type() == QEvent::Resize &&
        m_history->height() !=
            m_orders->rowCount() * m_rowDelegate->rowHeight(m_history->viewport()->width()))
        fitHistoryToRows();
    if (watched == m_history->viewport() && event->type() == QEvent::Wheel) {
        // The wheel goes to the pane's scroll bar and is swallowed, so the list, which cannot
        // scroll, never absorbs it.
        QCoreApplication::sendEvent(verticalScrollBar(), event);
        return true;
    }
    if (watched == m_history && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier &&
            m_history->currentIndex().isValid()) {
            // Auto-repeats are swallowed without acting, so holding Space duplicates the order
            // only once.
            if (!key->isAutoRepeat()) {
                duplicateOrderAt(m_history->currentIndex().row());
            }
            // Returning true, even for a repeat, keeps the list from also handling Space.
            return true;
        }
    }
    // Every other event takes the base class's path.
    return ColumnScroll::eventFilter(watched, event);
}

} // namespace tallowmere
