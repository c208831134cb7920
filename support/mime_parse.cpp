#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "content_type.h"
#include "heap_copy.h"
#include "heap_resize.h"
#include "mime_part.h"
#include "mime_parse_watch.h"
#include "open_boundaries.h"
#include "text.h"

namespace {

// The line buffer's first size; it grows (doubling) for a longer line, so
// that every line and every folded header is stored whole.
constexpr std::size_t kFirstLineBufferSize = 65540;
// A read always has at least this many bytes of the buffer, two of them
// kept back for the CR LF and terminator endWithCrLf may add.
constexpr std::size_t kLeastRoom = 256;
// A stored line's length must fit a node's 32-bit count; a longer line
// counts as memory that cannot be had.
constexpr std::size_t kLongestLine = 0xFFFFFFF0u;

constexpr char kContentType[] = "Content-Type:";
constexpr std::size_t kContentTypeLength = sizeof kContentType - 1;

enum class Mode : uint8_t { headers, body, trailer };

// One open part.  The boundary length is kept because a line that starts
// with "--" must cost no more than its own length, however long the
// boundaries are.  Kept small: a tree thousands of parts deep holds one
// frame per level (a boundary comes from one stored line, so its length
// fits 32 bits).
struct Frame {
  MimePart* part;
  MimePart* lastChild;      // so that linking a child never walks the chain
  uint32_t boundaryLength;  // of part->boundary, fixed once the body starts
  Mode mode;
  bool boundaryOpen;  // part->boundary is in the parser's open boundaries
};

// Turns the LF that readLine stores into CR LF, or adds CR LF behind a line
// that has none (the text's last line, or one whose line end readLine took
// along with a read that filled its room); returns the new length.
std::size_t endWithCrLf(char* line, std::size_t n) {
  if (n > 0 && line[n - 1] == '\n') {
    line[n - 1] = '\r';
    line[n] = '\n';
    line[n + 1] = '\0';
    return n + 1;
  }
  line[n] = '\r';
  line[n + 1] = '\n';
  line[n + 2] = '\0';
  return n + 2;
}

// A line's reading as a delimiter of one part's own boundary: it opens a
// child or closes the children, and the padding behind the boundary (or
// behind the closing "--") starts at paddingAt, running up to the CR LF.
struct Delimiter {
  enum Kind : uint8_t { none, opening, closing } kind;
  std::size_t paddingAt;
};

// Transport padding: the blanks a sender may put behind a delimiter's
// boundary.
bool blanksOnly(const char* text, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] != ' ' && text[i] != '\t') return false;
  }
  return true;
}

// The length of the n bytes at text without the blanks at their end.
std::size_t withoutPadding(const char* text, std::size_t n) {
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
  return n;
}

// The state of one parse: the open parts as an explicit stack, so that no
// nesting depth can exhaust the thread's stack, the one line buffer they
// share (a part's line is dead while its child parses), and the boundaries
// of the open parts, so that a line is known for a delimiter of any of them.
class Parser {
 public:
  // line: a block of capacity bytes from supportAllocate; the parser owns it
  // from now on.  outerBoundary: the caller's parent boundary, or null.
  Parser(const char** cursor, char* line, std::size_t capacity, const char* outerBoundary)
      : cursor_(cursor), line_(line), capacity_(capacity), outerBoundary_(outerBoundary) {}
  // watch: told how far the parse has read; null for no one.
  void setWatch(const ParseWatch* watch) {
    watch_ = watch;
    if (watch) nextReport_ = *cursor_ + (watch->every ? watch->every : 1);
  }
  ~Parser() {
    std::free(line_);
    std::free(frames_);
  }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  bool open(MimePart* part) {
    if (outerBoundary_ && !boundaries_.add(outerBoundary_, std::strlen(outerBoundary_))) return false;
    if (!reserveFrame()) return false;
    MimePart* last = part->firstChild;
    while (last && last->next) last = last->next;
    frames_[depth_++] = Frame{part, last, 0, Mode::headers, false};
    return true;
  }

