// mimetree: shows how the support library reads a message.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "input.h"
#include "input_notes.h"
#include "json.h"
#include "mime_parse_watch.h"
#include "mime_part.h"
#include "output.h"
#include "part_queries.h"
#include "text_queries.h"
#include "tree_print.h"

namespace {

const char kUsage[] =
    "usage: mimetree FILE                  the part tree, one line per part\n"
    "       mimetree --json FILE           the part tree as JSON, each byte b as U+00bb\n"
    "       mimetree --serialize FILE      the parsed tree written back to text\n"
    "       mimetree --header NAME FILE    the value of the outermost part's header NAME\n"
    "       mimetree --find TYPE/SUBTYPE FILE\n"
    "                                      the number (\"0\" the outermost part, \"1.2\" its\n"
    "                                      first child's second child, \"2.1\" the first\n"
    "                                      part of the message inside part 2) of the\n"
    "                                      first part of that type; \"*\" or nothing\n"
    "                                      matches any\n"
    "       mimetree --addresses LIST      each address of LIST, its display name and\n"
    "                                      the address proper, TAB-separated\n"
    "       mimetree --filename TEXT       TEXT made into a file name\n"
    "FILE - reads standard input.  The tool prints, converts and queries; it\n"
    "never changes FILE.  Exit status 0; 1 when a file cannot be read or holds a\n"
    "NUL byte, when memory runs out, when no part matches (--find) or no header\n"
    "has that name (--header); 2 for a wrong command line.  Notes on what the\n"
    "message claims but the tree could not take go to standard error.\n";

// wrongUse: one line naming what is wrong with the command line, and where
// to look; the whole usage text would bury it.
int wrongUse(const std::string& what) {
  std::fprintf(stderr, "mimetree: %s (see mimetree --help)\n", what.c_str());
  return 2;
}

enum class Mode { tree, json, serialize, header, find };

// The tree of the file the tool was given.  It is never destroyed: the
// process ends as soon as the answer is out, and giving back a million
// stored lines one by one would cost more than reading them.  Held here, it
// stays reachable to the end, so leak checkers do not count it.
MimePart* keptTree = nullptr;

// A mapped file's pages go back a few megabytes at a time as the parse
// leaves them behind, so the text and its tree are never both held whole.
constexpr std::size_t kReleaseEvery = std::size_t(4) << 20;

// releaseRead: gives back what the parse has left behind and has the next
// stretch mapped ahead of it.
void releaseRead(void* input, const char* upTo) { static_cast<Input*>(input)->releaseBefore(upTo, 2 * kReleaseEvery); }

// runOnFile: reads and parses the file, then answers the question.  The
// library reads text up to its first NUL byte, so an input holding one
// could not be shown or given back whole: that is an error, not a quiet cut.
int runOnFile(Mode mode, const char* path, const char* argument) {
  Input input;
  std::string error;
  if (!readInput(path, &input, &error)) {
    std::fprintf(stderr, "mimetree: %s\n", error.c_str());
    return 1;
  }
  keptTree = new MimePart;
  if (!keptTree) {
    std::fprintf(stderr, "mimetree: %s: not enough memory\n", path);
    return 1;
  }
  MimePart& root = *keptTree;
  const char* cursor = input.bytes;
  releaseRead(&input, cursor);
  MimePart::Ending ending = parseWatched(&root, &cursor, nullptr, ParseWatch{releaseRead, &input, kReleaseEvery});
  std::size_t parsed = static_cast<std::size_t>(cursor - input.bytes);
  if (inputShrank()) {
    std::fprintf(stderr, "mimetree: %s: the file was cut shorter while it was being read\n", path);
    return 1;
  }
  // The tree would be the message's beginning only.
  if (ending == MimePart::Ending::noMemory) {
    std::fprintf(stderr, "mimetree: %s: not enough memory\n", path);
    return 1;
  }
  // The parse reads up to the first NUL byte and never past it, so a NUL,
  // if there is one, stands where the parse stopped or behind it.
  const void* nul = std::memchr(cursor, '\0', input.length - parsed);
  if (nul) {
    std::fprintf(stderr, "mimetree: %s: a NUL byte at offset %zu; message text cannot hold one\n", path,
                 static_cast<std::size_t>(static_cast<const char*>(nul) - input.bytes));
    return 1;
  }
  // What stands behind the outermost closing line is no part of the tree
  // but of the message: the converters give it back.  The tree holds copies
  // of every line, so the input can go before the answer is written and a
  // large message is not held twice.
  std::string rest(cursor, input.length - parsed);
  input.release();

  printInputNotes(path, root, rest, parsed);
  Output out;
  int status = 0;
  switch (mode) {
    case Mode::tree: status = printTree(root, out); break;
    case Mode::json: status = printJson(root, rest, out); break;
    case Mode::serialize: status = writeSerialized(root, rest, out); break;
    case Mode::header: status = writeHeader(root, argument, out); break;
    case Mode::find: status = writeFound(root, argument, out); break;
  }
  if (!out.flush()) {
    std::fprintf(stderr, "mimetree: cannot write the output\n");
    return 1;
  }
  return status;
}

int runOnText(int (*question)(const char*, Output&), const char* text) {
  Output out;
  int status = question(text, out);
  if (!out.flush()) {
    std::fprintf(stderr, "mimetree: cannot write the output\n");
    return 1;
  }
  return status;
}

// The options, with what each takes besides itself.
struct Option {
  const char* name;
  const char* needs;  // in words, for the message when it is missing
  int arguments;
};
const Option kOptions[] = {
    {"--json", "FILE", 1},        {"--serialize", "FILE", 1},     {"--header", "NAME and FILE", 2},
    {"--find", "TYPE/SUBTYPE and FILE", 2}, {"--addresses", "LIST", 1}, {"--filename", "TEXT", 1},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return wrongUse("no FILE given");
  std::string option = argv[1];
  if (option == "--help" || option == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (option == "-" || option.compare(0, 2, "--") != 0) {
    if (argc > 2) return wrongUse("unexpected argument \"" + readable(argv[2]) + "\"");
    return runOnFile(Mode::tree, argv[1], nullptr);
  }
  const Option* known = nullptr;
  for (const Option& o : kOptions) {
    if (option == o.name) known = &o;
  }
  if (!known) return wrongUse("unknown option \"" + readable(argv[1]) + "\"");
  if (argc < 2 + known->arguments) return wrongUse(option + " needs " + known->needs);
  if (argc > 2 + known->arguments) return wrongUse("unexpected argument \"" + readable(argv[2 + known->arguments]) + "\"");
  if (option == "--json") return runOnFile(Mode::json, argv[2], nullptr);
  if (option == "--serialize") return runOnFile(Mode::serialize, argv[2], nullptr);
  if (option == "--header") return runOnFile(Mode::header, argv[3], argv[2]);
  if (option == "--find") return runOnFile(Mode::find, argv[3], argv[2]);
  if (option == "--addresses") return runOnText(writeAddresses, argv[2]);
  return runOnText(writeFileName, argv[2]);
}
