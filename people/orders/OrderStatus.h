#pragma once
// How patient the customer still is: the timer bars lit, 0 when the time ran out.

#include <cstdint>

enum ORDER_STATUS : int32_t {
    ORDER_STATUS_FAILED = 0,
    ORDER_STATUS_1 = 1,
    ORDER_STATUS_2 = 2,
    ORDER_STATUS_3 = 3,
    ORDER_STATUS_4 = 4,
    ORDER_STATUS_5 = 5,
};
