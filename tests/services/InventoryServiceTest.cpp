#include "services/InventoryService.h"
#include "models/InventoryMaterial.h"

#include "DecimalText.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using tallowmere::testing::dec;

namespace {

enum class Rule { reserve, deduct };

struct Case {
    Rule rule;
    const char *onHand, *reserved, *quantity;
    const char *onHandAfter, *reservedAfter; // unchanged when the rule throws
    const char* message;                     // empty when the rule succeeds
};

TEST(InventoryService, ReserveAndDeduct) {
    const Case cases[] = {
        {Rule::reserve, "10", "4", "6", "10", "10", ""},
        {Rule::reserve, "10", "10", "0.01", "10", "10", "Only 0 is available, but 0.01 is needed."},
        {Rule::reserve, "10", "4", "6.5", "10", "4", "Only 6 is available, but 6.5 is needed."},
        {Rule::reserve, "3", "5", "1", "3", "5", "Only -2 is available, but 1 is needed."},
        {Rule::reserve, "10", "4", "0", "10", "4", "Enter a quantity greater than zero."},
        {Rule::reserve, "0", "0", "-1", "0", "0", "Enter a quantity greater than zero."},
        {Rule::deduct, "10", "4", "3", "7", "1", ""},
        {Rule::deduct, "10", "4", "5", "5", "0", ""},
        {Rule::deduct, "10", "4", "10", "0", "0", ""},
        {Rule::deduct, "10", "10", "10", "0", "0", ""},
        {Rule::deduct, "10", "0", "12", "10", "0", "Only 10 is on hand, but 12 is needed."},
        {Rule::deduct, "6.50", "0", "7", "6.50", "0", "Only 6.5 is on hand, but 7 is needed."},
        {Rule::deduct, "1", "0", "0", "1", "0", "Enter a quantity greater than zero."},
    };
    for (const Case& c : cases) {
        InventoryMaterial material;
        material.quantityOnHand = dec(c.onHand);
        material.quantityReserved = dec(c.reserved);
        const auto apply = [&] {
            if (c.rule == Rule::reserve) {
                InventoryService::reserve(dec(c.quantity), material);
            } else {
                InventoryService::deduct(dec(c.quantity), material);
            }
        };
        const std::string label = std::string(c.rule == Rule::reserve ? "reserve " : "deduct ") + c.quantity +
                                  " from " + c.onHand + "/" + c.reserved;
        if (*c.message) {
            try {
                apply();
                ADD_FAILURE() << label << " did not throw";
            } catch (const InventoryServiceError& error) {
                EXPECT_EQ(error.message(), QString::fromUtf8(c.message)) << label;
            }
        } else {
            EXPECT_NO_THROW(apply()) << label;
        }
        EXPECT_EQ(material.quantityOnHand, dec(c.onHandAfter)) << label;
        EXPECT_EQ(material.quantityReserved, dec(c.reservedAfter)) << label;
    }
}

TEST(InventoryService, ErrorsCompareByCaseAndQuantities) {
    EXPECT_EQ(InventoryServiceError::insufficientAvailable(dec("2"), dec("1")),
              InventoryServiceError::insufficientAvailable(dec("2.0"), dec("1")));
    EXPECT_FALSE(InventoryServiceError::insufficientAvailable(dec("2"), dec("1")) ==
                 InventoryServiceError::insufficientOnHand(dec("2"), dec("1")));
    EXPECT_EQ(InventoryServiceError::quantityMustBePositive().kind(),
              InventoryServiceError::Kind::quantityMustBePositive);
}

} // namespace