  void run();
  // noMemory: the parse stopped because memory ran out.
  bool noMemory() const { return noMemory_; }

 private:
  // stored: a long body or trailer line went straight into its list.
  enum class Read { line, stored, end, noMemory };
  Read readNext();
  Read readWhole(std::size_t at, std::size_t* length);
  Read storeLong();
  bool growLine(std::size_t used);
  bool joinContinuations();
  bool startBody(Frame& frame);
  Delimiter ownDelimiter(const Frame& frame) const;
  bool enclosingDelimiter(const Frame& frame) const;
  bool openChild(std::size_t paddingAt);
  bool close(Frame& frame, std::size_t paddingAt);
  bool reserveFrame();  // room for one more open part
  // Hands the current line back: to the enclosing part, which takes it as
  // its own next line, or to the caller through the cursor.  True when the
  // outermost part ended.
  bool leave();
  void stopAtLine() { *cursor_ = lineStart_; }
  // Memory ran out: the parse ends at the start of the line it could not
  // store.
  void fail() {
    noMemory_ = true;
    stopAtLine();
  }
  // padding: a heap copy of the blanks behind the boundary on the current
  // line, from paddingAt up to its CR LF; *copy stays null when there are
  // none.  False when the copy cannot be had.
  bool padding(std::size_t paddingAt, char** copy) const;

  const char** cursor_;
  char* line_;
  std::size_t capacity_;
  const char* outerBoundary_;
  std::size_t lineLength_ = 0;  // with its CR LF
  const char* lineStart_ = nullptr;
  bool pending_ = false;  // line_ holds a line that an inner part gave back
  Frame* frames_ = nullptr;
  std::size_t depth_ = 0;
  std::size_t frameCapacity_ = 0;
  OpenBoundaries boundaries_;
  const ParseWatch* watch_ = nullptr;
  const char* nextReport_ = nullptr;
  bool noMemory_ = false;
};

bool Parser::reserveFrame() {
  if (depth_ < frameCapacity_) return true;
  std::size_t capacity = grownCount(frameCapacity_, sizeof(Frame));
  // Grown in place where the heap can: a deep tree's stack is not copied
  // into fresh pages at every doubling.
  if (capacity == 0) return false;
  Frame* frames = static_cast<Frame*>(supportResize(frames_, capacity * sizeof(Frame)));
  if (!frames) return false;
  frames_ = frames;
  frameCapacity_ = capacity;
  return true;
}

// Doubles the line buffer, keeping its first used bytes.  A stored line's
// length must fit a node's 32-bit count, so a longer one counts as memory
// that cannot be had.
bool Parser::growLine(std::size_t used) {
  std::size_t capacity = capacity_ * 2;
  if (capacity < used + kLeastRoom) capacity = used + kLeastRoom;
  if (used > kLongestLine || capacity < capacity_) return false;
  char* line = static_cast<char*>(supportAllocate(capacity));
  if (!line) return false;
  std::memcpy(line, line_, used);
  std::free(line_);
  line_ = line;
  capacity_ = capacity;
  return true;
}

// Reads one physical line, however long, to line_ + at and gives it its
// CR LF; *length is its length from there.  readLine's reads are chained
// while they fill the room they are given: a full read that took a line end
// along (readLine consumes one that follows at once) or met the end of the
// text ends the line; any other full read goes on into a larger buffer.
Parser::Read Parser::readWhole(std::size_t at, std::size_t* length) {
  std::size_t used = at;
  for (;;) {
    if (capacity_ - used < kLeastRoom && !growLine(used)) return Read::noMemory;
    std::size_t room = capacity_ - used - 2;
    int size = room > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(room);
    const char* before = *cursor_;
    int n = readLine(cursor_, line_ + used, size);
    if (n == 0) {
      if (used == at) return Read::end;
      break;
    }
    used += static_cast<std::size_t>(n);
    bool full = n == size - 1 && line_[used - 1] != '\n';
    if (!full || static_cast<std::size_t>(*cursor_ - before) > static_cast<std::size_t>(n) || **cursor_ == '\0') break;
    if (at == 0 && frames_[depth_ - 1].mode != Mode::headers && !(line_[0] == '-' && line_[1] == '-'))
      return storeLong();
  }
  if (used > kLongestLine) return Read::noMemory;
  *length = endWithCrLf(line_ + at, used - at);
  return Read::line;
}

