// The icon set as a host finds it: the shipped module opened as a data file
// (so that no binding runs), every bitmap, toolbar layout and icon group
// checked against one table of expectations, and each loaded through the
// platform the way a host loads it.
//
//   module_resources_test MODULE.DLL EXPECTED.txt
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// main fills both paths before RUN_ALL_TESTS, because SetUpTestSuite reads them when the suite
// starts.
std::string gModulePath, gTablePath;

const WORD kRussian = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);  // 0x0419
const LPCSTR kToolbarType = MAKEINTRESOURCEA(241);

// One expected bitmap. tableEntries counts four-byte colour table entries, not bytes, and is
// compared with the count the bitmap's header implies.
struct BitmapRow {
  int id, width, height, bits, tableEntries;
};
struct LayoutRow {
  int id;
  // The first four words are the header, so items start at index 4. An item of 0 is a gap between
  // buttons and has no cell in the bitmap.
  std::vector<int> words;  // version, width, height, count, items
};
// One expected image of an icon group. size serves as both width and height, and bytes is the
// length of the whole image resource, header included.
struct ImageRow {
  int id, size, bits, colourCount, bytes;
};
struct GroupRow {
  int id;
  std::vector<ImageRow> images;
};
struct Table {
  std::vector<BitmapRow> bitmaps;
  std::vector<LayoutRow> layouts;
  std::vector<GroupRow> groups;
};

// Appends one row to t for each line, chosen by its first word; lines of another kind are passed
// over. The result is false only when the file cannot be opened, so the row counts asserted in the
// tests are what notices a table with too few lines.
bool readTable(const std::string& path, Table& t) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string kind;
    // A blank line yields no word and is skipped here, which also makes kind[0] a real character
    // when it is tested for a comment.
    if (!(s >> kind) || kind[0] == '#') continue;
    if (kind == "bitmap") {
      BitmapRow r{};
      s >> r.id >> r.width >> r.height >> r.bits >> r.tableEntries;
      t.bitmaps.push_back(r);
    } else if (kind == "layout") {
      LayoutRow r{};
      s >> r.id;
      for (int w; s >> w;) r.words.push_back(w);
      t.layouts.push_back(r);
    } else if (kind == "group") {
      GroupRow g{};
      s >> g.id;
      for (std::string item; s >> item;) {
        ImageRow r{};
        // An image is one word without spaces, id:size:bits:colours:bytes. For example
        // 3:16:4:16:296 is image 3, 16 pixels square, 4 bits deep, with 16 colours and 296 bytes.
        std::sscanf(item.c_str(), "%d:%d:%d:%d:%d", &r.id, &r.size, &r.bits, &r.colourCount, &r.bytes);
        g.images.push_back(r);
      }
      t.groups.push_back(g);
    }
  }
  return true;
}

// The bytes of a resource in the one language the module carries; empty
// when it is missing there.
std::vector<BYTE> resourceBytes(HMODULE m, LPCSTR type, int id) {
  HRSRC r = FindResourceExA(m, type, MAKEINTRESOURCEA(id), kRussian);
  if (!r) return {};
  HGLOBAL g = LoadResource(m, r);
  const BYTE* p = static_cast<const BYTE*>(LockResource(g));
  DWORD n = SizeofResource(m, r);
  // The locked pointer refers to memory of the loaded module, so the bytes are copied out and the
  // caller's vector does not depend on it.
  return p ? std::vector<BYTE>(p, p + n) : std::vector<BYTE>();
}

#pragma pack(push, 2)
struct GroupHeader {
  WORD reserved, type, count;
};
// Two-byte packing keeps this at 14 bytes, as it is stored in the resource. With default alignment
// the DWORD would pad the struct to 16, and both the size check and the offset of every entry
// after the first would be wrong.
struct GroupEntry {
  BYTE width, height, colourCount, reserved;
  WORD planes, bitCount;
  DWORD bytesInRes;
  WORD id;
};
#pragma pack(pop)

