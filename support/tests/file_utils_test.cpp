/*
 * Checks makeFileName on plain buffers, and fileExists and loadFile against real files and
 * folders. Each disk test builds its own ScratchTree, which populate fills with a common set of
 * entries except where a single file is enough, and the tree's destructor removes them when the
 * test ends. Tables of cases hold the expected results, and expectBlock judges every loaded block
 * and frees it. A test that changes the current folder or keeps a file open must undo that before
 * its tree goes.
 */
#include "file_utils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "heap_block_size.h"
#include "printable.h"
#include "temp_folder.h"

namespace {

// size is the whole buffer handed to makeFileName, terminator and reserve included, so a name of
// single bytes gets at most size - 3 of it.
struct NameCase {
  std::string text;
  int size;
  std::string name;
};

TEST(MakeFileName, MakesNamesTheFileSystemAccepts) {
  // The limits and the "_" interact. "CON.txt" with size 9 is cut to the 6 bytes "CON.tx"; the "_"
  // would make 7, so the last character goes and "_CON.t" remains. "COM1.a" becomes "_COM1." in
  // the same way and then loses its trailing dot. With size 10, "CON.a" and a double-byte
  // character make 8 bytes with the "_", which is still size - 2, so the character stays; after
  // "CON.ab" it would end at 9 and is dropped whole.
  const NameCase cases[] = {
      {"report.txt", 260, "report.txt"},
      // Nothing left gives the fallback name.
      {"", 260, "(noname)"},
      {" \t\x01\x1F ", 260, "(noname)"},
      {". . .", 260, "(noname)"},
      {"...", 9, "(noname)"},
      // Replacements.
      {"a:b/c?d", 260, "a;b=c=d"},
      {"say \"hi\"", 260, "say 'hi'"},
      {"x*<>|\\y", 260, "x=====y"},
      {"a\tb\x01" "c\x1F" "d", 260, "a b c d"},
      {"\x7F\xA0\xFF", 260, "\x7F\xA0\xFF"},
      // Trimming: leading blanks and controls go, leading dots stay,
      // trailing dots, spaces and controls (made spaces) go.
      {" \x01\x1F name", 260, "name"},
      {"\xA0name", 260, "\xA0name"},
      {"..hidden", 260, "..hidden"},
      {"name. . ", 260, "name"},
      {"name\x01\x02", 260, "name"},
      {"a . b", 260, "a . b"},
      // At most size - 3 bytes.
      {"abcdefghijkl", 10, "abcdefg"},
      {"abcdefghijkl", 9, "abcdef"},
      {"abcdef. x", 10, "abcdef"},
      // Double-byte characters go unchanged, their second byte included,
      // and may end at size - 2 when they begin at size - 4.
      {"\x81\x5C.txt", 260, "\x81\x5C.txt"},
      {"\x95\x5C\x83\x7C:\x81\x2F", 260, "\x95\x5C\x83\x7C;\x81\x2F"},
      {"a\x81\x20", 260, "a\x81\x20"},
      {"a\x81.", 260, "a\x81."},
      {"abcdef\x81\x40" "xyz", 10, "abcdef\x81\x40"},
      {"abcdefg\x81\x40", 10, "abcdefg"},
      // A lead byte right before the terminator ends the name.
      {std::string("ab\x81\0cd", 6), 260, "ab\x81"},
      {std::string("\x81\0cd", 4), 260, "\x81"},
      // Reserved device names get a leading "_".
      {"CON", 260, "_CON"},
      {"con.txt", 260, "_con.txt"},
      {"Prn.tar.gz", 260, "_Prn.tar.gz"},
      {"aux", 260, "_aux"},
      {"NUL.", 260, "_NUL"},
      {"nul ", 260, "_nul"},
      {"CON .txt", 260, "_CON .txt"},
      {"COM1", 260, "_COM1"},
      {"com9.log", 260, "_com9.log"},
      {"LPT1", 260, "_LPT1"},
      {"lPt9.x", 260, "_lPt9.x"},
      {"  CON", 260, "_CON"},
      // ...dropping the last character when the limit needs it.
      {"CON.txt", 9, "_CON.t"},
      {"CON.tx", 9, "_CON.t"},
      {"CON.t", 9, "_CON.t"},
      {"COM1.a", 9, "_COM1"},
      {"CON.ab\x81\x40", 10, "_CON.ab"},
      {"CON.a\x81\x40", 10, "_CON.a\x81\x40"},
      // Names that merely look alike stay as they are.
      {"CONSOLE", 260, "CONSOLE"},
      {"CONx.txt", 260, "CONx.txt"},
      {"xCON", 260, "xCON"},
      {"COM0", 260, "COM0"},
      {"COM10", 260, "COM10"},
      {"LPT", 260, "LPT"},
      {"CO", 260, "CO"},
      {"NULL.txt", 260, "NULL.txt"},
  };
  for (const NameCase& c : cases) {
    // Eight '#' bytes behind the buffer reveal writes past its end, and the 'x' filling makes sure
    // that the NULs found later were written by makeFileName.
    std::vector<char> buffer(static_cast<size_t>(c.size) + 8, '#');
    std::fill(buffer.begin(), buffer.begin() + c.size, 'x');
    makeFileName(c.text.c_str(), buffer.data(), c.size);
    const std::string got(buffer.data());
    EXPECT_EQ(got, c.name) << "text " << printable(c.text) << " with size " << c.size << " gave " << printable(got)
                           << ", expected " << printable(c.name);
    // Everything from the terminator to the end of the buffer must be NUL, not just one byte.
    for (int i = static_cast<int>(got.size()); i < c.size; ++i)
      EXPECT_EQ(buffer[i], '\0') << "text " << printable(c.text) << ": byte " << i << " is not NUL";
    for (size_t i = static_cast<size_t>(c.size); i < buffer.size(); ++i)
      EXPECT_EQ(buffer[i], '#') << "text " << printable(c.text) << ": written past the buffer at " << i;
  }
}

// A scratch folder with the entries the tests ask for, removed at the end.
class ScratchTree {
 public:
  ScratchTree() : root_(newTempFolder()) {}
  ~ScratchTree() {
    // Backwards, because an entry is recorded after the folder it lies in: the contents have to go
    // before their folder can.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) removeEntry(*it);
    if (!root_.empty()) removeEntry(root_);
  }
  const std::string& root() const { return root_; }
  // A parent named in relative must have been made by an earlier call. The path is recorded even
  // if making it failed, since EXPECT_TRUE lets the test go on.
  std::string folder(const std::string& relative) {
    const std::string path = inFolder(root_, relative);
    EXPECT_TRUE(makeFolder(path)) << "cannot make folder " << path;
    created_.push_back(path);
    return path;
  }
  std::string file(const std::string& relative, const std::string& bytes) {
    const std::string path = inFolder(root_, relative);
    EXPECT_TRUE(writeBytes(path, bytes)) << "cannot write " << path;
    created_.push_back(path);
    return path;
  }