// A body or trailer line that fills the line buffer's first size and does
// not start with "--" can be no delimiter line: the rest of it is not
// gathered in the buffer but the whole line stored straight from the text,
// with its line end (CR LF, LF or CR) as CR LF, as any line is.
Parser::Read Parser::storeLong() {
  const char* end = *cursor_ + lineLength(*cursor_);
  std::size_t length = static_cast<std::size_t>(end - lineStart_);
  Frame& frame = frames_[depth_ - 1];
  StringList& list = frame.mode == Mode::body ? frame.part->body : frame.part->trailer;
  if (length > kLongestLine || !list.appendLine(lineStart_, static_cast<uint32_t>(length))) return Read::noMemory;
  if (*end == '\r') {
    ++end;
    if (*end == '\n') ++end;
  } else if (*end == '\n') {
    ++end;
  }
  *cursor_ = end;
  return Read::stored;
}

Parser::Read Parser::readNext() {
  lineStart_ = *cursor_;
  // Every earlier line is stored, and a line an inner part hands back
  // stays in line_: nothing before lineStart_ is read again.
  if (watch_ && lineStart_ >= nextReport_) {
    watch_->passed(watch_->context, lineStart_);
    nextReport_ = lineStart_ + (watch_->every ? watch_->every : 1);
  }
  return readWhole(0, &lineLength_);
}

// Folded lines are read directly behind the entry, each with its CR LF.
// False when the buffer cannot grow; the entry's first line is still at
// lineStart_.
bool Parser::joinContinuations() {
  while (**cursor_ == ' ' || **cursor_ == '\t') {
    std::size_t added = 0;
    if (readWhole(lineLength_, &added) != Read::line) return false;
    lineLength_ += added;
  }
  return true;
}

// The blank line that ends the headers: from here on the part's boundary,
// which no header can change any more, marks delimiters.
bool Parser::startBody(Frame& frame) {
  const char* boundary = frame.part->boundary;
  std::size_t length = boundary ? std::strlen(boundary) : 0;
  if (length != static_cast<uint32_t>(length)) return false;
  frame.boundaryLength = static_cast<uint32_t>(length);
  if (boundary && !boundaries_.add(boundary, length)) return false;
  frame.boundaryOpen = boundary != nullptr;
  frame.mode = Mode::body;
  return true;
}

// The line (starting with "--") without its CR LF is "--" and the part's
// boundary, then "--" for the closing line, then nothing but blanks.
Delimiter Parser::ownDelimiter(const Frame& frame) const {
  const char* boundary = frame.part->boundary;
  std::size_t content = lineLength_ - 2;
  std::size_t behind = 2 + std::size_t{frame.boundaryLength};
  if (!boundary || content < behind || std::memcmp(line_ + 2, boundary, frame.boundaryLength) != 0)
    return {Delimiter::none, 0};
  if (blanksOnly(line_ + behind, content - behind)) return {Delimiter::opening, behind};
  if (content - behind >= 2 && line_[behind] == '-' && line_[behind + 1] == '-' &&
      blanksOnly(line_ + behind + 2, content - behind - 2)) {
    return {Delimiter::closing, behind + 2};
  }
  return {Delimiter::none, 0};
}

bool Parser::padding(std::size_t paddingAt, char** copy) const {
  *copy = nullptr;
  std::size_t n = lineLength_ - 2 - paddingAt;
  return n == 0 || (*copy = copyBytes(line_ + paddingAt, n)) != nullptr;
}

