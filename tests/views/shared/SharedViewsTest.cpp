#include "views/shared/EmptyStateView.h"
#include "views/shared/Labels.h"
#include "views/shared/MetricCard.h"
#include "views/shared/PageLayout.h"
#include "views/shared/StatusBadge.h"
#include "views/shared/StatusLine.h"
#include "views/shared/Typography.h"

#include "views/BadgeDelegate.h"

#include "platform/QtTestPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tallowmere {
namespace {

TEST(SharedViewsTest, TextsAreShownExactlyAsGivenNeverAsRichText) {
    const QString markup = QStringLiteral("<b>Rose & Co</b>");
    PageHeader header(markup, QStringLiteral("Keep <i>everything</i>"), new QPushButton("Add"));
    InfoRow row(QStringLiteral("Email"), markup);
    EmptyStateView empty(markup, QStringLiteral("<img src=x>"), QStringLiteral("tray"));
    for (const QWidget* widget : std::initializer_list<const QWidget*>{&header, &row, &empty}) {
        for (const QLabel* label : widget->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            }
        }
    }
    EXPECT_EQ(header.title(), markup);
    EXPECT_EQ(row.value(), markup);
    EXPECT_EQ(empty.message(), "<img src=x>");
}

TEST(SharedViewsTest, MetricCardValueShrinksToThreeQuartersThenIsCut) {
    MetricCard card(QStringLiteral("Sales Today"), QStringLiteral("$1,234,567,890.00"),
                    QStringLiteral("chart.bar"), namedColor(NamedColor::teal));
    EXPECT_EQ(card.accessibleName(), "$1,234,567,890.00, Sales Today");
    const FittingLabel* value = card.valueLabel();
    const qreal fullSize = textStyleFont(TextStyle::title2).pointSizeF();

    card.resize(1000, 200);
    card.show();
    EXPECT_DOUBLE_EQ(value->fittedPointSize(), fullSize);

    card.resize(value->sizeHint().width() * 0.9 + 32, 200);
    EXPECT_LT(value->fittedPointSize(), fullSize);
    EXPECT_GT(value->fittedPointSize(), fullSize * 0.75);

    card.resize(80, 200);
    EXPECT_DOUBLE_EQ(value->fittedPointSize(), fullSize * 0.75);
}

TEST(SharedViewsTest, BadgeAndEmptyStateKeepTheirShape) {
    StatusBadge badge(QStringLiteral("Awaiting Customer Approval"), namedColor(NamedColor::orange));
    EXPECT_EQ(badge.accessibleName(), "Awaiting Customer Approval");
    const QFontMetrics metrics(badge.font());
    EXPECT_EQ(badge.sizeHint(), QSize(metrics.horizontalAdvance(badge.text()) + 16, metrics.height() + 8));

    EmptyStateView empty(QStringLiteral("No customers yet"), QString(300, u'w'), QStringLiteral("person.2"));
    EXPECT_GE(empty.minimumHeight(), 220);
    const QLabel* message = nullptr;
    for (const QLabel* label : empty.findChildren<QLabel*>()) {
        if (label->text() == empty.message())
            message = label;
    }
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->maximumWidth(), 420);
    EXPECT_TRUE(message->wordWrap());
    EXPECT_EQ(empty.accessibleName(), "No customers yet, " + QString(300, u'w'));
}

TEST(SharedViewsTest, EmptyStateMessageWrapsInsideTheWidthItIsGiven) {
    const QString message =
        QStringLiteral("Order counts will appear here after orders are added. ").repeated(4);
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* empty = new EmptyStateView(QStringLiteral("No active orders"), message, QStringLiteral("tray"));
    layout->addWidget(empty);
    const QLabel* label = nullptr;
    for (const QLabel* candidate : empty->findChildren<QLabel*>()) {
        if (candidate->text() == message)
            label = candidate;
    }
    ASSERT_NE(label, nullptr);

    // In a narrow panel the message wraps into more lines rather than widening the panel.
    EXPECT_LT(empty->minimumSizeHint().width(), 300);
    host.show();
    for (const int width : {300, 1000}) {
        host.resize(width, 500);
        QCoreApplication::processEvents();
        EXPECT_EQ(label->width(), std::min(420, width - 2 * 28)) << width;
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << width; // every line shows
        EXPECT_NEAR(label->geometry().center().x(), empty->width() / 2, 1) << width;
    }
}

// On the selection colour the faint capsule and its coloured text were all but unreadable.
TEST(SharedViewsTest, ABadgeOnASelectedTableRowKeepsTheGroundItHasOnAnUnselectedOne) {
    QStandardItemModel model(2, 1);
    for (int row = 0; row < 2; ++row) {
        auto* item = new QStandardItem(QStringLiteral("Awaiting Customer Approval"));
        item->setForeground(namedColor(NamedColor::orange));
        model.setItem(row, item);
    }
    QTableView table;
    table.setModel(&model);
    table.setItemDelegateForColumn(0, new BadgeDelegate(&table));
    table.setColumnWidth(0, 300);
    table.resize(400, 200);
    table.show();
    table.selectRow(0);
    const QImage shown = table.viewport()->grab().toImage();
    // Inside the capsule, left of its text.
    auto groundAt = [&](int row) {
        const QRect cell = table.visualRect(model.index(row, 0));
        return shown.pixelColor(cell.left() + 6 + 4, cell.center().y());
    };
    EXPECT_EQ(groundAt(0), groundAt(1));
}

} // namespace
} // namespace tallowmere
