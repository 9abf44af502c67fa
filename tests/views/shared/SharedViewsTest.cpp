/*
 * Checks the shared widgets that screens are built from: page headers, info rows, empty states,
 * metric cards, status badges, the status line and the table badge delegate. Tests build each
 * widget alone or in a plain host layout, resize it, and let the event loop lay it out. They then
 * inspect label text formats, size hints, fitted font sizes, geometry, or grabbed pixels. The
 * pixel tests read grabbed images through inkIn, which counts the pixels in one column that differ
 * clearly from the top-left background pixel.
 */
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
#include <cstdlib>
#include <vector>

namespace tallowmere {
namespace {

TEST(SharedViewsTest, TextsAreShownExactlyAsGivenNeverAsRichText) {
    const QString markup = QStringLiteral("<b>Rose & Co</b>");
    PageHeader header(markup, QStringLiteral("Keep <i>everything</i>"), new QPushButton("Add"));
    InfoRow row(QStringLiteral("Email"), markup);
    EmptyStateView empty(markup, QStringLiteral("<img src=x>"), QStringLiteral("tray"));
    // Every non-empty label must use plain text, so the markup is drawn literally, and the getters
    // return the strings unchanged.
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
    // The accessible name reads the value first, then the title, joined by a comma.
    EXPECT_EQ(card.accessibleName(), "$1,234,567,890.00, Sales Today");
    const FittingLabel* value = card.valueLabel();
    // The full size is that of the title2 text style; fitting may shrink it to three quarters of
    // that.
    const qreal fullSize = textStyleFont(TextStyle::title2).pointSizeF();

    card.resize(1000, 200);
    card.show();
    EXPECT_DOUBLE_EQ(value->fittedPointSize(), fullSize);

    // Nine tenths of the label's preferred width plus 32 pixels leaves the value slightly short of
    // room, so it shrinks partway but stays above the floor.
    card.resize(value->sizeHint().width() * 0.9 + 32, 200);
    EXPECT_LT(value->fittedPointSize(), fullSize);
    EXPECT_GT(value->fittedPointSize(), fullSize * 0.75);

    card.resize(80, 200);
    // At 80 pixels nothing fits, so the size stops at exactly 0.75 of full and the text is cut
    // instead.
    EXPECT_DOUBLE_EQ(value->fittedPointSize(), fullSize * 0.75);
}

TEST(SharedViewsTest, BadgeAndEmptyStateKeepTheirShape) {
    StatusBadge badge(QStringLiteral("Awaiting Customer Approval"), namedColor(NamedColor::orange));
    EXPECT_EQ(badge.accessibleName(), "Awaiting Customer Approval");
    const QFontMetrics metrics(badge.font());
    // The badge is its text's advance plus 16 pixels wide and its line height plus 8 pixels tall.
    EXPECT_EQ(badge.sizeHint(), QSize(metrics.horizontalAdvance(badge.text()) + 16, metrics.height() + 8));

    // A 300-character message checks the wrap width cap of 420 pixels and that the accessible name
    // joins title and message with a comma and a space.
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
        // The label takes the width less 28 pixels on each side, capped at 420: 244 at 300 wide,
        // 420 at 1000 wide.
        EXPECT_EQ(label->width(), std::min(420, width - 2 * 28)) << width;
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << width; // every line shows
        // At either width the message stays centred to within one pixel.
        EXPECT_NEAR(label->geometry().center().x(), empty->width() / 2, 1) << width;
    }
}

// A header too narrow for its controls beside the title puts them under the title, on the leading side,
// instead of pushing them past the trailing edge; the header's least width is that of its wider part, not
// of both together. Right to left, the sides are mirrored.
TEST(SharedViewsTest, PageHeaderPutsItsControlsUnderTheTitleWhenNarrow) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget host;
        host.setLayoutDirection(direction);
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* controls = new QPushButton(QStringLiteral("Add a Customer Record"));
        auto* header = new PageHeader(
            QStringLiteral("Customers"),
            QStringLiteral("Keep contact details, notes, and order history in one place, for every "
                           "customer the shop serves."),
            controls);
        layout->addWidget(header);
        layout->addStretch(1);
        const QList<QLabel*> labels = header->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 2);
        const QLabel* title = labels[0];
        const QLabel* subtitle = labels[1];
        // The width needed with title and controls side by side; the header's minimum must be
        // below it.
        const int both = title->sizeHint().width() + controls->sizeHint().width();
        EXPECT_LT(header->minimumSizeHint().width(), both);
        host.show();
        // At 1000 both fit side by side; at the larger of the two preferred widths only one fits
        // per row, which forces the stacked layout.
        for (const int width : {1000, std::max(title->sizeHint().width(), controls->sizeHint().width())}) {
            SCOPED_TRACE(::testing::Message()
                         << width << (direction == Qt::RightToLeft ? " right to left" : ""));
            host.resize(width, 400);
            QCoreApplication::processEvents();
            const QRect shown(controls->mapTo(header, QPoint(0, 0)), controls->size());
            const QRect titleShown(title->mapTo(header, QPoint(0, 0)), title->size());
            EXPECT_TRUE(header->rect().contains(shown));
            // Every line of the subtitle shows, however it wraps.
            EXPECT_TRUE(
                header->rect().contains(QRect(subtitle->mapTo(header, QPoint(0, 0)), subtitle->size())));
            EXPECT_GE(subtitle->height(), subtitle->heightForWidth(subtitle->width()));
            EXPECT_FALSE(shown.intersects(titleShown));
            const bool sideBySide = width == 1000;
            // Side by side, the controls start above the title's bottom edge; stacked, they start
            // below it.
            EXPECT_EQ(shown.top() < titleShown.bottom(), sideBySide);
            // Controls sit flush right when side by side in left to right or stacked in right to
            // left, and flush left in the other two cases.
            const bool onTheRight = (direction == Qt::LeftToRight) == sideBySide;
            EXPECT_EQ(onTheRight ? shown.right() : shown.left(), onTheRight ? header->width() - 1 : 0);
        }
    }
}

