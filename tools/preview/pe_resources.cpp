/*
 * Goes from the PE headers through the section table to the resource tree and copies each numbered
 * leaf's bytes into the result. Multi-byte reads go through Reader, whose ok flag stays false once
 * a read passes the end of the file, so one check after the walk is enough. Links between
 * directories are offsets from the tree's root, while a leaf's data address is an RVA that
 * toOffset must translate.
 */
#include "pe_resources.h"

namespace {

struct Reader {
  const std::vector<uint8_t>& f;
  bool ok = true;
  uint32_t u16(size_t at) {
    if (at + 2 > f.size()) return ok = false, 0;
    return uint32_t(f[at]) | uint32_t(f[at + 1]) << 8;
  }
  uint32_t u32(size_t at) { return u16(at) | u16(at + 2) << 16; }
};

struct Section {
  uint32_t rva, size, fileOffset;
};

}  // namespace

bool readPeResources(const std::vector<uint8_t>& file, std::vector<PeResource>& out, std::string& error) {
  Reader r{file};
  if (r.u16(0) != 0x5A4D) return error = "no MZ header", false;
  uint32_t pe = r.u32(0x3C);
  if (r.u32(pe) != 0x00004550) return error = "no PE signature", false;
  uint32_t sections = r.u16(pe + 6), optSize = r.u16(pe + 20);
  size_t opt = pe + 24;
  if (r.u16(opt) != 0x10B) return error = "not a 32-bit image", false;
  uint32_t resRva = r.u32(opt + 96 + 2 * 8);  // data directory 2: resources
  if (!resRva) return error = "no resource directory", false;

  std::vector<Section> table;
  for (uint32_t i = 0; i < sections; ++i) {
    size_t s = opt + optSize + i * 40;
    uint32_t vsize = r.u32(s + 8), raw = r.u32(s + 16);
    // The larger size is kept so that addresses in either extent match: vsize 0x1234 with raw
    // 0x1400 covers 0x1400 bytes.
    table.push_back({r.u32(s + 12), vsize > raw ? vsize : raw, r.u32(s + 20)});
  }
  // For a section at RVA 0x3000 stored at file offset 0x1200, RVA 0x3010 becomes 0x1210.
  auto toOffset = [&](uint32_t rva, uint32_t& off) {
    for (const Section& s : table)
      if (rva >= s.rva && rva < s.rva + s.size) return off = rva - s.rva + s.fileOffset, true;
    return false;
  };
  uint32_t root;
  if (!toOffset(resRva, root)) return error = "resource directory outside every section", false;

  // Three levels: type, identifier, language.  Entries with the high bit
  // of their name set are named, and skipped.
  auto entries = [&](uint32_t dir, auto&& visit) {
    uint32_t named = r.u16(dir + 12), ids = r.u16(dir + 14);
    // Testing r.ok stops a damaged directory at its first bad read instead of running through up
    // to 131070 claimed entries.
    for (uint32_t i = 0; i < named + ids && r.ok; ++i) {
      uint32_t e = dir + 16 + i * 8, name = r.u32(e), target = r.u32(e + 4);
      if (!(name & 0x80000000u)) visit(name, target);
    }
  };
  entries(root, [&](uint32_t type, uint32_t t) {
    if (!(t & 0x80000000u)) return;
    entries(root + (t & 0x7FFFFFFF), [&](uint32_t id, uint32_t n) {
      if (!(n & 0x80000000u)) return;
      entries(root + (n & 0x7FFFFFFF), [&](uint32_t lang, uint32_t leaf) {
        // Anything deeper than the third level is ignored, so a directory that links back to
        // itself cannot recurse without end.
        if (leaf & 0x80000000u) return;
        uint32_t dataRva = r.u32(root + leaf), size = r.u32(root + leaf + 4), at;
        if (!toOffset(dataRva, at) || size_t(at) + size > file.size()) {
          // Clearing ok ends the loops of all three levels; leaves collected before that remain in
          // `out`.
          r.ok = false;
          return;
        }
        out.push_back({type, id, lang, std::vector<uint8_t>(file.begin() + at, file.begin() + at + size)});
      });
    });
  });
  if (!r.ok) return error = "damaged resource tree", false;
  return true;
}

// The pointer refers into `all` and is good only while that vector is unchanged.
const PeResource* findResource(const std::vector<PeResource>& all, uint32_t type, uint32_t id) {
  for (const PeResource& res : all)
    if (res.type == type && res.id == id) return &res;
  return nullptr;
}
