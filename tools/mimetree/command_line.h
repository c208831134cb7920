#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The tool's command line: options anywhere, in any order, among the other
// arguments; "--" ends the options, so that every argument behind it is a
// FILE however it begins; "--NAME=VALUE" is "--NAME VALUE".

// One option the tool knows.
struct OptionSpec {
  const char* name;      // "--header"
  const char* argument;  // what it takes, in words ("NAME"), or null for nothing
  enum Kind : uint8_t {
    fileMode,  // a question about the message(s) in FILE
    textMode,  // a question about its own argument; no FILE
    modifier,  // changes how a file mode reads or answers
    action,    // --help, --version: answered without anything else
  } kind;
  // For a modifier, the file modes it goes with, as "--extract --text";
  // "" for the tree (a FILE alone); null for every file mode and the tree.
  const char* with;
};

// What the command line asks for.
struct Command {
  const OptionSpec* action = nullptr;  // --help or --version; the rest is then left alone
  const OptionSpec* mode = nullptr;    // null: the tree of FILE
  const char* modeArgument = nullptr;  // the mode's argument, when it takes one
  const char* file = nullptr;          // "-" for standard input; null for a text mode
  // The modifiers given, each with its argument ("" for one that takes none).
  std::vector<std::pair<const OptionSpec*, const char*>> modifiers;

  // given: the modifier named name was on the line.
  bool given(const char* name) const { return valueOf(name) != nullptr; }
  // valueOf: the argument of the modifier named name ("" when it takes
  // none), or null when it was not given.
  const char* valueOf(const char* name) const;
  // modeName: the mode's option, "" for the tree.
  const char* modeName() const { return mode ? mode->name : ""; }
};

// parseCommandLine: reads argv[1..argc) against the count options.  False
// with one line for people in *error (without "mimetree: ") when the line
// is wrong: an unknown option, an option without its argument or given
// twice, two modes, a second FILE, no FILE for a file mode, a FILE for a
// text mode, a modifier beside a mode it does not go with.  The strings in
// *command point into argv.
bool parseCommandLine(int argc, char** argv, const OptionSpec* options, std::size_t count, Command* command,
                      std::string* error);
