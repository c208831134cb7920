#include "open_boundaries.h"

#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "heap_resize.h"

namespace {

// FNV-1a: boundaries are short, and a line is hashed only when it starts
// with "--".
uint32_t hashOf(const char* text, std::size_t length) {
  uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < length; ++i) {
    hash ^= static_cast<unsigned char>(text[i]);
    hash *= 16777619u;
  }
  return hash;
}

uint32_t find(const OpenBoundaries& set, const char* text, std::size_t length, uint32_t hash) {
  if (set.bucketCount == 0) return OpenBoundaries::kNone;
  uint32_t at = set.buckets[hash & (set.bucketCount - 1)];
  while (at != OpenBoundaries::kNone) {
    const OpenBoundaries::Entry& entry = set.entries[at];
    if (entry.hash == hash && entry.length == length && std::memcmp(entry.text, text, length) == 0) return at;
    at = entry.nextInBucket;
  }
  return OpenBoundaries::kNone;
}

// Rebuilds every chain for count buckets, oldest entry first so that each
// chain stays newest first.
void rehash(OpenBoundaries& set, uint32_t* buckets, std::size_t count) {
  set.buckets = buckets;
  set.bucketCount = count;
  for (std::size_t i = 0; i < count; ++i) buckets[i] = OpenBoundaries::kNone;
  for (std::size_t i = 0; i < set.used; ++i) {
    uint32_t& head = buckets[set.entries[i].hash & (count - 1)];
    set.entries[i].nextInBucket = head;
    head = static_cast<uint32_t>(i);
  }
}

// Room for one more entry, with buckets to spare.  Both arrays grow in
// place where the heap can (a large block is moved by remapping its pages,
// not copied), so a set thousands deep costs no fresh copy of itself at
// every doubling.
bool reserve(OpenBoundaries& set) {
  if (set.used < set.capacity) return true;
  std::size_t capacity = grownCount(set.capacity, sizeof(OpenBoundaries::Entry));
  // Indices stay below kNone, and the sizes fit a size_t.
  if (capacity == 0 || capacity > 0x80000000u ||
      capacity > static_cast<std::size_t>(-1) / (2 * sizeof(OpenBoundaries::Entry)))
    return false;
  auto* entries =
      static_cast<OpenBoundaries::Entry*>(supportResize(set.entries, capacity * sizeof(OpenBoundaries::Entry)));
  if (!entries) return false;
  // The entries stay as they were, in a larger block; the capacity grows
  // only with the buckets.
  set.entries = entries;
  auto* buckets = static_cast<uint32_t*>(supportResize(set.buckets, 2 * capacity * sizeof(uint32_t)));
  if (!buckets) return false;
  set.capacity = capacity;
  rehash(set, buckets, 2 * capacity);
  return true;
}

}  // namespace

OpenBoundaries::~OpenBoundaries() {
  std::free(entries);
  std::free(buckets);
}

bool OpenBoundaries::add(const char* text, std::size_t length) {
  if (length != static_cast<uint32_t>(length)) return false;
  uint32_t hash = hashOf(text, length);
  uint32_t at = find(*this, text, length, hash);
  if (at != kNone) {
    if (entries[at].count == 0xFFFFFFFFu) return false;
    ++entries[at].count;
    return true;
  }
  if (!reserve(*this)) return false;
  uint32_t& head = buckets[hash & (bucketCount - 1)];
  entries[used] = Entry{text, static_cast<uint32_t>(length), hash, 1, head};
  head = static_cast<uint32_t>(used++);
  return true;
}

void OpenBoundaries::remove(const char* text, std::size_t length) {
  uint32_t hash = hashOf(text, length);
  uint32_t at = find(*this, text, length, hash);
  if (at == kNone || --entries[at].count > 0) return;
  // The add that made this entry is undone last of all the adds of this
  // text, so every newer entry is gone already: it is the newest entry and
  // the head of its chain.
  buckets[hash & (bucketCount - 1)] = entries[at].nextInBucket;
  --used;
}

std::size_t OpenBoundaries::count(const char* text, std::size_t length) const {
  if (used == 0) return 0;
  uint32_t at = find(*this, text, length, hashOf(text, length));
  return at == kNone ? 0 : entries[at].count;
}
