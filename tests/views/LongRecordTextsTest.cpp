// A record's free text shown outside its editor: a text far longer than any real one is shown cut with
// "…" at every place, the place keeps its width, and a real text is shown whole, as before.
#include "models/TallowmereSchema.h"
#include "views/Reachable.h"
#include "views/TestScreenEnvironment.h"
#include "views/customers/CustomerDetailView.h"
#include "views/customers/CustomersView.h"
#include "views/inventory/InventoryView.h"
#include "views/orders/OrdersView.h"
#include "views/products/ProductsView.h"
#include "views/proofs/OrderLineListModel.h"
#include "views/proofs/ProofsProductionView.h"
#include "views/shared/Labels.h"
#include "views/suppliers/SuppliersView.h"
#include "views/templates/TemplatesView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tallowmere {
namespace {

using testing::squeezedInto;

const QDateTime moment = QDateTime(QDate(2025, 3, 7), QTime(9, 0), QTimeZone::utc());

// Far longer than any real text, in one line, with a flag where it is cut.
QString longText() {
    QString text = QStringLiteral("Porch sign in matte vinyl ").repeated(160);
    text.insert(3998, QString::fromUcs4(U"\U0001F1E8\U0001F1E6"));
    return text;
}

// As it is shown: 4,000 characters at most, the ellipsis included, and the flag that does not fit whole
// left out.
QString longTextShown() {
    return longText().left(3998) + QChar(0x2026);
}

Customer* addCustomer(ModelContext& context, const QString& text) {
    return context.insert(Customer(QUuid::createUuid(), text, text, text, text, text, text,
                                   PreferredContactMethod::email, CustomerType::individual, text, moment));
}

Product* addProduct(ModelContext& context, const QString& text) {
    return context.insert(Product(QUuid::createUuid(), text, ProductCategory::tumblers, text, std::nullopt,
                                  Decimal(5), Decimal(30), Decimal(2), Decimal(1), Decimal(1), Decimal(45),
                                  Decimal(30), Decimal(40), text, text, 4, 2, true, moment));
}

InventoryMaterial* addMaterial(ModelContext& context, const QString& text) {
    return context.insert(InventoryMaterial(QUuid::createUuid(), text, InventoryCategory::adhesiveVinyl, text,
                                            text, text, text, UnitOfMeasure::sheet, Decimal(10), Decimal(2),
                                            Decimal(1), Decimal(10), Decimal(10), text, moment, text));
}

// An order in production whose texts are the first of `texts`, with one line of a product for each text.
void addOrder(ModelContext& context, const QStringList& texts) {
    std::vector<OrderLineItem*> lines;
    for (const QString& text : texts)
        lines.push_back(context.insert(OrderLineItem(QUuid::createUuid(), addProduct(context, text), text, 2,
                                                     text, text, Decimal(45), Decimal(8))));
    const QString& text = texts.front();
    context.insert(CustomerOrder(QUuid::createUuid(), text, addCustomer(context, text), moment,
                                 moment.addDays(7), FulfillmentMethod::pickup, OrderStatus::inProduction,
                                 PaymentStatus::unpaid, Decimal(0), text, text,
                                 ProofApprovalStatus::sentToCustomer, text, Decimal(0), Decimal(0),
                                 Decimal(90), Decimal(16), Decimal(74), std::move(lines), {}));
}

DesignTemplate* addTemplate(ModelContext& context, const QString& text) {
    return context.insert(DesignTemplate(QUuid::createUuid(), text, TemplateCategory::weddingWelcomeSigns,
                                         {text}, false, false, Decimal(12), Decimal(8),
                                         MeasurementUnit::inches, {}, moment, moment));
}

QStringList labelTexts(QWidget* pane, const QString& text) {
    QStringList texts;
    for (QLabel* label : pane->findChildren<QLabel*>())
        if (label->isVisibleTo(pane) && !label->text().isEmpty() && text.startsWith(label->text().left(20)))
            texts << label->text();
    for (ElidedLabel* label : pane->findChildren<ElidedLabel*>())
        if (label->isVisibleTo(pane) && text.startsWith(label->text().left(20)))
            texts << label->text();
    return texts;
}

// The texts of `column` of the shown list named `name`, in `role`, that begin as `text` does after
// `lead`, without it.
QStringList itemTexts(QWidget* screen, const char* name, int column, int role, const QString& text,
                      const QString& lead = {}) {
    QStringList texts;
    auto* view = screen->findChild<QAbstractItemView*>(QString::fromUtf8(name));
    for (int row = 0; view && row < view->model()->rowCount(); ++row) {
        const QString shown = view->model()->index(row, column).data(role).toString();
        if (shown.startsWith(lead) && text.startsWith(shown.mid(lead.size(), 20)))
            texts << shown.mid(lead.size());
    }
    return texts;
}

// Adds records whose every free text is one of the texts.
using Records = std::function<void(ModelContext&, const QStringList&)>;

template <typename Record> Records each(Record* (*add)(ModelContext&, const QString&)) {
    return [add](ModelContext& context, const QStringList& texts) {
        for (const QString& text : texts)
            add(context, text);
    };
}

struct Place {
    const char* name;
    Records add;
    std::function<QWidget*(ScreenEnvironment&)> open;
    // The texts the place shows of the records whose every free text is `text`.
    std::function<QStringList(QWidget*, const QString&)> shown;
    int count;
};

// Shows the records of `texts` at `place`, in a window of 1024 by 700 points, and checks that each text
// is shown `count` times, cut when it is far longer than a real one and whole when not.
void expectShown(const Place& place, const QStringList& texts) {
    TestScreenEnvironment env;
    place.add(env.context(), texts);
    const auto window = squeezedInto(place.open(env.environment()), QSize(1024, 700));
    QApplication::processEvents();
    for (const QString& text : texts) {
        SCOPED_TRACE(text.size() > 100 ? "a long text" : "a real text");
        const QStringList shown = place.shown(window->findChild<QWidget*>(), text);
        EXPECT_EQ(shown.size(), place.count) << shown.join(u'|').left(300).toStdString();
        for (const QString& each : shown)
            EXPECT_EQ(each, text.size() > 100 ? longTextShown() : text) << each.left(100).toStdString();
    }
}

const QString realText = QStringLiteral("Porch sign, white");

// A detail pane shows one record at a time.
const Place detailPanes[] = {
    {"customer detail: name, business name, email, phone, addresses and notes", each(addCustomer),
     [](ScreenEnvironment& environment) { return new CustomersView(environment); },
     [](QWidget* screen, const QString& text) {
         return labelTexts(screen->findChild<CustomerDetailView*>(), text);
     },
     7},
    {"product detail: name, description, supplier and item number", each(addProduct),
     [](ScreenEnvironment& environment) { return new ProductsView(environment); },
     [](QWidget* screen, const QString& text) {
         return labelTexts(screen->findChild<QWidget*>(QStringLiteral("productDetail")), text);
     },
     4},
};

const Place listsAndTables[] = {
    {"material table and reorder watchlist: name, colour, location and supplier", each(addMaterial),
     [](ScreenEnvironment& environment) { return new InventoryView(environment); },
     [](QWidget* screen, const QString& text) {
         QStringList texts =
             labelTexts(screen->findChild<QWidget*>(QStringLiteral("reorderWatchlist")), text);
         for (int column : {0, 2, 7})
             texts << itemTexts(screen, "materialTable", column, Qt::DisplayRole, text);
         return texts;
     },
     5},
    {"order table: number, customer and products",
     [](ModelContext& context, const QStringList& texts) {
         for (const QString& text : texts)
             addOrder(context, {text});
     },
     [](ScreenEnvironment& environment) { return new OrdersView(environment); },
     [](QWidget* screen, const QString& text) {
         QStringList texts;
         for (int column : {0, 1, 2})
             texts << itemTexts(screen, "orderTable", column, Qt::DisplayRole, text);
         return texts;
     },
     3},
    {"production panel: a line's product, personalization and material notes", addOrder,
     [](ScreenEnvironment& environment) { return new ProofsProductionView(environment); },
     [](QWidget* screen, const QString& text) {
         return itemTexts(screen, "orderLines", 0, Qt::DisplayRole, text, QStringLiteral("2x ")) +
                itemTexts(screen, "orderLines", 0, OrderLineListModel::personalizationRole, text) +
                itemTexts(screen, "orderLines", 0, OrderLineListModel::materialNotesRole, text);
     },
     3},
    {"template table: name and tags", each(addTemplate),
     [](ScreenEnvironment& environment) { return new TemplatesView(environment); },
     [](QWidget* screen, const QString& text) {
         QStringList texts;
         for (int column : {0, 4})
             texts << itemTexts(screen, "templateTable", column, Qt::DisplayRole, text);
         return texts;
     },
     2},
    {"supplier list and its tooltips", each(addMaterial),
     [](ScreenEnvironment& environment) { return new SuppliersView(environment); },
     [](QWidget* screen, const QString& text) {
         return itemTexts(screen, "supplierList", 0, Qt::DisplayRole, text) +
                itemTexts(screen, "supplierList", 0, Qt::ToolTipRole, text);
     },
     2},
};

TEST(LongRecordTextsTest, DetailPanesShowALongTextCutAndARealOneWhole) {
    for (const Place& place : detailPanes) {
        SCOPED_TRACE(place.name);
        for (const QString& text : {longText(), realText})
            expectShown(place, {text});
    }
}

TEST(LongRecordTextsTest, ListsAndTablesShowALongTextCutAndARealOneWhole) {
    for (const Place& place : listsAndTables) {
        SCOPED_TRACE(place.name);
        expectShown(place, {longText(), realText});
    }
}

// The scroll area whose page holds `widget`.
QScrollArea* pageOf(QWidget* widget) {
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(ancestor))
            return area;
    return nullptr;
}

