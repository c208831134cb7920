// iconset-art: draws the icon set and writes the artwork files that the
// resource script builds into the module.
//
//   iconset-art write DIR [ID...]
//                            write bitmapNNN.bmp and iconNNN.ico into DIR
//                            (only those of the given identifiers, if any:
//                            101 names bitmap101.bmp and icon101.ico,
//                            bitmap101 only the bitmap)
//   iconset-art check DIR [ID...]
//                            exit 1 if any file in DIR (or any of the given
//                            identifiers) differs from what the program
//                            draws now (the drift check); an identifier
//                            that names no strip or icon is refused with
//                            exit 2, in write too
//   iconset-art review DIR   write an 8x review sheet per strip and icon
//                            group as PNG into DIR, for people to look at,
//                            and for each toolbar strip stripNNN-faces.png:
//                            its cells enabled and greyed on four faces
//   iconset-art greyed [ID...]
//                            print, for each cell of the toolbar strips (or
//                            of those given), what a disabled button keeps
//                            of its picture: the share of pure white and
//                            the pieces and shut-in openings of the etched
//                            form
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "faces_sheet.h"
#include "greyed.h"
#include "grid.h"
#include "ico_file.h"
#include "icons.h"
#include "palette.h"
#include "png_file.h"
#include "review_sheet.h"
#include "strips.h"