 private:
  std::string root_;
  std::vector<std::string> created_;
};

const std::string letter = "Dear reader,\r\nhello.\r\n";
// The explicit length keeps the bytes behind the first NUL; built from the literal alone, the
// string would be just "a".
const std::string binary("a\0b\0\xFF", 5);
// The two long names add up to 100 + 64 = 164 characters before the root is counted, which takes
// the path past the 128 that the tests assert.
const std::string longFolder(100, 'L');
const std::string longFile = std::string(60, 'f') + ".txt";

struct Paths {
  std::string letter, empty, binary, folder, files, onlyFolders, longPath;
};

// Folders are made before the entries inside them. "files" holds only a file and "only-folders"
// only a folder, so that a wildcard match in either has a known kind.
Paths populate(ScratchTree& tree) {
  Paths p;
  p.letter = tree.file("letter.txt", letter);
  p.empty = tree.file("empty.txt", "");
  p.binary = tree.file("binary.bin", binary);
  p.folder = tree.folder("folder");
  p.files = tree.folder("files");
  tree.file(inFolder("files", "one.txt"), "one");
  p.onlyFolders = tree.folder("only-folders");
  tree.folder(inFolder("only-folders", "sub"));
  tree.folder(longFolder);
  p.longPath = tree.file(inFolder(longFolder, longFile), "far away");
  return p;
}

struct ExistsCase {
  std::string path;
  int expected;
};

TEST(FileExists, TellsFilesFromFoldersAndMissingPaths) {
  ScratchTree tree;
  ASSERT_FALSE(tree.root().empty());
  const Paths p = populate(tree);
  // Guards the long-path row: with a shorter path it would pass without testing anything special.
  ASSERT_GT(p.longPath.size(), 128u);
  const ExistsCase cases[] = {
      {p.letter, 1},
      {p.empty, 1},
      {p.binary, 1},
      {p.longPath, 1},
      {p.folder, 0},
      {tree.root(), 0},
      {inFolder(p.folder, ""), 0},
      {inFolder(tree.root(), "missing.txt"), 0},
      {inFolder(inFolder(tree.root(), "missing"), "letter.txt"), 0},
      {inFolder(p.letter, "inside"), 0},
      {"", 0},
      // Wildcards: the first match decides.
      {inFolder(p.files, "*.txt"), 1},
      {inFolder(p.files, "o?e.txt"), 1},
      {inFolder(p.files, "*.doc"), 0},
      {inFolder(p.onlyFolders, "s*"), 0},
      {inFolder(p.onlyFolders, "x*"), 0},
  };
  for (const ExistsCase& c : cases)
    EXPECT_EQ(fileExists(c.path.c_str()), c.expected) << "path " << printable(c.path);
  EXPECT_EQ(fileExists(nullptr), 0);
}

struct LoadCase {
  std::string path;
  bool loads;
  std::string bytes;
};

// A loaded block: the file's bytes, a NUL behind them, size + 10 bytes long.
void expectBlock(char* block, const LoadCase& c) {
  // Takes over the block in either case; a block that should not exist is reported and still
  // freed.
  if (!c.loads) {
    EXPECT_EQ(block, nullptr) << "path " << printable(c.path) << " gave a block, expected null";
    std::free(block);
    return;
  }
  // A failed ASSERT leaves only this helper, so the calling test goes on with its next case.
  ASSERT_NE(block, nullptr) << "path " << printable(c.path) << " gave null, expected " << printable(c.bytes);
  // Built by count, because the binary file has NULs inside and a comparison of C strings would
  // stop after its "a".
  const std::string got(block, c.bytes.size());
  EXPECT_EQ(got, c.bytes) << "path " << printable(c.path);
  EXPECT_EQ(block[c.bytes.size()], '\0') << "path " << printable(c.path) << ": no NUL behind the bytes";
  // Where the heap reports rounded sizes, only the lower bound of file size + 10 can be checked.
  if (heapBlockSizeIsExact)
    EXPECT_EQ(heapBlockSize(block), c.bytes.size() + 10) << "path " << printable(c.path);
  else
    EXPECT_GE(heapBlockSize(block), c.bytes.size() + 10) << "path " << printable(c.path);
  std::free(block);
}

TEST(LoadFile, LoadsWholeFilesOnly) {
  ScratchTree tree;
  ASSERT_FALSE(tree.root().empty());
  const Paths p = populate(tree);
  ASSERT_GT(p.longPath.size(), 128u);
  const LoadCase cases[] = {
      {p.letter, true, letter},
      {p.binary, true, binary},
      {p.longPath, true, "far away"},
      {p.empty, false, ""},
      {p.folder, false, ""},
      {inFolder(tree.root(), "missing.txt"), false, ""},
      {inFolder(p.files, "*.txt"), false, ""},
      {"", false, ""},
  };
  for (const LoadCase& c : cases) expectBlock(loadFile(c.path.c_str()), c);
  EXPECT_EQ(loadFile(nullptr), nullptr);
}

// A bare name names a file of the current folder and nothing else: the
// program's own folder is not searched.
TEST(LoadFile, BareNamesStayInTheCurrentFolder) {
  ScratchTree tree;
  ASSERT_FALSE(tree.root().empty());
  populate(tree);
  // The running program's file serves as a name that exists in the program's folder but not in the
  // scratch tree, so finding it would mean a search beyond the current folder.
  const std::string program = programFileName();
  ASSERT_FALSE(program.empty());
  const std::string before = currentFolder();
  ASSERT_TRUE(changeFolder(tree.root()));
  const LoadCase cases[] = {
      {"letter.txt", true, letter},
      {program, false, ""},
  };
  for (const LoadCase& c : cases) expectBlock(loadFile(c.path.c_str()), c);
  EXPECT_EQ(fileExists("letter.txt"), 1);
  EXPECT_EQ(fileExists(program.c_str()), 0);
  // Goes back before the tree is destroyed, as Windows does not remove a folder that is some
  // process's current one. Nothing after the change of folder can leave the test early, since a
  // failed ASSERT in expectBlock returns only from there.
  EXPECT_TRUE(changeFolder(before));
}

// A file that another program holds open for writing (and lets others
// read and write) still loads: the file is shared for reading and writing.
TEST(LoadFile, LoadsAFileOthersAreWriting) {
  ScratchTree tree;
  ASSERT_FALSE(tree.root().empty());
  const std::string path = tree.file("growing.log", "first line\n");
  // Append mode keeps the first line, and binary mode keeps each "\n" a single byte, so the
  // expected bytes are the same on every platform.
  std::FILE* writer = std::fopen(path.c_str(), "ab");
  ASSERT_NE(writer, nullptr);
  ASSERT_GE(std::fputs("second line\n", writer), 0);
  // Without the flush the second line could still sit in the writer's buffer, where loadFile
  // cannot see it.
  ASSERT_EQ(std::fflush(writer), 0);
  expectBlock(loadFile(path.c_str()), LoadCase{path, true, "first line\nsecond line\n"});
  // Closed only after the load, so that the file is open for writing during it, and before the
  // tree removes the file.
  std::fclose(writer);
}

}  // namespace
