#pragma once
#include <cstddef>
#include <cstdint>

#include "string_list.h"

// One MIME entity: its header, body and trailer lines (each stored with a
// CR LF line end) and its children.  A part owns its lists, its boundary copy
// and its whole child chain; it does not own its own next sibling.
struct MimePart {
  // Up to 127 bytes each, the longest name RFC 6838 allows; longer names are
  // cut there.
  char type[128] = "";
  char subType[128] = "";
  char* boundary = nullptr;  // heap copy, without the leading "--"
  StringList headers;
  StringList body;
  StringList trailer;
  MimePart* next = nullptr;
  MimePart* firstChild = nullptr;
  // The delimiter lines as the text wrote them, so that they are written
  // back byte for byte.  openingPadding: the blanks that stood behind the
  // boundary on the line that opened this part (transport padding);
  // closingPadding: those behind the line that closed this part's
  // children.  Heap copies owned by the part, null when there were none.
  // closed: the text held that closing line; a part without children
  // writes its closing line (and what followed it) only then.
  char* openingPadding = nullptr;
  char* closingPadding = nullptr;
  bool closed = false;

  MimePart() = default;
  // ~MimePart: destroys the child chain (without recursion, so any depth and
  // any number of siblings is safe), the boundary copy and the three lists.
  ~MimePart();
  MimePart(const MimePart&) = delete;
  MimePart& operator=(const MimePart&) = delete;

  // Parts come from the library's allocator whoever creates them, so that
  // deletePartChain and `delete` release them the same way; `new MimePart`
  // gives null, not an exception, when memory runs out.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* block) noexcept;

  // parse: builds this part (and its children) from the text at *cursor and
  // leaves *cursor where parsing stopped.  parentBoundary is null for the
  // outermost part; it is copied, so it may be any text.  Never fails on
  // content: every line lands in some list.  The headers, body and trailer
  // are emptied first; type, subType, boundary and children stay, and new
  // children go behind the existing ones.
  // Every line is stored whole, however long, and a folded header as one
  // entry.  A part ends only at a line that is exactly "--" B or "--" B "--"
  // for the boundary B of a part around it (or parentBoundary): so a missing
  // closing line inside costs no later part of the message, and every other
  // line stays text of the part it stands in.  The part's own boundary is
  // tested first.
  // A delimiter line may carry blanks behind its boundary; they are kept in
  // openingPadding and closingPadding.
  // A part whose text names no usable type ("Content-Type:" missing, or
  // without a subtype) counts as text/plain, and as message/rfc822 among
  // the children of a multipart/digest: type and subType say so.  A part
  // that already has a type when parse is called keeps it until a
  // "Content-Type:" line replaces it.
  // Nesting of any depth is parsed without recursion, with one line buffer
  // for the whole tree, and each line is read once.  When memory runs out
  // the parse ends at the line it could not store: *cursor stands at the
  // start of that line, and everything before it is in the tree.
  void parse(const char** cursor, const char* parentBoundary);

  // parseChecked: exactly parse, and says how it ended, since a parse that
  // ran out of memory leaves the cursor at a line start just as one that
  // met a delimiter does.
  enum class Ending : uint8_t {
    complete,  // at the end of the text, behind the outermost closing line, or at a delimiter of parentBoundary
    noMemory,  // memory ran out: *cursor stands at the first line the tree does not hold
  };
  Ending parseChecked(const char** cursor, const char* parentBoundary);

  MimePart* getNext() const { return next; }
  MimePart* getFirstChild() const { return firstChild; }

  // findByType: first part, depth first and parent before children, starting
  // here and going on into later siblings, whose type and subtype match
  // (ASCII case ignored; null matches anything).  The tree keeps ownership.
  MimePart* findByType(const char* wantedType, const char* wantedSubType);

  // getHeader: copies the value of the first header line named name (no
  // colon) into value (valueSize >= 1 bytes, NUL-padded, always terminated),
  // white space after the colon skipped, line ends kept; the empty text
  // when no line matches.
  void getHeader(const char* name, char* value, int valueSize) const;

  // headerLine: the first of this part's own header entries named name (no
  // colon), matched as getHeader matches, or null when there is none or
  // name is null; the tree keeps ownership.  Tells an empty value from a
  // missing header, and its length bounds the value's.
  const StringListNode* headerLine(const char* name) const;

  // setHeader: replaces the first header line named name with "name: value",
  // removes it when value is empty, or inserts the line before the blank line
  // that ends the headers when there is none.  The line ends in CR LF: the
  // value's own line end (CR LF, CR or LF) becomes CR LF, a value without
  // one gets it.  Returns true when the headers changed; false, changing
  // nothing, for a null name or value, a name that is empty or holds a
  // colon, a blank, a control byte, CR or LF, a value with a line end that
  // is not followed by a blank or TAB (a fold), or when memory runs out.
  // So an edit never adds or ends any header but the one named: no value or
  // name can start another line of its own.
  bool setHeader(const char* name, const char* value);

  // serialize: the part and all its children written back to one text, in a
  // new heap block of exactly its length + 2 bytes that the caller frees with
  // free(); null when memory runs out.  Closing lines the text lacked are
  // added behind the children; every delimiter line the text held is
  // written as it stood, padding included.
  char* serialize() const;
};

// deletePartChain: destroys part (not null) and every sibling behind it,
// with all their children, without recursion.
void deletePartChain(MimePart* part);