// Opens the module and reads the table once for the whole suite. The outcome is kept in static
// members and asserted in SetUp, so when either step failed each test reports it and its body does
// not run.
class ModuleResources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    module = LoadLibraryExA(gModulePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    tableRead = readTable(gTablePath, table);
  }
  static void TearDownTestSuite() {
    if (module) FreeLibrary(module);
  }
  void SetUp() override {
    ASSERT_NE(module, nullptr) << "cannot open " << gModulePath << " as a data file, error " << GetLastError();
    ASSERT_TRUE(tableRead) << "cannot read " << gTablePath;
  }
  static HMODULE module;
  static Table table;
  static bool tableRead;
};
HMODULE ModuleResources::module = nullptr;
Table ModuleResources::table;
bool ModuleResources::tableRead = false;

TEST_F(ModuleResources, BitmapsHaveTheirGeometryDepthAndColourTable) {
  // The fixed count keeps the loop below from passing on an empty or shortened table.
  ASSERT_EQ(table.bitmaps.size(), 14u);
  for (const BitmapRow& row : table.bitmaps) {
    // Type 2 is a bitmap resource. It is stored without a file header, so the BITMAPINFOHEADER
    // begins at byte 0.
    std::vector<BYTE> b = resourceBytes(module, MAKEINTRESOURCEA(2), row.id);
    ASSERT_GE(b.size(), sizeof(BITMAPINFOHEADER)) << "bitmap " << row.id << " missing in language 0x0419";
    BITMAPINFOHEADER h;
    std::memcpy(&h, b.data(), sizeof h);
    EXPECT_EQ(h.biSize, 40u) << "bitmap " << row.id;
    EXPECT_EQ(h.biWidth, row.width) << "bitmap " << row.id;
    EXPECT_EQ(h.biHeight, row.height) << "bitmap " << row.id << " (positive: rows bottom-up)";
    EXPECT_EQ(h.biBitCount, row.bits) << "bitmap " << row.id;
    EXPECT_EQ(h.biCompression, DWORD(BI_RGB)) << "bitmap " << row.id;
    // A biClrUsed of 0 means a full table for the depth, so 4 bits give 1 << 4 = 16 entries and 8
    // bits give 256. At 24 bits the pixels hold their own colours, and 0 means no table.
    int entries = row.bits == 24 ? int(h.biClrUsed) : (h.biClrUsed ? int(h.biClrUsed) : 1 << h.biBitCount);
    EXPECT_EQ(entries, row.tableEntries) << "bitmap " << row.id << " colour table";
    // Rows are padded to a multiple of four bytes: 17 pixels at 24 bits take 51 bytes, and (51 +
    // 3) & ~3 gives 52.
    size_t stride = (size_t(row.width) * size_t(row.bits) / 8 + 3) & ~size_t(3);
    EXPECT_EQ(b.size(), 40 + 4 * size_t(row.tableEntries) + stride * size_t(row.height)) << "bitmap " << row.id;
  }
}

