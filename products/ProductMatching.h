#pragma once
// Comparing and pricing products made of portions.

#include <cstddef>
#include <cstdint>

#include "engine/base/Ref.h"
#include "products/Product.h"

// How many ordered portions find a served portion of their own kind; each
// served portion answers one ordered portion, and the order of either list
// does not matter.
template <class Ordered, class Served>
int countMatchedPortions(const engine::RefVector<Ordered>& ordered, engine::RefVector<Served> served) {
    int matches = 0;
    for (Ordered* wanted : ordered) {
        for (size_t i = 0; i < served.size(); ++i) {
            if (served.at(i)->getProductType() == wanted->getProductType()) {
                served.erase(i);
                ++matches;
                break;
            }
        }
    }
    return matches;
}

// The share of ordered portions that were served; an order without portions
// matches nothing.
template <class Ordered, class Served>
float portionMatchRatio(const engine::RefVector<Ordered>& ordered, const engine::RefVector<Served>& served) {
    if (ordered.empty()) return 0.f;
    return float(countMatchedPortions(ordered, served)) / float(ordered.size());
}

template <class Part>
int32_t sumPiecePrices(const engine::RefVector<Part>& parts, int orderStatus) {
    int32_t sum = 0;
    for (Part* part : parts) sum += int32_t(Product::getSingleProductPiecePrice(part->getProductType(), orderStatus));
    return sum;
}
