// iconset-preview MODULE PNG: a contact sheet of every bitmap strip, toolbar
// layout and icon group that a host would load from MODULE, read back from
// the built file itself.
#include <cstdio>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "pe_resources.h"
#include "png_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s MODULE.DLL SHEET.png\n", argv[0]);
    return 2;
  }
  FILE* f = std::fopen(argv[1], "rb");
  if (!f) {
    std::fprintf(stderr, "%s: cannot open %s\n", argv[0], argv[1]);
    return 1;
  }
  std::vector<uint8_t> file;
  unsigned char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) file.insert(file.end(), buf, buf + n);
  std::fclose(f);

  std::vector<PeResource> resources;
  std::string error;
  if (!readPeResources(file, resources, error)) {
    std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], error.c_str());
    return 1;
  }
  if (!writePng(contactSheet(resources), argv[2])) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
