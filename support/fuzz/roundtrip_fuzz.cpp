// Round trips under fuzzing.  Every input is used twice:
//  - as message text as it stands: the serializer must write exactly what a
//    plain recursive writer makes of the tree, and whenever the output is
//    the input with its line ends normalised (up to where parsing stopped),
//    parsing the output must give the same tree again;
//  - as a recipe for a well-formed message (folded headers, every kind of
//    line end, nesting, boundaries equal to or prefixes of their parent's,
//    delimiter lines padded with blanks, multiparts without children, lines
//    that only begin like a delimiter,
//    preambles and epilogues): there the output must be the normalised
//    input up to the outermost closing line, and parsing it must give the
//    same tree.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mime_part.h"
#include "tests/mime_tree_testing.h"
#include "tests/tree_check.h"

namespace mt = mimetesting;

namespace {

[[noreturn]] void fail(const char* what, const std::string& input, const std::string& got,
                       const std::string& expected) {
  std::fprintf(stderr, "%s\ninput:    %s\ngot:      %s\nexpected: %s\n", what, printable(input).c_str(),
               printable(got).c_str(), printable(expected).c_str());
  std::abort();
}

// Parsed: a tree parsed from text, with how much of the text it took.
struct Parsed {
  MimePart tree;
  size_t consumed = 0;
  explicit Parsed(const std::string& text) {
    const char* cursor = text.c_str();
    tree.parse(&cursor, nullptr);
    consumed = static_cast<size_t>(cursor - text.c_str());
  }
};

// checkReparse: parsing text (a serializer output) must take all of it and
// give the tree it came from, and writing that tree again the same text.
void checkReparse(const MimePart& tree, const std::string& text, const std::string& input) {
  Parsed again(text);
  if (again.consumed != text.size()) fail("the output is not read to its end", input, text, "");
  if (!sameTree(tree, again.tree)) {
    fail("parsing the output gives another tree", input, mt::describeTree(again.tree), mt::describeTree(tree));
  }
  std::string second = mt::takeText(again.tree.serialize());
  if (second != text) fail("a second round trip changes the text", input, second, text);
}

void checkRaw(const std::string& input) {
  Parsed parsed(input);
  std::string problems = checkTree(parsed.tree);
  if (!problems.empty()) fail("the parser broke its promises", input, problems, "");
  char* block = parsed.tree.serialize();
  if (block == nullptr) fail("serialize gave null", input, "", "");
  std::string text = mt::takeText(block);
  std::string reference = mt::referenceText(parsed.tree);
  if (text != reference) fail("serialize differs from the recursive writer", input, text, reference);
  if (text == mt::normaliseLineEnds(input.substr(0, parsed.consumed))) {
    checkReparse(parsed.tree, text, input);
  }
}

// Recipe: reads choices from the fuzzer's bytes; zeros once they run out.
struct Recipe {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  unsigned next(unsigned range) { return at < size ? data[at++] % range : 0; }
  bool more() const { return at < size; }
};

// Message: the text being written, with what the parser must not mistake.
struct Message {
  std::string text;
  bool lastEndWasCr = false;
  long parts = 0;

