#pragma once
// What the mail client asks the plug-in for, on the client's side: the
// request codes it passes, how many images it needs, and how it cuts and
// masks what comes back.  The resource identifiers are the plug-in's
// answers, never known in advance.
#include <windows.h>

#include <cstdint>

// A toolbar: a bitmap strip and a toolbar layout of the same identifier.
// The cell size comes from the layout; 192 grey is the strip's mask.
struct ToolbarRequest {
  int32_t code;
  int32_t count;  // buttons the client's toolbar has
};

constexpr COLORREF kToolbarMask = RGB(192, 192, 192);

constexpr ToolbarRequest kToolbarRequests[] = {{204, 37}, {202, 22}, {201, 9}, {203, 17}};

// Where a strip of small pictures goes in the client.
enum class StripUse { tree, list, animation };

struct StripRequest {
  int32_t code;
  int32_t count;  // images the client needs
  int cellWidth;  // the client cuts the strip into cells of this size
  int cellHeight;
  bool masked;  // magenta marks what the control leaves open
  StripUse use;
};

constexpr COLORREF kStripMask = RGB(255, 0, 255);

constexpr StripRequest kStripRequests[] = {
    {5, 40, 16, 16, true, StripUse::tree}, {4, 5, 16, 16, true, StripUse::tree},
    {9, 6, 16, 16, true, StripUse::tree},  {6, 21, 32, 15, true, StripUse::list},
    {10, 2, 16, 16, true, StripUse::list}, {8, 6, 16, 16, true, StripUse::list},
    {1, 6, 16, 16, true, StripUse::list},  {2, 7, 16, 16, true, StripUse::list},
    {7, 5, 18, 20, false, StripUse::list}, {3, 13, 30, 30, false, StripUse::animation},
};

// Icon groups, taken whole; the client shows them small and large.
constexpr int32_t kIconRequests[] = {101, 102, 103, 104, 105, 106, 107};
constexpr int kIconSizes[] = {16, 32};
