#include "resolver.h"

namespace {

// Marks a row that answers whatever the count: animations and icon groups,
// which the host takes whole.
constexpr int32_t kAnyCount = -1;

struct ResourceRow {
  int32_t requestCode;
  int32_t identifier;
  int32_t largestCount;  // kAnyCount, or the most images the host may ask for
};

// Strips 1-10, icon groups 101-107, toolbars 201-204.  Request 202 stops at
// 22 although its toolbar holds 23 buttons: a host asking for all 23 is
// one whose toolbar this set was not drawn for.
constexpr ResourceRow kRows[] = {
    {1, 105, 6},           {2, 108, 7},           {3, 107, kAnyCount},   {4, 109, 5},           {5, 110, 40},
    {6, 111, 21},          {7, 112, 5},           {8, 106, 6},           {9, 113, 6},           {10, 114, 2},
    {101, 116, kAnyCount}, {102, 120, kAnyCount}, {103, 121, kAnyCount}, {104, 117, kAnyCount}, {105, 115, kAnyCount},
    {106, 118, kAnyCount}, {107, 119, kAnyCount}, {201, 102, 9},         {202, 103, 22},        {203, 104, 17},
    {204, 101, 37},
};
static_assert(sizeof kRows / sizeof kRows[0] == 21, "one row per picture the host can replace");

}  // namespace

int32_t resolveResource(int32_t requestCode, int32_t imageCount) {
  for (const ResourceRow& row : kRows) {
    if (row.requestCode != requestCode) continue;
    if (row.largestCount != kAnyCount && imageCount > row.largestCount) return 0;
    return row.identifier;
  }
  return 0;
}

extern "C" int32_t PELLAMOR_CALLBACK BKC_OnRequestResource(int32_t requestCode, int32_t imageCount, void* unused) {
  return resolveResource(requestCode, imageCount);
}