  // line: content (no CR, LF or NUL) and a line end of the recipe's choice.
  // An empty line behind a lone CR must not end in a lone LF: the two would
  // read as one CR LF and the empty line would vanish.
  void line(Recipe& r, const std::string& content) {
    static const char* const ends[] = {"\r\n", "\n", "\r"};
    unsigned end = r.next(3);
    if (end == 1 && content.empty() && lastEndWasCr) end = 0;
    text += content;
    text += ends[end];
    lastEndWasCr = end == 2;
  }
};

// words: up to `most` bytes of line content, never CR, LF or NUL.
std::string words(Recipe& r, unsigned most) {
  static const char alphabet[] =
      "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-=;:\"/.\t\xC4\xE9\x82\xA0";
  std::string out;
  unsigned n = r.next(most + 1);
  for (unsigned i = 0; i < n; ++i) out += alphabet[r.next(sizeof alphabet - 1)];
  return out;
}

const char* const kBoundaries[] = {"a", "ab", "b", "=_x"};

// padding: transport padding behind a delimiter's boundary, mostly none.
std::string padding(Recipe& r) {
  static const char* const blanks[] = {"", "", "", " ", "\t", "  \t "};
  return blanks[r.next(6)];
}

// textLine: a body, preamble or trailer line.  One that starts with a dash
// gets "-- " so that it never reads as a delimiter (no boundary starts with
// a blank); a signature separator is a fine line to have anyway.  Some are
// look-alikes: a boundary with more than blanks behind it, which is text
// wherever it stands (no boundary holds a blank or "!").
std::string textLine(Recipe& r) {
  if (r.next(8) == 0) {
    static const char* const tails[] = {"!", " !", "--!", "-- x", "---x", "\tx"};
    return std::string("--") + kBoundaries[r.next(4)] + tails[r.next(6)];
  }
  std::string content = words(r, 30);
  if (!content.empty() && content[0] == '-') content = "-- " + content.substr(1);
  return content;
}

void textLines(Recipe& r, Message& m, unsigned most) {
  for (unsigned n = r.next(most + 1); n > 0; --n) m.line(r, textLine(r));
}

// headerLines: a few header lines, some folded over continuation lines.
void headerLines(Recipe& r, Message& m) {
  static const char* const names[] = {"From", "To", "Subject", "X-Note", "Received"};
  for (unsigned n = r.next(3); n > 0; --n) {
    std::string value = words(r, 20);
    if (!value.empty() && (value[0] == ' ' || value[0] == '\t')) value[0] = 'v';
    m.line(r, std::string(names[r.next(5)]) + ":" + (r.next(2) ? " " : "") + value);
    for (unsigned folds = r.next(3); folds > 0; --folds) {
      m.line(r, std::string(r.next(2) ? " " : "\t") + words(r, 20));
    }
  }
}

// boundaryParameter: the boundary in one of the forms senders write it:
// plain or quoted, with blanks or comments around "=", with quoted-pairs,
// cut into continuations, or percent-encoded as an extended value.
std::string boundaryParameter(Recipe& r, const std::string& boundary) {
  switch (r.next(7)) {
    case 0:
      return "boundary=" + boundary;
    case 1:
      return "boundary=\"" + boundary + "\"";
    case 2:
      return r.next(2) ? "boundary = \"" + boundary + "\"" : "boundary=(c) " + boundary + " (d)";
    case 3: {
      std::string quoted;
      for (char c : boundary) quoted += r.next(2) ? std::string("\\") + c : std::string(1, c);
      return "charset=\"x;y\"; boundary=\"" + quoted + "\"";
    }
    case 4: {
      size_t cut = r.next(static_cast<unsigned>(boundary.size()) + 1);
      std::string first = "boundary*0=\"" + boundary.substr(0, cut) + "\"";
      std::string second = "boundary*1=" + boundary.substr(cut);
      if (cut == boundary.size()) second = "boundary*1=\"\"";
      return r.next(2) ? first + "; " + second : second + "; " + first;
    }
    case 5: {
      static const char hex[] = "0123456789ABCDEF";
      std::string encoded;
      for (unsigned char c : boundary) {
        if (r.next(2)) {
          encoded += '%';
          encoded += hex[c >> 4];
          encoded += hex[c & 15];
        } else {
          encoded += static_cast<char>(c);
        }
      }
      return "boundary=old; boundary*=us-ascii'en'" + encoded;
    }
    default:
      return "boundary*0*=''" + boundary;
  }
}

// part: one part and all below it.  depth limits nesting so that a recipe
// stays a readable size.
void part(Recipe& r, Message& m, const char* parentBoundary, int depth, size_t* epilogueAt) {
  ++m.parts;
  bool multipart = depth < 4 && r.next(3) == 0;
  const char* boundary = nullptr;
  headerLines(r, m);
  if (multipart) {
    boundary = parentBoundary != nullptr && r.next(4) == 0 ? parentBoundary : kBoundaries[r.next(4)];
    std::string parameter = boundaryParameter(r, boundary);
    if (r.next(2)) {
      m.line(r, std::string("Content-Type: multipart/mixed") + (r.next(4) ? "" : " (a comment)") + "; " + parameter);
    } else {
      m.line(r, "Content-type: (c) Multipart / Alternative;");
      m.line(r, "\t" + parameter);
    }
  } else if (r.next(2)) {
    m.line(r, "Content-Type: text/plain; charset=us-ascii");
  }
  headerLines(r, m);
  m.line(r, "");
  textLines(r, m, 3);
  if (!multipart) return;
  // A multipart may have no children at all: its closing line still stands.
  for (unsigned children = r.next(4); children > 0; --children) {
    m.line(r, std::string("--") + boundary + padding(r));
    part(r, m, boundary, depth + 1, nullptr);
  }
  m.line(r, std::string("--") + boundary + "--" + padding(r));
  if (epilogueAt != nullptr) *epilogueAt = m.text.size();
  textLines(r, m, 2);
}

void checkRecipe(const uint8_t* data, size_t size) {
  Recipe r{data, size};
  Message m;
  size_t epilogueAt = std::string::npos;
  part(r, m, nullptr, 0, &epilogueAt);
  // The very last line may go without its line end.
  if (r.next(2) && m.text.size() >= 2 && m.text.back() == '\n' && m.text[m.text.size() - 2] == '\r' &&
      m.text.size() >= 3 && m.text[m.text.size() - 3] != '\n' && m.text[m.text.size() - 3] != '\r') {
    m.text.resize(m.text.size() - 2);
    if (epilogueAt > m.text.size()) epilogueAt = m.text.size();
  }
  const std::string& input = m.text;
  Parsed parsed(input);
  size_t end = epilogueAt == std::string::npos ? input.size() : epilogueAt;
  if (parsed.consumed != end) {
    fail("parsing did not stop behind the outermost closing line", input, std::to_string(parsed.consumed),
         std::to_string(end));
  }
  TreeShape shape = shapeOf(parsed.tree);
  if (shape.parts != m.parts) {
    fail("the tree does not have the parts written", input, std::to_string(shape.parts), std::to_string(m.parts));
  }
  std::string text = mt::takeText(parsed.tree.serialize());
  std::string expected = mt::normaliseLineEnds(input.substr(0, end));
  if (text != expected) fail("the round trip is not the normalised input", input, text, expected);
  checkReparse(parsed.tree, text, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  checkRaw(std::string(bytes, strnlen(bytes, size)));
  checkRecipe(data, size);
  return 0;
}
