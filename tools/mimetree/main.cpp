// mimetree: shows how the support library reads a message.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "input.h"
#include "json.h"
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
    "                                      the path (\"0\" the outermost part, \"1.2\" its\n"
    "                                      first child's second child) of the first part\n"
    "                                      of that type; \"*\" or nothing matches any\n"
    "       mimetree --addresses LIST      each address of LIST, its display name and\n"
    "                                      the address proper, TAB-separated\n"
    "       mimetree --filename TEXT       TEXT made into a file name\n"
    "FILE - reads standard input.  Exit status 0, 1 when a file cannot be read or\n"
    "no part matches, 2 for a wrong command line.\n";

int usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

enum class Mode { tree, json, serialize, header, find };

// runOnFile: reads and parses the file, then answers the question.
int runOnFile(Mode mode, const char* path, const char* argument) {
  Input input;
  std::string error;
  if (!readInput(path, &input, &error)) {
    std::fprintf(stderr, "mimetree: %s\n", error.c_str());
    return 1;
  }
  std::size_t textLength = std::strlen(input.bytes);
  if (textLength < input.length) {
    std::fprintf(stderr, "mimetree: %s: the text ends at the NUL byte at offset %zu; the %zu bytes from there are not read\n", path,
                 textLength, input.length - textLength);
  }
  MimePart root;
  const char* cursor = input.bytes;
  root.parse(&cursor, nullptr);
  std::size_t parsed = static_cast<std::size_t>(cursor - input.bytes);
  // The tree holds copies of every line: the input can go before the
  // answer is written, so a large message is not held twice.
  input.release();

  Output out;
  int status = 0;
  switch (mode) {
    case Mode::tree:
      printTree(root, out);
      if (parsed < textLength) {
        out.put("parsing stopped behind the closing delimiter at byte " + std::to_string(parsed) + " of " + std::to_string(textLength) +
                "\n");
      }
      break;
    case Mode::json: printJson(root, out); break;
    case Mode::serialize: status = writeSerialized(root, out); break;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string option = argv[1];
  if (option == "--help" || option == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && (option == "-" || option.compare(0, 2, "--") != 0)) return runOnFile(Mode::tree, argv[1], nullptr);
  if (argc == 3 && option == "--json") return runOnFile(Mode::json, argv[2], nullptr);
  if (argc == 3 && option == "--serialize") return runOnFile(Mode::serialize, argv[2], nullptr);
  if (argc == 4 && option == "--header") return runOnFile(Mode::header, argv[3], argv[2]);
  if (argc == 4 && option == "--find") return runOnFile(Mode::find, argv[3], argv[2]);
  if (argc == 3 && option == "--addresses") return runOnText(writeAddresses, argv[2]);
  if (argc == 3 && option == "--filename") return runOnText(writeFileName, argv[2]);
  return usage();
}
