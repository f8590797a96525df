#pragma once
// What a product kind costs: ten portions into a container, and unlocking it.

#include <cstdint>

struct ProductPrices {
    int16_t fill = 0;
    int16_t unlock = 0;
};
