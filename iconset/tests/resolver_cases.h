#pragma once
// The requests a host can make and the answers it must get, shared by the
// test of the resolver's table and the test of the module's export.
#include <climits>
#include <cstdint>

namespace resolver_cases {

struct Request {
  int32_t code;
  int32_t count;
  int32_t expected;
};

inline const Request kRequests[] = {
    // Strips: at the limit, one above, nothing and a negative count.
    {1, 6, 105},
    {1, 7, 0},
    {2, 7, 108},
    {2, 8, 0},
    {4, 5, 109},
    {4, 6, 0},
    {5, 40, 110},
    {5, 41, 0},
    {6, 21, 111},
    {6, 22, 0},
    {7, 5, 112},
    {7, 6, 0},
    {8, 6, 106},
    {8, 7, 0},
    {9, 6, 113},
    {9, 7, 0},
    {10, 2, 114},
    {10, 3, 0},
    {10, 0, 114},
    {10, -1, 114},
    {1, INT32_MIN, 105},
    {1, INT32_MAX, 0},
    // The animation takes any count.
    {3, 0, 107},
    {3, -1, 107},
    {3, 13, 107},
    {3, 14, 107},
    {3, INT32_MAX, 107},
    {3, INT32_MIN, 107},
    // Icon groups take any count and do not map in order; none is 101.
    {101, 1, 116},
    {102, 1, 120},
    {103, 1, 121},
    {104, 1, 117},
    {105, 1, 115},
    {106, 1, 118},
    {107, 1, 119},
    {101, INT32_MAX, 116},
    {104, -5, 117},
    {107, INT32_MIN, 119},
    // Toolbars: 202 stops one short of its 23 buttons.
    {201, 9, 102},
    {201, 10, 0},
    {202, 22, 103},
    {202, 23, 0},
    {203, 17, 104},
    {203, 18, 0},
    {204, 37, 101},
    {204, 38, 0},
    {204, 0, 101},
    {204, -1, 101},
    {204, INT32_MIN, 101},
    {204, INT32_MAX, 0},
    // Codes without a row, whatever the count.
    {0, 1, 0},
    {11, 1, 0},
    {100, 1, 0},
    {108, 1, 0},
    {200, 1, 0},
    {205, 1, 0},
    {-1, 1, 0},
    {0, 0, 0},
    {-1, -1, 0},
    {INT32_MIN, 1, 0},
    {INT32_MAX, 1, 0},
    {-204, 37, 0},
    {-101, 1, 0},
    {INT32_MIN, 0, 0},
};

}  // namespace resolver_cases