// The line (starting with "--") is a delimiter line, opening or closing, of
// a part around this one.  The part's own boundary has been tested first
// in its body; behind its closing line it no longer counts, so there only
// an enclosing part with the same boundary makes the line a delimiter.
// A padded line is looked up without its blanks (and whole, for a boundary
// that itself ends in a blank): a fixed number of lookups, however long the
// padding is.
bool Parser::enclosingDelimiter(const Frame& frame) const {
  const char* name = line_ + 2;
  std::size_t length = lineLength_ - 4;  // without "--" and CR LF
  std::size_t own = frame.boundaryOpen ? 1 : 0;
  auto others = [&](std::size_t n) {
    std::size_t count = boundaries_.count(name, n);
    bool isOwn = own && n == frame.boundaryLength && std::memcmp(name, frame.part->boundary, n) == 0;
    return count > (isOwn ? own : 0);
  };
  auto closingOf = [&](std::size_t n) { return n >= 2 && name[n - 2] == '-' && name[n - 1] == '-' && others(n - 2); };
  if (others(length) || closingOf(length)) return true;
  std::size_t trimmed = withoutPadding(name, length);
  return trimmed != length && (others(trimmed) || closingOf(trimmed));
}

// A part's type until a "Content-Type:" line names a usable one: the
// parts of a digest are messages, any other part is plain text.  The
// fields hold it rather than staying empty, so that every reader of the
// tree (lookup by type, tools, whatever opens the messages inside) sees
// the type the message means without knowing the rule or the parent.
void giveDefaultType(MimePart* part, const MimePart* parent) {
  bool digest = parent && sameNoCase(parent->type, "multipart") && sameNoCase(parent->subType, "digest");
  std::strcpy(part->type, digest ? "message" : "text");
  std::strcpy(part->subType, digest ? "rfc822" : "plain");
}

bool Parser::openChild(std::size_t paddingAt) {
  if (!reserveFrame()) return false;
  char* blanks;
  if (!padding(paddingAt, &blanks)) return false;
  MimePart* child = new MimePart;
  if (!child) {
    std::free(blanks);
    return false;
  }
  child->openingPadding = blanks;
  Frame& parent = frames_[depth_ - 1];
  giveDefaultType(child, parent.part);
  if (parent.lastChild) {
    parent.lastChild->next = child;
  } else {
    parent.part->firstChild = child;
  }
  parent.lastChild = child;
  frames_[depth_++] = Frame{child, nullptr, 0, Mode::headers, false};
  return true;
}

// The closing line of the frame's children: the part keeps its padding.
bool Parser::close(Frame& frame, std::size_t paddingAt) {
  char* blanks;
  if (!padding(paddingAt, &blanks)) return false;
  std::free(frame.part->closingPadding);
  frame.part->closingPadding = blanks;
  frame.part->closed = true;
  return true;
}

bool Parser::leave() {
  if (depth_ == 1) {
    stopAtLine();
    return true;
  }
  const Frame& frame = frames_[--depth_];
  if (frame.boundaryOpen) boundaries_.remove(frame.part->boundary, frame.boundaryLength);
  pending_ = true;
  return false;
}

