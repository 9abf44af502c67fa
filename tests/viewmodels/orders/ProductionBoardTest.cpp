/*
 * Tests the text that carries order cards during a drag. dragText writes an order's id, and
 * droppedOrderIDs reads back every line that parses as a UUID, in order. It skips other lines and
 * accepts upper case, braces and CRLF endings.
 */
#include "viewmodels/orders/ProductionBoard.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

TEST(ProductionBoardText, DroppedIdsAreReadOnePerLineInOrder) {
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QString aText = a.toString(QUuid::WithoutBraces);
    const QString bText = b.toString(QUuid::WithoutBraces);
    struct Case {
        const char* name;
        QString dropped;
        std::vector<QUuid> ids;
    } cases[] = {
        {"one card", aText, {a}},
        {"several ids, one per line, other text left out", aText + "\nnot an id\n" + bText, {a, b}},
        {"upper case and braces, with a blank line", "\n{" + bText.toUpper() + "}\r\n", {b}},
        {"a number", QStringLiteral("12345"), {}},
        {"nothing at all", QString(), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProductionBoard::droppedOrderIDs(c.dropped), c.ids) << c.name;
    }
    // Even an order with a null id gives 36 characters, the length of a UUID written without
    // braces.
    EXPECT_EQ(ProductionBoard::dragText(CustomerOrder()).size(), 36);
    CustomerOrder order;
    order.id = a;
    // Round trip: reading an order's own drag text must give back exactly its id.
    EXPECT_EQ(ProductionBoard::droppedOrderIDs(ProductionBoard::dragText(order)), std::vector<QUuid>{a});
}

} // namespace
} // namespace tallowmere