TEST_F(ModuleResources, BitmapsLoadThroughThePlatformAsAHostLoadsThem) {
  for (const BitmapRow& row : table.bitmaps) {
    // LR_CREATEDIBSECTION keeps the depth of the resource; without it the bitmap would be
    // converted to suit the display and the bmBitsPixel check would mean nothing. The zero sizes
    // ask for the resource's own dimensions.
    HANDLE h = LoadImageA(module, MAKEINTRESOURCEA(row.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    ASSERT_NE(h, nullptr) << "LoadImageA(bitmap " << row.id << ") failed, error " << GetLastError();
    DIBSECTION ds{};
    // GetObjectA fills a whole DIBSECTION only for a DIB section; for an ordinary bitmap it
    // returns the smaller size of BITMAP.
    ASSERT_EQ(GetObjectA(h, sizeof ds, &ds), int(sizeof ds)) << "bitmap " << row.id;
    EXPECT_EQ(ds.dsBm.bmWidth, row.width) << "bitmap " << row.id;
    EXPECT_EQ(ds.dsBm.bmHeight, row.height) << "bitmap " << row.id;
    EXPECT_EQ(ds.dsBm.bmBitsPixel, row.bits) << "bitmap " << row.id;
    DeleteObject(h);
  }
}

TEST_F(ModuleResources, ToolbarLayoutsHoldEveryItemByteForByte) {
  ASSERT_EQ(table.layouts.size(), 4u);
  for (const LayoutRow& row : table.layouts) {
    std::vector<BYTE> b = resourceBytes(module, kToolbarType, row.id);
    // Must be fatal, because the loop below indexes b by the number of words in the table.
    ASSERT_EQ(b.size(), 2 * row.words.size()) << "layout " << row.id << ": 8 + 2N bytes";
    // Words are stored low byte first, so the bytes 0x10 0x01 make 0x10 | 0x01 << 8 = 272.
    for (size_t i = 0; i < row.words.size(); ++i)
      EXPECT_EQ(b[2 * i] | b[2 * i + 1] << 8, row.words[i]) << "layout " << row.id << " word " << i;
    ASSERT_EQ(int(row.words.size()), 4 + row.words[3]) << "the table's own count, layout " << row.id;
  }
}

// Each layout's buttons are its bitmap's cells: as many buttons as cells,
// each button as large as a cell.
TEST_F(ModuleResources, EveryLayoutHasOneButtonPerCellOfItsBitmap) {
  for (const LayoutRow& row : table.layouts) {
    int buttons = 0;
    // Only non-zero items count as buttons. Five items with one 0 among them make four buttons,
    // and at a button width of 16 the bitmap must be 64 pixels wide.
    for (size_t i = 4; i < row.words.size(); ++i) buttons += row.words[i] != 0;
    // A layout and its bitmap share one id and differ only in resource type.
    std::vector<BYTE> b = resourceBytes(module, MAKEINTRESOURCEA(2), row.id);
    ASSERT_GE(b.size(), 40u) << "bitmap " << row.id;
    BITMAPINFOHEADER h;
    std::memcpy(&h, b.data(), sizeof h);
    EXPECT_EQ(h.biWidth, buttons * row.words[1]) << "layout " << row.id << ": " << buttons << " buttons";
    EXPECT_EQ(h.biHeight, row.words[2]) << "layout " << row.id;
  }
}

TEST_F(ModuleResources, IconGroupsListTheirImagesInOrder) {
  ASSERT_EQ(table.groups.size(), 8u);
  for (const GroupRow& g : table.groups) {
    std::vector<BYTE> b = resourceBytes(module, MAKEINTRESOURCEA(14), g.id);
    // Type 14 is the group directory: a 6-byte header and 14 bytes per image, so three images take
    // 48 bytes.
    ASSERT_EQ(b.size(), sizeof(GroupHeader) + g.images.size() * sizeof(GroupEntry)) << "group " << g.id;
    GroupHeader head;
    std::memcpy(&head, b.data(), sizeof head);
    EXPECT_EQ(head.reserved, 0) << "group " << g.id;
    EXPECT_EQ(head.type, 1) << "group " << g.id;
    ASSERT_EQ(head.count, g.images.size()) << "group " << g.id;
    for (size_t i = 0; i < g.images.size(); ++i) {
      const ImageRow& want = g.images[i];
      GroupEntry e;
      std::memcpy(&e, b.data() + sizeof head + i * sizeof e, sizeof e);
      EXPECT_EQ(e.id, want.id) << "group " << g.id << " entry " << i;
      EXPECT_EQ(e.width, want.size) << "group " << g.id << " entry " << i;
      EXPECT_EQ(e.height, want.size) << "group " << g.id << " entry " << i;
      EXPECT_EQ(e.colourCount, want.colourCount) << "group " << g.id << " entry " << i;
      EXPECT_EQ(e.planes, 1) << "group " << g.id << " entry " << i;
      EXPECT_EQ(e.bitCount, want.bits) << "group " << g.id << " entry " << i;
      EXPECT_EQ(e.bytesInRes, DWORD(want.bytes)) << "group " << g.id << " entry " << i;
    }
  }
}

TEST_F(ModuleResources, IconImagesAreDibsOfDoubledHeightTheHostAccepts) {
  for (const GroupRow& g : table.groups)
    for (const ImageRow& want : g.images) {
      // Type 3 holds the single images, which are found by the ids the group entries carry.
      std::vector<BYTE> b = resourceBytes(module, MAKEINTRESOURCEA(3), want.id);
      ASSERT_EQ(b.size(), size_t(want.bytes)) << "icon image " << want.id;
      BITMAPINFOHEADER h;
      std::memcpy(&h, b.data(), sizeof h);
      EXPECT_EQ(h.biSize, 40u) << "icon image " << want.id;
      EXPECT_EQ(h.biWidth, want.size) << "icon image " << want.id;
      EXPECT_EQ(h.biHeight, 2 * want.size) << "icon image " << want.id << ": colour rows and mask rows";
      EXPECT_EQ(h.biPlanes, 1) << "icon image " << want.id;
      EXPECT_EQ(h.biBitCount, want.bits) << "icon image " << want.id;
      // TRUE asks for an icon rather than a cursor, and 0x00030000 is the format version the call
      // expects. The icon is not shared, so it has to be destroyed here.
      HICON icon =
          CreateIconFromResourceEx(b.data(), DWORD(b.size()), TRUE, 0x00030000, want.size, want.size, LR_DEFAULTCOLOR);
      EXPECT_NE(icon, nullptr) << "CreateIconFromResourceEx rejects icon image " << want.id;
      if (icon) DestroyIcon(icon);
    }
}

// What the platform picks for a 16 and a 32 pixel request: an image of
// exactly that size, the deepest one the group offers (the screen has more
// than 256 colours), or the only image there is.
TEST_F(ModuleResources, PlatformPicksTheExpectedImagePerSize) {
  for (const GroupRow& g : table.groups) {
    std::vector<BYTE> b = resourceBytes(module, MAKEINTRESOURCEA(14), g.id);
    ASSERT_FALSE(b.empty()) << "group " << g.id;
    for (int size : {16, 32}) {
      // Starting at -1 lets the first image of the right size win; after that only a deeper one
      // replaces it. With 4-bit and 8-bit images of 16 pixels, the 8-bit one is expected.
      int expected = 0, bestBits = -1;
      for (const ImageRow& r : g.images)
        if (r.size == size && r.bits > bestBits) expected = r.id, bestBits = r.bits;
      if (!expected) continue;  // no image of that size: the platform scales
      int got = LookupIconIdFromDirectoryEx(b.data(), TRUE, size, size, LR_DEFAULTCOLOR);
      EXPECT_EQ(got, expected) << "group " << g.id << " asked for " << size << "x" << size;
    }
  }
}

// The three callbacks nest: types lead to names, names to languages, and out carries the same
// vector pointer through all of them. Returning TRUE keeps each enumeration going.
BOOL CALLBACK collectLanguage(HMODULE, LPCSTR, LPCSTR, WORD lang, LONG_PTR out) {
  reinterpret_cast<std::vector<WORD>*>(out)->push_back(lang);
  return TRUE;
}
BOOL CALLBACK collectName(HMODULE m, LPCSTR type, LPSTR name, LONG_PTR out) {
  EnumResourceLanguagesA(m, type, name, collectLanguage, out);
  return TRUE;
}
BOOL CALLBACK collectType(HMODULE m, LPSTR type, LONG_PTR out) {
  EnumResourceNamesA(m, type, collectName, out);
  return TRUE;
}

// Enumerates without naming a language, since resourceBytes asks only for kRussian and would not
// notice a second copy in another one.
TEST_F(ModuleResources, EveryResourceIsInTheOneLanguage) {
  std::vector<WORD> languages;
  EnumResourceTypesA(module, collectType, reinterpret_cast<LONG_PTR>(&languages));
  ASSERT_FALSE(languages.empty());
  for (WORD lang : languages) EXPECT_EQ(lang, kRussian) << "a resource in language " << std::hex << lang;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already removed its own flags from argv, so only the program name and the
  // two paths should remain.
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s MODULE.DLL EXPECTED.txt\n", argv[0]);
    return 2;
  }
  gModulePath = argv[1];
  gTablePath = argv[2];
  return RUN_ALL_TESTS();
}
