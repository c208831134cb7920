// mimetree: shows how the support library reads a message.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command_line.h"
#include "decoded_header.h"
#include "extract.h"
#include "extract_all.h"
#include "json.h"
#include "message_driver.h"
#include "output.h"
#include "part_path.h"
#include "part_queries.h"
#include "readable_text.h"
#include "text_queries.h"
#include "tree_print.h"
#include "version.h"

namespace {

// Printed whole on standard output for --help and -h, while a wrong command line gets only
// wrongUse's single line. The options are written out by hand here, so a change to kOptions or
// kFileModes needs a matching change in this text.
const char kUsage[] =
    "usage: mimetree FILE                  the part tree, one line per part\n"
    "       mimetree --json FILE           the part tree as JSON, each byte b as U+00bb\n"
    "       mimetree --serialize FILE      the parsed tree written back to text\n"
    "       mimetree --header NAME [--decode] [--all] FILE\n"
    "                                      the value of the outermost part's header NAME;\n"
    "                                      --decode: in UTF-8 on one line, --all: every one\n"
    "       mimetree --extract PATH [--output OUT] FILE\n"
    "                                      the decoded body of the part at PATH (as --find\n"
    "                                      prints it), into OUT (replaced) when given\n"
    "       mimetree --extract-all DIR FILE\n"
    "                                      every attachment decoded into DIR (made when\n"
    "                                      missing), never overwriting; each path printed\n"
    "       mimetree --text FILE           the message's readable text in UTF-8\n"
    "       mimetree --find TYPE/SUBTYPE FILE\n"
    "                                      the number (\"0\" the outermost part, \"1.2\" its\n"
    "                                      first child's second child, \"2.1\" the first\n"
    "                                      part of the message inside part 2) of the\n"
    "                                      first part of that type; \"*\" or nothing\n"
    "                                      matches any\n"
    "       mimetree --addresses LIST      each address of LIST (- reads standard input),\n"
    "                                      its display name and the address proper,\n"
    "                                      TAB-separated\n"
    "       mimetree --filename TEXT       TEXT made into a file name of at most 255 bytes\n"
    "       mimetree --version             the version\n"
    "FILE - reads standard input.  A FILE whose first line begins with \"From \" is\n"
    "a mailbox (--mbox reads any FILE as one): each question is asked of every\n"
    "message, numbered from 1; tree lines begin with the number, parts are named\n"
    "N:PATH (\"3:1.2\"), --header values follow \"N\" and a TAB.  Options may stand\n"
    "anywhere; \"--\" ends them.  The tool prints, converts and queries; it never\n"
    "changes FILE.  Exit status 0; 1 when a file cannot be read or holds a NUL\n"
    "byte, when memory runs out, when no part matches (--find) or no header has\n"
    "that name (--header) or no part has PATH (--extract), in any message, when a\n"
    "decoded body is known to be incomplete (a base64 text cut short, an unknown\n"
    "transfer encoding); 2 for a wrong command line.  Notes on\n"
    "what the message claims but the tree could not take go to standard error.\n";

// wrongUse: one line naming what is wrong with the command line, and where
// to look; the whole usage text would bury it.
int wrongUse(const std::string& what) {
  std::fprintf(stderr, "mimetree: %s (see mimetree --help)\n", what.c_str());
  return 2;
}

// The options.  A mode that asks about FILE is also in kFileModes below,
// with what makes its question.
const OptionSpec kOptions[] = {
    {"--help", nullptr, OptionSpec::action, nullptr},          {"-h", nullptr, OptionSpec::action, nullptr},
    {"--version", nullptr, OptionSpec::action, nullptr},       {"--json", nullptr, OptionSpec::fileMode, nullptr},
    {"--serialize", nullptr, OptionSpec::fileMode, nullptr},   {"--header", "NAME", OptionSpec::fileMode, nullptr},
    {"--find", "TYPE/SUBTYPE", OptionSpec::fileMode, nullptr}, {"--extract", "PATH", OptionSpec::fileMode, nullptr},
    {"--extract-all", "DIR", OptionSpec::fileMode, nullptr},   {"--text", nullptr, OptionSpec::fileMode, nullptr},
    {"--output", "OUT", OptionSpec::modifier, "--extract"},    {"--decode", nullptr, OptionSpec::modifier, "--header"},
    {"--all", nullptr, OptionSpec::modifier, "--header"},      {"--addresses", "LIST", OptionSpec::textMode, nullptr},
    {"--filename", "TEXT", OptionSpec::textMode, nullptr},     {"--mbox", nullptr, OptionSpec::modifier, nullptr},
};

// makeQuestion: sets up the question a file mode asks of each message;
// false with the reason in *wrong when its arguments cannot be used.
using MakeQuestion = bool (*)(const Command& command, Question* question, std::string* wrong);

// Like the other makers, it has the MakeQuestion signature so that it can stand in kFileModes, and
// leaves the parameters it has no use for unnamed. A maker reads no message and prints nothing: it
// only stores the function to be run later.
bool treeQuestion(const Command&, Question* question, std::string*) {
  question->answer = printTree;
  return true;
}

bool jsonQuestion(const Command&, Question* question, std::string*) {
  question->answer = printJson;
  return true;
}

bool serializeQuestion(const Command&, Question* question, std::string*) {
  question->answer = writeSerialized;
  return true;
}

// Chooses the writer once, before any message is read: either flag leads to writeHeaderValues,
// which is handed both, and without flags writeHeader is used. The lambdas copy the name pointer
// and not its characters, so the argument text has to outlive the question.
bool headerQuestion(const Command& command, Question* question, std::string*) {
  const char* name = command.modeArgument;
  bool decode = command.given("--decode");
  bool all = command.given("--all");
  if (decode || all) {
    question->answer = [name, all, decode](Message& message, Output& out) {
      return writeHeaderValues(message, name, all, decode, out);
    };
  } else {
    question->answer = [name](Message& message, Output& out) { return writeHeader(message, name, out); };
  }
  question->missing = "no header named " + readable(name);
  return true;
}

// The type is handed on as typed: unlike extractQuestion, this maker checks nothing and so never
// makes the command line wrong.
bool findQuestion(const Command& command, Question* question, std::string*) {
  const char* type = command.modeArgument;
  question->answer = [type](Message& message, Output& out) { return writeFound(message, type, out); };
  question->missing = std::string("no part of type ") + type;
  return true;
}

// Checks the path before any message is read, so a malformed one ends as a wrong command line with
// status 2 and not as a missing part. splitMessagePath takes the message number into
// question->only and leaves the rest in section for parsePath: of 3:1.2, the 3 picks the message
// and 1.2 is parsed as the part. When this returns false the question may be half filled, and main
// then returns without using it.
bool extractQuestion(const Command& command, Question* question, std::string* wrong) {
  const char* path = command.modeArgument;
  std::string section;
  std::vector<long> numbers;
  if (!splitMessagePath(path, &question->only, &section) || !parsePath(section.c_str(), &numbers)) {
    *wrong = "\"" + readable(path) + "\" is no part path such as 0, 1.2 or 3:1.2";
    return false;
  }
  const char* output = command.valueOf("--output");
  // The vector numbers is captured by value because the local one is gone by the time the lambda
  // runs; output is copied as a pointer only.
  question->answerParts = [numbers, output](Message& message, Output& out) {
    return extractAnswer(message, numbers, output, out);
  };
  question->missing = "no part " + readable(path);
  return true;
}

bool extractAllQuestion(const Command& command, Question* question, std::string*) {
  const char* folder = command.modeArgument;
  question->answerParts = [folder](Message& message, Output& out) { return extractAllAnswer(message, folder, out); };
  return true;
}

bool textQuestion(const Command&, Question* question, std::string*) {
  question->answerParts = readableTextAnswer;
  return true;
}

struct FileMode {
  const char* option;  // "" for the tree
  MakeQuestion make;
};
// Each fileMode option in kOptions needs a row here under exactly the same name, since main finds
// its maker with strcmp; a mode without one ends in main's "no question for" message. The empty
// name in the first row stands for a command line that gives no mode.
const FileMode kFileModes[] = {
    {"", treeQuestion},
    {"--json", jsonQuestion},
    {"--serialize", serializeQuestion},
    {"--header", headerQuestion},
    {"--find", findQuestion},
    {"--extract", extractQuestion},
    {"--extract-all", extractAllQuestion},
    {"--text", textQuestion},
};

// Runs a text mode: the question gets the argument itself, with no Question object or Message
// involved. The output is flushed before the status is returned, because a failed write has to
// turn even a 0 into 1.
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

// Tries the kinds of command in turn, first an action, then a text mode, then a file mode, and
// returns the exit status of the one that fits. The locale is set before any of them runs, since
// the library's reading of text depends on it.
int main(int argc, char** argv) {
  // Names and addresses are text in the user's encoding: the library reads
  // it as the LC_CTYPE locale says (UTF-8 and single-byte code pages hide no
  // delimiter inside a character; a double-byte one does).
  std::setlocale(LC_CTYPE, "");
  Command command;
  std::string wrong;
  if (!parseCommandLine(argc, argv, kOptions, sizeof kOptions / sizeof kOptions[0], &command, &wrong)) {
    return wrongUse(wrong);
  }
  // Any action other than --version prints the usage, which is how --help and -h share one branch;
  // a new action needs a case of its own here.
  if (command.action) {
    // The version is the project's, written in one place for everything it
    // ships.
    std::fputs(std::strcmp(command.action->name, "--version") == 0 ? "mimetree " PELLAMOR_VERSION_TEXT "\n" : kUsage,
               stdout);
    // Standard output may be buffered, so a full disk can show up only at the flush; ferror also
    // catches a write that failed earlier, inside fputs. Either one makes the status 1.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  const char* mode = command.modeName();
  // The two text modes are compared by name because they have no row in kFileModes; left to the
  // loop below, they would be reported as having no question.
  if (std::strcmp(mode, "--addresses") == 0) return runOnText(writeAddresses, command.modeArgument);
  if (std::strcmp(mode, "--filename") == 0) return runOnText(writeFileName, command.modeArgument);
  for (const FileMode& fileMode : kFileModes) {
    if (std::strcmp(fileMode.option, mode) != 0) continue;
    Question question;
    // The question is made before runOnMessages is handed the file, so arguments that cannot be
    // used are reported without a message being read.
    if (!fileMode.make(command, &question, &wrong)) return wrongUse(wrong);
    return runOnMessages(command.file, command.given("--mbox"), question);
  }
  return wrongUse(std::string("no question for ") + mode);
}
