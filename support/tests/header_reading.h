// A reading of a header block as mail readers take it, kept apart from the
// library's own rules, so that what a header edit may do is stated in terms
// of what any reader then sees: which headers there are, and where the
// block ends.
#pragma once
#include <string>
#include <vector>

#include "string_list.h"

namespace headerreading {

// Which bytes end a line.  Readers differ here: some take CR LF, a lone CR
// and a lone LF alike, some only CR LF, some only LF (dropping a CR before
// it).  An edit is safe only when every one of them sees the same change.
enum class LineEnds { any, crLfOnly, lfOnly };
extern const LineEnds kAllLineEnds[3];
const char* nameOf(LineEnds ends);

// Field: one header as read: the line that starts it and every line
// behind it that begins with a blank or TAB.  name is what stands before
// the first colon of its first line (the whole line when there is none).
struct Field {
  std::string name;
  bool hasColon = false;
  std::vector<std::string> lines;  // without their line ends
  bool operator==(const Field& other) const {
    return name == other.name && hasColon == other.hasColon && lines == other.lines;
  }
};

// Block: the fields up to the first empty line, whether there is one, and
// the lines behind it (which a reader takes for the body).
struct Block {
  std::vector<Field> fields;
  bool ended = false;
  std::vector<std::string> behind;
};

// readBlock: text read as a header block with the given line ends.  A line
// that begins with a blank or TAB before any field is a field of its own.
Block readBlock(const std::string& text, LineEnds ends);

// joined: the texts of list, head to tail, as one text, as they are written
// out.
std::string joined(const StringList& list);

// describe: the block as one line per field, for failure messages.
std::string describe(const Block& block);

// editProblem: the empty text when, under every line-end convention, after
// reads as before with exactly one change to the header named name (ASCII
// case ignored) and none to anything else: the first such field of before
// taken out when newLine is empty (a removal), or else the first such field
// of before (or nothing, when there is none) replaced by the one field that
// newLine reads as.  Otherwise what a reader sees differently.  So no edit
// that passes adds a header, ends the block, or changes a header it was
// not asked to change.
std::string editProblem(const std::string& before, const std::string& after, const std::string& name,
                        const std::string& newLine);

// lineAskedFor: the header line setHeader(name, value) is to store: "name:
// value" ending in CR LF, the value's own line end (CR LF, CR or LF) made
// CR LF.
std::string lineAskedFor(const std::string& name, const std::string& value);

// readsAsOneHeader: true when line, under every line-end convention, is
// exactly one field named name (as spelt) with a colon behind it, and
// nothing else.
bool readsAsOneHeader(const std::string& line, const std::string& name);

}  // namespace headerreading
