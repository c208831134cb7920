// Each strip the artwork program draws against the request that hands it to
// the host: a strip cannot gain or lose a cell without the resolver's limit
// for its request following, nor the other way round.
#include <gtest/gtest.h>

#include <cstdint>

#include "resolver.h"
#include "strips.h"

namespace {

// The one request whose answer is smaller than its strip: the host's
// composer toolbar asks for at most 22 of the 23 buttons this set draws,
// and a host asking for all 23 is one the set was not drawn for.
struct Shortfall {
  int strip;
  int largestCount;
};
constexpr Shortfall kShortfalls[] = {{103, 22}};

int largestCountFor(const StripSpec& spec) {
  for (const Shortfall& s : kShortfalls)
    if (s.strip == spec.id) return s.largestCount;
  return spec.cells;
}

// How many request codes answer with bitmap id for a single image; code is
// the last of them.  Icon groups' identifiers (115-121) are no bitmap's, so
// a match is a strip.
int requestsFor(int id, int32_t* code) {
  int found = 0;
  for (int32_t c = 1; c <= 300; ++c) {
    if (resolveResource(c, 1) == id) {
      *code = c;
      ++found;
    }
  }
  return found;
}

TEST(StripRequests, EachStripIsAnsweredUpToItsCellCount) {
  for (int i = 0; i < stripSpecCount(); ++i) {
    const StripSpec& spec = stripSpecs()[i];
    int32_t code = 0;
    ASSERT_EQ(1, requestsFor(spec.id, &code)) << "bitmap " << spec.id << ": requests that answer with it";
    int largest = largestCountFor(spec);
    // The animation is taken whole, whatever the count the host gives.
    if (resolveResource(code, 1000000) == spec.id) {
      EXPECT_EQ(107, spec.id) << "request " << code << " answers any count with bitmap " << spec.id;
      continue;
    }
    EXPECT_EQ(spec.id, resolveResource(code, largest))
        << "request " << code << " for " << largest << " images: expected bitmap " << spec.id << " (" << spec.cells
        << " cells)";
    EXPECT_EQ(0, resolveResource(code, largest + 1))
        << "request " << code << " for " << largest + 1 << " images: bitmap " << spec.id << " has only " << spec.cells
        << " cells";
  }
}

}  // namespace