// How many pixels of column `x` stand out from the background of `shown`.
int inkIn(const QImage& shown, int x) {
    // The top-left pixel is taken as the background, and only pixels more than 60 grey levels away
    // from it count as ink.
    const int ground = qGray(shown.pixel(0, 0));
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        ink += std::abs(qGray(shown.pixel(x, y)) - ground) > 60 ? 1 : 0;
    return ink;
}

// In a right-to-left window a status line keeps to the right, and an English message in it still reads
// left to right: it begins with the stem of its "E" and ends with its full stop.
TEST(SharedViewsTest, AStatusLineInARightToLeftWindowReadsAnEnglishMessageLeftToRight) {
    StatusLine line;
    line.setLayoutDirection(Qt::RightToLeft);
    line.showMessage(QStringLiteral("Exported sign.csv."));
    // The height is what the line needs at 400 pixels wide, so the whole message is in the grab.
    line.resize(400, line.heightForWidth(400));
    const QImage shown = line.grab().toImage();
    std::vector<int> inked;
    for (int x = 0; x < shown.width(); ++x) {
        if (inkIn(shown, x) > 0)
            inked.push_back(x);
    }
    ASSERT_FALSE(inked.empty());
    // The first inked column lies past the middle, and it holds at least 5 inked pixels while the
    // last holds at most 3.
    EXPECT_GT(inked.front(), shown.width() / 2) << "kept to the right";
    EXPECT_GE(inkIn(shown, inked.front()), 5) << "begins with the E";
    EXPECT_LE(inkIn(shown, inked.back()), 3) << "ends with the full stop";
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
    // Only row 0 is selected, so the two identical rows differ in selection alone.
    table.selectRow(0);
    const QImage shown = table.viewport()->grab().toImage();
    // Inside the capsule, left of its text.
    auto groundAt = [&](int row) {
        const QRect cell = table.visualRect(model.index(row, 0));
        return shown.pixelColor(cell.left() + 6 + 4, cell.center().y());
    };
    // Equal colours mean the selection did not change the capsule's ground.
    EXPECT_EQ(groundAt(0), groundAt(1));
}

} // namespace
} // namespace tallowmere