// A long text wraps within its pane, over many lines: the pane does not widen, and its actions and
// figures stay in view beside it.
TEST(LongRecordTextsTest, ALongTextWrapsWithinItsPaneAndKeepsItsFiguresInView) {
    const struct {
        const char* name;
        Records add;
        std::function<QWidget*(ScreenEnvironment&)> open;
    } panes[] = {
        {"customer detail", each(addCustomer),
         [](ScreenEnvironment& environment) { return new CustomersView(environment); }},
        {"product detail", each(addProduct),
         [](ScreenEnvironment& environment) { return new ProductsView(environment); }},
    };
    for (const auto& pane : panes) {
        SCOPED_TRACE(pane.name);
        TestScreenEnvironment env;
        pane.add(env.context(), {longText()});
        const auto window = squeezedInto(pane.open(env.environment()), QSize(1024, 700));
        QApplication::processEvents();
        QWidget* viewport = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || !label->text().startsWith(QStringLiteral("Porch sign")))
                continue;
            QScrollArea* page = pageOf(label);
            ASSERT_NE(page, nullptr);
            viewport = page->viewport();
            EXPECT_LE(label->mapTo(viewport, QPoint(label->width(), 0)).x(), viewport->width());
            EXPECT_GT(label->height(), 5 * label->fontMetrics().lineSpacing());
        }
        ASSERT_NE(viewport, nullptr);
        std::vector<QWidget*> inView;
        for (QAbstractButton* button : viewport->findChildren<QAbstractButton*>())
            inView.push_back(button);
        for (InfoRow* row : viewport->findChildren<InfoRow*>())
            inView.push_back(row);
        for (QWidget* widget : inView) {
            if (widget->isVisible()) {
                EXPECT_LE(widget->mapTo(viewport, QPoint(widget->width(), 0)).x(), viewport->width())
                    << widget->metaObject()->className();
            }
        }
    }
}

// A label too long for its row is cut, and the figure beside it stays whole; a short label stays whole
// beside a long value.
TEST(LongRecordTextsTest, AnInfoRowKeepsTheShorterTextWhole) {
    const QString figure = QStringLiteral("$1,234.56");
    const QString caption = QStringLiteral("Email");
    const struct {
        QString label;
        QString value;
        QString whole;
    } rows[] = {
        {longText(), figure, figure},
        {caption, longText(), caption},
    };
    for (const auto& row : rows) {
        InfoRow info(row.label, row.value);
        info.resize(320, info.sizeHint().height());
        info.show();
        QApplication::processEvents();
        EXPECT_LE(info.minimumSizeHint().width(), 320);
        for (ElidedLabel* text : info.findChildren<ElidedLabel*>()) {
            EXPECT_LE(text->geometry().right(), info.width());
            if (text->text() == row.whole) {
                EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(row.whole))
                    << row.whole.toStdString();
            }
        }
    }
}

} // namespace
} // namespace tallowmere