void Parser::run() {
  for (;;) {
    if (pending_) {
      pending_ = false;
    } else {
      Read read = readNext();
      if (read == Read::end) return;  // the end of the text ends every open part
      if (read == Read::noMemory) return fail();
      if (read == Read::stored) continue;
    }
    Frame& frame = frames_[depth_ - 1];
    MimePart* part = frame.part;
    switch (frame.mode) {
      case Mode::headers: {
        if (lineLength_ == 2) {
          if (!startBody(frame) || !part->headers.appendBytes(line_, 2)) return fail();
          break;
        }
        if (!joinContinuations()) return fail();
        StringListNode* entry = part->headers.appendBytes(line_, static_cast<uint32_t>(lineLength_));
        if (!entry) return fail();
        if (startsWithNoCase(line_, kContentType) && !takeContentType(part, line_ + kContentTypeLength)) {
          part->headers.unlink(entry);
          delete entry;
          return fail();
        }
        break;
      }
      case Mode::body: {
        bool dashes = line_[0] == '-' && line_[1] == '-';
        Delimiter own = dashes ? ownDelimiter(frame) : Delimiter{Delimiter::none, 0};
        if (own.kind == Delimiter::opening) {
          if (!openChild(own.paddingAt)) return fail();
        } else if (own.kind == Delimiter::closing) {
          if (!close(frame, own.paddingAt)) return fail();
          if (depth_ == 1 && !outerBoundary_) return;  // the outermost part reads nothing behind its closing line
          frame.mode = Mode::trailer;
        } else if (dashes && enclosingDelimiter(frame)) {
          if (leave()) return;
        } else if (!part->body.appendBytes(line_, static_cast<uint32_t>(lineLength_))) {
          return fail();
        }
        break;
      }
      case Mode::trailer: {
        bool dashes = line_[0] == '-' && line_[1] == '-';
        if (dashes && enclosingDelimiter(frame)) {
          if (leave()) return;
        } else if (!part->trailer.appendBytes(line_, static_cast<uint32_t>(lineLength_))) {
          return fail();
        }
        break;
      }
    }
  }
}

}  // namespace

void* MimePart::operator new(std::size_t size) noexcept { return supportTakeBlock(size); }

void MimePart::operator delete(void* block) noexcept { supportGiveBlock(block); }

MimePart::~MimePart() {
  if (firstChild) deletePartChain(firstChild);
  std::free(boundary);
  std::free(openingPadding);
  std::free(closingPadding);
  // The lists go with the members, trailer first and headers last.
}

void deletePartChain(MimePart* part) {
  // The parts still to destroy form one chain through next; a part's
  // children are spliced in front of it before it goes, so neither depth nor
  // length costs stack, and each child chain is walked once.
  MimePart* pending = part;
  while (pending) {
    MimePart* current = pending;
    pending = current->next;
    if (MimePart* child = current->firstChild) {
      MimePart* last = child;
      while (last->next) last = last->next;
      last->next = pending;
      pending = child;
      current->firstChild = nullptr;
    }
    delete current;
  }
}

namespace {

// parseWith: MimePart::parseChecked of part, telling watch (or no one, when
// null) how far it has read.
MimePart::Ending parseWith(MimePart* part, const char** cursor, const char* parentBoundary, const ParseWatch* watch) {
  part->headers.clear();
  part->body.clear();
  part->trailer.clear();
  // The closing line belongs to the text being read, as the lists do.
  std::free(part->closingPadding);
  part->closingPadding = nullptr;
  part->closed = false;
  if (!part->type[0] && !part->subType[0]) giveDefaultType(part, nullptr);
  // A private copy of the parent boundary, since the caller's text might be
  // this part's own boundary, which a "Content-Type:" line replaces.
  char* outerBoundary = nullptr;
  if (parentBoundary && !(outerBoundary = copyBytes(parentBoundary, std::strlen(parentBoundary))))
    return MimePart::Ending::noMemory;
  bool complete = false;
  char* line = static_cast<char*>(supportAllocate(kFirstLineBufferSize));
  if (line) {
    Parser parser(cursor, line, kFirstLineBufferSize, outerBoundary);
    parser.setWatch(watch);
    if (parser.open(part)) {
      parser.run();
      complete = !parser.noMemory();
    }
  }
  std::free(outerBoundary);
  return complete ? MimePart::Ending::complete : MimePart::Ending::noMemory;
}

}  // namespace

void MimePart::parse(const char** cursor, const char* parentBoundary) {
  parseWith(this, cursor, parentBoundary, nullptr);
}

MimePart::Ending MimePart::parseChecked(const char** cursor, const char* parentBoundary) {
  return parseWith(this, cursor, parentBoundary, nullptr);
}

MimePart::Ending parseWatched(MimePart* part, const char** cursor, const char* parentBoundary,
                              const ParseWatch& watch) {
  return parseWith(part, cursor, parentBoundary, &watch);
}
