#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A reader for the resource tree of a 32-bit PE file, enough to show what a
// host would load from the module: each leaf with its numeric type, its
// numeric identifier, its language and its bytes.  Named (string) types and
// identifiers are skipped: the module uses numbers only.
struct PeResource {
  uint32_t type;
  uint32_t id;
  uint32_t language;
  std::vector<uint8_t> bytes;
};

// readPeResources: every resource of the file's image.  False, with why in
// error, when the file is not a PE file or its resource tree is damaged.
bool readPeResources(const std::vector<uint8_t>& file, std::vector<PeResource>& out, std::string& error);

// findResource: the first resource of that type and identifier, or null.
const PeResource* findResource(const std::vector<PeResource>& all, uint32_t type, uint32_t id);