namespace {

struct Artefact {
  std::string file;
  std::vector<uint8_t> bytes;
};

std::vector<Artefact> drawEverything() {
  std::vector<Artefact> out;
  for (int i = 0; i < stripSpecCount(); ++i) {
    const StripSpec& spec = stripSpecs()[i];
    std::string file = "bitmap" + std::to_string(spec.id) + ".bmp";
    out.push_back({file, encodeBmpFile(drawStrip(spec), spec.bitsPerPixel, file.c_str())});
  }
  for (int i = 0; i < iconGroupSpecCount(); ++i) {
    const IconGroupSpec& spec = iconGroupSpecs()[i];
    out.push_back({"icon" + std::to_string(spec.id) + ".ico", encodeIcoFile(drawIconGroup(spec))});
  }
  return out;
}

// namesFile: whether an identifier given on the command line names file:
// "101" names bitmap101.bmp and icon101.ico, "bitmap101" and "icon101" the
// one file.  Only whole names count, so a mistyped identifier names nothing
// instead of a run of files that begin like it.
bool namesFile(const std::string& id, const std::string& file) {
  return file == "bitmap" + id + ".bmp" || file == "icon" + id + ".ico" || file == id + ".bmp" || file == id + ".ico";
}

bool readFile(const std::string& path, std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  unsigned char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
  std::fclose(f);
  return true;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

Image iconSheetImage(const IconGroup& group) {
  // Every image of the group side by side, see-through shown as light grey.
  int w = 0, h = 0;
  for (const IconImage& im : group.images) {
    w += im.size + 2;
    h = im.size > h ? im.size : h;
  }
  Image sheet = makeImage(w, h, rgb(224, 224, 240));
  int x = 0;
  for (const IconImage& im : group.images) {
    for (int j = 0; j < im.size; ++j)
      for (int i = 0; i < im.size; ++i) {
        Rgb c = im.pixels.at(i, j);
        sheet.set(x + i, j, c == kSeeThrough ? rgb(224, 224, 240) : c);
      }
    x += im.size + 2;
  }
  return sheet;
}

int review(const std::string& dir) {
  for (int i = 0; i < stripSpecCount(); ++i) {
    const StripSpec& spec = stripSpecs()[i];
    std::string path = dir + "/strip" + std::to_string(spec.id) + ".png";
    if (!writePng(reviewSheet(drawStrip(spec), spec.cellWidth, spec.background, spec.keyed, 8), path.c_str()))
      return std::fprintf(stderr, "cannot write %s\n", path.c_str()), 1;
    if (!isToolbarStrip(spec)) continue;
    path = dir + "/strip" + std::to_string(spec.id) + "-faces.png";
    Image faces = facesSheet(drawStrip(spec), spec.cells, spec.cellWidth, spec.cellHeight, spec.background);
    if (!writePng(faces, path.c_str())) return std::fprintf(stderr, "cannot write %s\n", path.c_str()), 1;
  }
  for (int i = 0; i < iconGroupSpecCount(); ++i) {
    const IconGroupSpec& spec = iconGroupSpecs()[i];
    Image sheet = iconSheetImage(drawIconGroup(spec));
    std::string path = dir + "/icon" + std::to_string(spec.id) + ".png";
    if (!writePng(reviewSheet(sheet, sheet.width, rgb(224, 224, 240), true, 8), path.c_str()))
      return std::fprintf(stderr, "cannot write %s\n", path.c_str()), 1;
  }
  return 0;
}

// greyedReport: one line per cell of each toolbar strip, for people to read
// beside stripNNN-faces.png.  No figure is a pass or a fail: a line glyph
// is rightly all ink, a picture of a thing needs white to keep its parts.
int greyedReport(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    const StripSpec* spec = findStrip(std::atoi(id.c_str()));
    if (!spec || std::to_string(spec->id) != id || !isToolbarStrip(*spec))
      return std::fprintf(stderr, "%s names no toolbar strip\n", id.c_str()), 2;
  }
  std::printf("greyed form of each toolbar cell, as a disabled button shows it\n");
  std::printf("%-8s %6s %6s %6s %6s %9s\n", "cell", "drawn", "white", "share", "parts", "openings");
  for (int i = 0; i < stripSpecCount(); ++i) {
    const StripSpec& spec = stripSpecs()[i];
    bool wanted = ids.empty() ? isToolbarStrip(spec) : false;
    for (const std::string& id : ids) wanted = wanted || id == std::to_string(spec.id);
    if (!wanted) continue;
    Image strip = drawStrip(spec);
    for (int cell = 0; cell < spec.cells; ++cell) {
      Image picture = makeImage(spec.cellWidth, spec.cellHeight, spec.background);
      for (int y = 0; y < spec.cellHeight; ++y)
        for (int x = 0; x < spec.cellWidth; ++x) picture.set(x, y, strip.at(cellLeft(spec, cell) + x, y));
      GreyedForm form = greyedForm(picture, spec.background);
      std::string name = std::to_string(spec.id) + "-" + std::to_string(cell);
      if (form.drawn == 0) {
        std::printf("%-8s blank\n", name.c_str());
        continue;
      }
      std::printf("%-8s %6d %6d %5d%% %6d %9d\n", name.c_str(), form.drawn, form.white,
                  (form.white * 100 + form.drawn / 2) / form.drawn, form.parts, form.openings);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "greyed") == 0) {
    int rc = greyedReport(std::vector<std::string>(argv + 2, argv + argc));
    for (const std::string& p : artProblems()) std::fprintf(stderr, "art problem: %s\n", p.c_str());
    return rc ? rc : (artProblems().empty() ? 0 : 1);
  }
  if (argc < 3 || (std::strcmp(argv[1], "write") && std::strcmp(argv[1], "check") && std::strcmp(argv[1], "review"))) {
    std::fprintf(stderr, "usage: %s write|check|review DIR [ID...]\n       %s greyed [ID...]\n", argv[0], argv[0]);
    return 2;
  }
  std::string mode = argv[1], dir = argv[2];
  if (mode == "review") {
    int rc = review(dir);
    for (const std::string& p : artProblems()) std::fprintf(stderr, "art problem: %s\n", p.c_str());
    return rc ? rc : (artProblems().empty() ? 0 : 1);
  }
  std::vector<Artefact> files = drawEverything();
  if (!artProblems().empty()) {
    for (const std::string& p : artProblems()) std::fprintf(stderr, "art problem: %s\n", p.c_str());
    return 1;
  }
  std::vector<std::string> only(argv + 3, argv + argc);
  for (const std::string& id : only) {
    bool known = false;
    for (const Artefact& a : files) known = known || namesFile(id, a.file);
    if (!known)
      return std::fprintf(stderr, "%s names no strip or icon (give 101, bitmap101 or icon101)\n", id.c_str()), 2;
  }
  int drifted = 0;
  for (const Artefact& a : files) {
    bool wanted = only.empty();
    for (const std::string& id : only) wanted = wanted || namesFile(id, a.file);
    if (!wanted) continue;
    std::string path = dir + "/" + a.file;
    if (mode == "write") {
      if (!writeFile(path, a.bytes)) return std::fprintf(stderr, "cannot write %s\n", path.c_str()), 1;
    } else {
      std::vector<uint8_t> committed;
      if (!readFile(path, committed) || committed != a.bytes) {
        std::fprintf(stderr, "%s differs from what the artwork program draws; run: iconset-art write %s\n",
                     path.c_str(), dir.c_str());
        ++drifted;
      }
    }
  }
  return drifted ? 1 : 0;
}
