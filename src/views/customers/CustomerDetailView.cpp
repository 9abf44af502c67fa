#include "views/customers/CustomerDetailView.h"

#include "core/Enumeration.h"
#include "core/MoneyText.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "views/SharedViews.h"
#include "views/Symbols.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {

namespace {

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
    button->setAutoDefault(false);
    return button;
}

QLabel* secondaryLabel(const QString& text, TextStyle style = TextStyle::body) {
    QLabel* label = plainLabel(text, style);
    applySecondaryStyle(label);
    return label;
}

// A text that wraps at word breaks and may be narrowed further (cutting off a word too long for the
// pane) rather than widen the pane past the actions.
QLabel* wrappingLabel(QLabel* label) {
    label->setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    return label;
}

ElidedLabel* secondaryLine(const QString& text) {
    auto* line = new ElidedLabel(text, TextStyle::body);
    applySecondaryStyle(line);
    return line;
}

QWidget* addressBlock(const QString& title, const QString& value) {
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(plainLabel(title, TextStyle::headline));
    QLabel* text = wrappingLabel(value.isEmpty() ? secondaryLabel(QStringLiteral("-"))
                                                 : plainLabel(value, TextStyle::body));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text);
    return block;
}

// The tinted, rounded panel behind an order of the history. Painted rather than styled by a style
// sheet: a sheet per row makes showing a customer with many orders slow.
class OrderRowPanel : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor tint(128, 128, 128);
        tint.setAlphaF(0.12f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

} // namespace

CustomerDetailView::CustomerDetailView(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Long texts wrap or are cut off, so the pane never scrolls sideways and its actions stay in view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    showCustomer(nullptr);
}

void CustomerDetailView::showCustomer(Customer* customer) {
    if (!customer) {
        replaceContent(new EmptyStateView(tr("Select a customer"),
                                          tr("Choose a customer to view details and order history."),
                                          QStringLiteral("person.crop.circle")));
        return;
    }
    replaceContent(customerPane(customer));
}

// Replaced later rather than at once: the old content may hold the button whose click led here.
void CustomerDetailView::replaceContent(QWidget* content) {
    if (QWidget* old = takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    setWidget(content);
}

QWidget* CustomerDetailView::customerPane(Customer* customer) {
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(18);

    auto* header = new QHBoxLayout;
    auto* nameBlock = new QVBoxLayout;
    nameBlock->setSpacing(6);
    QFont titleFont = textStyleFont(TextStyle::title2);
    titleFont.setBold(true);
    QLabel* name = plainLabel(customer->name, TextStyle::title2);
    name->setFont(titleFont);
    nameBlock->addWidget(wrappingLabel(name));
    if (!customer->businessName.isEmpty()) {
        nameBlock->addWidget(secondaryLine(customer->businessName));
    }
    header->addLayout(nameBlock, 1);
    QPushButton* edit = symbolButton(tr("Edit"), QStringLiteral("pencil"));
    QPushButton* remove = symbolButton(tr("Delete"), QStringLiteral("trash"));
    connect(edit, &QPushButton::clicked, this, [this, customer] { emit editRequested(customer); });
    connect(remove, &QPushButton::clicked, this, [this, customer] { emit deleteRequested(customer); });
    header->addWidget(edit, 0, Qt::AlignTop);
    header->addWidget(remove, 0, Qt::AlignTop);
    layout->addLayout(header);

    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(18);
    facts->setVerticalSpacing(12);
    facts->addWidget(new InfoRow(tr("Email"), orPlaceholder(customer->email)), 0, 0);
    facts->addWidget(new InfoRow(tr("Phone"), orPlaceholder(customer->phoneNumber)), 0, 1);
    facts->addWidget(new InfoRow(tr("Preferred Contact"), rawValue(customer->preferredContactMethod())), 1,
                     0);
    facts->addWidget(new InfoRow(tr("Customer Type"), rawValue(customer->customerType())), 1, 1);
    facts->addWidget(new InfoRow(tr("Lifetime Sales"), currencyString(customer->totalLifetimePurchases())), 2,
                     0);
    facts->addWidget(new InfoRow(tr("Completed Orders"), QString::number(customer->completedOrderCount())), 2,
                     1);
    layout->addLayout(facts);

    if (!customer->billingAddress.isEmpty() || !customer->shippingAddress.isEmpty()) {
        layout->addWidget(divider());
        auto* addresses = new QHBoxLayout;
        addresses->setSpacing(24);
        addresses->addWidget(addressBlock(tr("Billing Address"), customer->billingAddress), 1, Qt::AlignTop);
        addresses->addWidget(addressBlock(tr("Shipping Address"), customer->shippingAddress), 1,
                             Qt::AlignTop);
        layout->addLayout(addresses);
    }

    if (!customer->notes.isEmpty()) {
        layout->addWidget(divider());
        auto* notes = new QVBoxLayout;
        notes->setSpacing(8);
        notes->addWidget(plainLabel(tr("Notes"), TextStyle::headline));
        QLabel* text = wrappingLabel(plainLabel(customer->notes, TextStyle::body));
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        notes->addWidget(text);
        layout->addLayout(notes);
    }

    layout->addWidget(divider());
    layout->addWidget(orderHistory(*customer));
    layout->addStretch();
    return pane;
}

// The customer's orders, newest first; orders of the same date keep the order in which they were added.
QWidget* CustomerDetailView::orderHistory(const Customer& customer) {
    auto* history = new QWidget;
    auto* layout = new QVBoxLayout(history);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(plainLabel(tr("Order History"), TextStyle::headline));
    std::vector<CustomerOrder*> orders = customer.orders;
    std::stable_sort(orders.begin(), orders.end(), [](const CustomerOrder* a, const CustomerOrder* b) {
        return a->orderDate > b->orderDate;
    });
    for (CustomerOrder* order : orders) {
        layout->addWidget(orderRow(order));
    }
    if (orders.empty()) {
        layout->addWidget(secondaryLabel(tr("No orders for this customer yet.")));
    }
    return history;
}

QWidget* CustomerDetailView::orderRow(CustomerOrder* order) {
    auto* row = new OrderRowPanel;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 10, 10, 10);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    text->addWidget(plainLabel(order->orderNumber, TextStyle::headline));
    text->addWidget(secondaryLine(order->productSummary()));
    layout->addLayout(text, 1);

    layout->addWidget(new StatusBadge(rawValue(order->status()), namedColor(NamedColor::blue)));
    QLabel* total = plainLabel(currencyString(order->totalSale), TextStyle::body);
    total->setFixedWidth(100);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(total);

    QPushButton* repeat = symbolButton(tr("Duplicate"), QStringLiteral("doc.on.doc"));
    repeat->setToolTip(tr("Create a new order using the same products and pricing."));
    connect(repeat, &QPushButton::clicked, this, [this, order] { emit duplicateRequested(order); });
    layout->addWidget(repeat);
    return row;
}

} // namespace tallowmere
