#pragma once

#include "store/ModelContext.h"

#include <cstdint>

namespace tallowmere::bench {

struct ShopSize {
    int customers = 10000;
    int products = 200;
    int materials = 2000;
    int orders = 100000;
    int linesPerOrder = 3;
};

// Fills a context with a deterministic shop of the given size in one batch (nothing is saved).
void generateShop(ModelContext& context, const ShopSize& size, std::uint32_t seed = 1);

// Inserts `count` more orders with their lines for the shop's customers and products, numbered
// from `firstNumber`.
void generateOrders(ModelContext& context, int count, int linesPerOrder, int firstNumber,
                    std::uint32_t seed = 2);

} // namespace tallowmere::bench
