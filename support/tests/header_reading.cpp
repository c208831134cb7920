/*
 * Splits header text into lines under three line-end conventions, groups the lines into fields,
 * and compares the readings taken before and after an edit. Splitting comes first, since the same
 * bytes can be one line to one reader and two to another. The grouped blocks then serve both the
 * comparison of two texts and the check that a single line holds just one header. No state is kept
 * between calls, so they can come in any order.
 */
#include "header_reading.h"

#include <cstddef>

#include "printable.h"

namespace headerreading {

const LineEnds kAllLineEnds[3] = {LineEnds::any, LineEnds::crLfOnly, LineEnds::lfOnly};

const char* nameOf(LineEnds ends) {
  switch (ends) {
    case LineEnds::any:
      return "CR LF, CR and LF";
    case LineEnds::crLfOnly:
      return "CR LF only";
    default:
      return "LF only";
  }
}

namespace {

// A last line without a line end still counts, and a line end at the very end adds no empty line.
// Under crLfOnly a lone CR or LF stays inside the line: "a\nb\r\n" is one line there and two under
// the others.
std::vector<std::string> physicalLines(const std::string& text, LineEnds ends) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t at = 0; at < text.size(); ++at) {
    char c = text[at];
    bool crLf = c == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    bool end = false;
    switch (ends) {
      case LineEnds::any:
        end = c == '\r' || c == '\n';
        break;
      case LineEnds::crLfOnly:
        end = crLf;
        break;
      case LineEnds::lfOnly:
        if (crLf) continue;  // the CR before an LF is dropped
        end = c == '\n';
        break;
    }
    if (!end) {
      line += c;
      continue;
    }
    // Steps over the LF of a pair; under LineEnds::any it would otherwise end a second, empty
    // line, which readBlock takes for the end of the block.
    if (crLf && ends != LineEnds::lfOnly) ++at;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// ASCII only and independent of the locale; bytes from 0x80 up come back unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// firstNamed: the index of the first field called name, or fields.size().
size_t firstNamed(const std::vector<Field>& fields, const std::string& name) {
  for (size_t i = 0; i < fields.size(); ++i) {
    // A line without a colon carries its whole text as name, so hasColon keeps a bare "Subject"
    // from matching.
    if (fields[i].hasColon && sameName(fields[i].name, name)) return i;
  }
  return fields.size();
}

// Works on its own copy. An index equal to the size removes nothing, which editProblem relies on
// when the header is new.
std::vector<Field> without(std::vector<Field> fields, size_t index) {
  if (index < fields.size()) fields.erase(fields.begin() + static_cast<long>(index));
  return fields;
}

std::string describeFields(const std::vector<Field>& fields) {
  std::string out;
  for (const Field& f : fields) out += "\n    " + printable(f.lines);
  return out;
}

}  // namespace

Block readBlock(const std::string& text, LineEnds ends) {
  Block block;
  for (const std::string& line : physicalLines(text, ends)) {
    if (block.ended) {
      block.behind.push_back(line);
    } else if (line.empty()) {
      // Only a line of no bytes ends the block; one holding just blanks continues the field above
      // it.
      block.ended = true;
    } else if ((line[0] == ' ' || line[0] == '\t') && !block.fields.empty()) {
      block.fields.back().lines.push_back(line);
    } else {
      Field field;
      size_t colon = line.find(':');
      field.hasColon = colon != std::string::npos;
      // A blank before the colon stays in the name, so "Subject : x" does not match "Subject".
      field.name = line.substr(0, colon);
      field.lines.push_back(line);
      block.fields.push_back(field);
    }
  }
  return block;
}

std::string joined(const StringList& list) {
  std::string text;
  for (const StringListNode* node = list.head; node != nullptr; node = node->next) {
    if (node->text != nullptr) text.append(node->text, node->length);
  }
  return text;
}

std::string describe(const Block& block) {
  return "fields:" + describeFields(block.fields) + (block.ended ? "\n  then the end of the block" : "\n  no end") +
         (block.behind.empty() ? "" : ", then " + printable(block.behind));
}

std::string editProblem(const std::string& before, const std::string& after, const std::string& name,
                        const std::string& newLine) {
  for (LineEnds ends : kAllLineEnds) {
    Block was = readBlock(before, ends);
    Block is = readBlock(after, ends);
    std::string reading =
        std::string(" (line ends: ") + nameOf(ends) + ")\n  before: " + describe(was) + "\n  after: " + describe(is);
    if (is.ended != was.ended || is.behind != was.behind) return "the block ends elsewhere" + reading;
    size_t old = firstNamed(was.fields, name);
    if (newLine.empty()) {
      if (old == was.fields.size()) return "a removal with no header of that name" + reading;
      if (is.fields != without(was.fields, old)) return "not exactly the one header removed" + reading;
      continue;
    }
    std::vector<Field> asked = readBlock(newLine, ends).fields;
    if (asked.size() != 1) return "the line asked for reads as " + std::to_string(asked.size()) + " headers" + reading;
    size_t now = firstNamed(is.fields, name);
    if (now == is.fields.size() || !(is.fields[now] == asked[0])) {
      return "the header asked for is not there as asked" + reading + "\n  asked: " + describeFields(asked);
    }
    // Both sides drop their own field, so the header may move: A, Subject, B turned into A, B,
    // Subject leaves A, B twice and passes.
    if (without(is.fields, now) != without(was.fields, old)) return "another header changed" + reading;
  }
  return "";
}

std::string lineAskedFor(const std::string& name, const std::string& value) {
  size_t n = value.size();
  size_t cut = 0;
  // The size tests come first because n - 2 and n - 1 would wrap on a shorter value. One line end
  // at most is cut.
  if (n >= 2 && value[n - 2] == '\r' && value[n - 1] == '\n') {
    cut = 2;
  } else if (n >= 1 && (value[n - 1] == '\r' || value[n - 1] == '\n')) {
    cut = 1;
  }
  return name + ": " + value.substr(0, n - cut) + "\r\n";
}

bool readsAsOneHeader(const std::string& line, const std::string& name) {
  for (LineEnds ends : kAllLineEnds) {
    Block block = readBlock(line, ends);
    // The name is compared exactly here, without sameName's case folding.
    if (block.ended || block.fields.size() != 1 || !block.fields[0].hasColon || block.fields[0].name != name) {
      return false;
    }
  }
  return true;
}

}  // namespace headerreading
