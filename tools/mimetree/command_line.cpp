/*
 * Turns argv into a Command in one pass, then judges the combination as a whole. The pass looks up
 * each option in the caller's table, keeps pointers to the matching entry and to the argument
 * text, and stops at the first error. Checks that need the whole line, such as a modifier beside
 * its mode, wait until after the loop, since the mode may come last. The Command must start out
 * fresh, because its fields are filled but not cleared, and the table and argv must outlive it.
 */
#include "command_line.h"

#include <cstring>

#include "output.h"

const char* Command::valueOf(const char* name) const {
  for (const auto& given : modifiers) {
    if (std::strcmp(given.first->name, name) == 0) return given.second;
  }
  return nullptr;
}

namespace {

std::string quoted(const char* text) { return "\"" + readable(text) + "\""; }

// What a mode needs, in words, for the message when something is missing.
std::string needs(const OptionSpec& mode) {
  std::string what = mode.argument ? mode.argument : "";
  if (mode.kind != OptionSpec::fileMode) return what;
  return what.empty() ? "FILE" : what + " and FILE";
}

// goesWith: the modifier may stand beside mode (null: the tree).
bool goesWith(const OptionSpec& modifier, const OptionSpec* mode) {
  if (mode && mode->kind == OptionSpec::textMode) return false;
  if (!modifier.with) return true;
  std::string name = mode ? mode->name : "";
  // Without a mode only an empty list fits; a list of mode names means the modifier needs one of
  // them.
  if (name.empty()) return modifier.with[0] == '\0';
  // Whole names only: "--header" is not in "--headers".
  std::string list = std::string(" ") + modifier.with + " ";
  return list.find(" " + name + " ") != std::string::npos;
}

}  // namespace

bool parseCommandLine(int argc, char** argv, const OptionSpec* options, std::size_t count, Command* command,
                      std::string* error) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    // A lone "-" is not an option, so it falls through and becomes the FILE.
    bool option = !optionsEnded && argument[0] == '-' && argument[1] != '\0';
    if (option && std::strcmp(argument, "--") == 0) {
      optionsEnded = true;
      continue;
    }
    if (!option) {
      if (command->file) {
        *error = "unexpected argument " + quoted(argument);
        return false;
      }
      command->file = argument;
      continue;
    }
    // "--name=value" names the option before the "=".
    const char* equals = std::strncmp(argument, "--", 2) == 0 ? std::strchr(argument, '=') : nullptr;
    // Cut at the first "=", so "--name=a=b" gives the name "--name" and the value "a=b".
    std::string name = equals ? std::string(argument, equals - argument) : std::string(argument);
    const OptionSpec* spec = nullptr;
    for (std::size_t k = 0; k < count; ++k) {
      if (name == options[k].name) spec = &options[k];
    }
    if (!spec) {
      *error = "unknown option " + quoted(name.c_str());
      return false;
    }
    // Stays "" rather than null for an option without an argument, because given() takes a null
    // value as "not on the line".
    const char* value = "";
    if (spec->argument) {
      if (equals) {
        value = equals + 1;
      } else if (i + 1 < argc) {
        // The next argument is taken whatever it looks like, even "--" or another option's name.
        value = argv[++i];
      } else {
        *error = name + " needs " + (spec->kind == OptionSpec::modifier ? spec->argument : needs(*spec));
        return false;
      }
    } else if (equals) {
      *error = name + " takes no value";
      return false;
    }
    switch (spec->kind) {
      case OptionSpec::action:
        // The first action wins, but the loop goes on, so a later unknown option still makes the
        // line wrong.
        if (!command->action) command->action = spec;
        break;
      case OptionSpec::fileMode:
      case OptionSpec::textMode:
        if (command->mode) {
          *error = command->mode == spec ? name + " given twice"
                                         : std::string(command->mode->name) + " and " + name + " cannot go together";
          return false;
        }
        command->mode = spec;
        command->modeArgument = spec->argument ? value : nullptr;
        break;
      case OptionSpec::modifier:
        if (command->given(spec->name)) {
          *error = name + " given twice";
          return false;
        }
        command->modifiers.emplace_back(spec, value);
        break;
    }
  }
  // An action is answered alone, so a missing FILE or an ill-matched modifier no longer matters.
  if (command->action) return true;
  const OptionSpec* mode = command->mode;
  if (mode && mode->kind == OptionSpec::textMode) {
    if (command->file) {
      *error = "unexpected argument " + quoted(command->file);
      return false;
    }
  } else if (!command->file) {
    *error = mode ? std::string(mode->name) + " needs " + needs(*mode) : std::string("no FILE given");
    return false;
  }
  for (const auto& given : command->modifiers) {
    if (goesWith(*given.first, mode)) continue;
    std::string with = given.first->with ? given.first->with : "";
    *error = std::string(given.first->name) + (mode ? " does not go with " + std::string(mode->name)
                                                    : " needs " + (with.empty() ? std::string("a FILE") : with));
    return false;
  }
  return true;
}
