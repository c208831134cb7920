#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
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
  bool boundaryOpen;        // part->boundary is in the parser's open boundaries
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

bool endsType(char c) { return c == '/' || isWhiteSpace(c); }
bool endsSubType(char c) { return c == ';' || isWhiteSpace(c); }

// Longer names are cut to what the field holds.
template <std::size_t N>
void copyCut(char (&field)[N], const char* text) {
  std::size_t n = std::strlen(text);
  if (n > N - 1) n = N - 1;
  std::memcpy(field, text, n);
  field[n] = '\0';
}

// Takes type, subtype and boundary from a "Content-Type:" entry; value is the
// scratch copy behind the header name and is cut up.  The scan stops at the
// entry's terminator, and CR and LF count as blanks, so a value that starts
// on a continuation line is found there.  Returns false, with the part
// unchanged, only when the boundary copy cannot be had.
bool takeContentType(MimePart* part, char* value) {
  char* at = value;
  while (*at && endsType(*at)) ++at;
  char* type = at;
  while (*at && !endsType(*at)) ++at;
  if (at == type || *at == '\0') return true;
  *at++ = '\0';
  while (*at && endsSubType(*at)) ++at;
  char* subType = at;
  while (*at && !endsSubType(*at)) ++at;
  if (at == subType) return true;
  char* rest = at;
  if (*at) {
    *at = '\0';
    rest = at + 1;
  }
  // Each later "boundary" replaces the one before, so only the last one
  // is copied; the earlier values stay intact in the scratch text.
  const char* boundaryValue = nullptr;
  while (*rest) {
    char* name;
    char* parameterValue;
    char* following = nextParameter(rest, &name, &parameterValue);
    if (!following) break;
    if (startsWithNoCase(name, "boundary") && name[8] == '\0') boundaryValue = parameterValue;
    rest = following;
  }
  if (boundaryValue) {
    char* copy = copyBytes(boundaryValue, std::strlen(boundaryValue));
    if (!copy) return false;
    std::free(part->boundary);
    part->boundary = copy;
  }
  copyCut(part->type, type);
  copyCut(part->subType, subType);
  return true;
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

 private:
  // stored: a long body or trailer line went straight into its list.
  enum class Read { line, stored, end, noMemory };
  Read readNext();
  Read readWhole(std::size_t at, std::size_t* length);
  Read storeLong();
  bool growLine(std::size_t used);
  bool joinContinuations();
  bool startBody(Frame& frame);
  bool sameAsBoundary(const Frame& frame, std::size_t extra) const;
  bool enclosingDelimiter(const Frame& frame) const;
  bool openChild();
  bool reserveFrame();  // room for one more open part
  // Hands the current line back: to the enclosing part, which takes it as
  // its own next line, or to the caller through the cursor.  True when the
  // outermost part ended.
  bool leave();
  void stopAtLine() { *cursor_ = lineStart_; }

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
    if (at == 0 && frames_[depth_ - 1].mode != Mode::headers && !(line_[0] == '-' && line_[1] == '-')) return storeLong();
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

// The line, without its CR LF, is "--" and exactly the part's boundary
// followed by extra bytes (checked by the caller).
bool Parser::sameAsBoundary(const Frame& frame, std::size_t extra) const {
  const char* boundary = frame.part->boundary;
  return boundary && lineLength_ == frame.boundaryLength + extra + 4 && std::memcmp(line_ + 2, boundary, frame.boundaryLength) == 0;
}

// The line (starting with "--") is a delimiter line, opening or closing, of
// a part around this one.  The part's own boundary has been tested first
// in its body; behind its closing line it no longer counts, so there only
// an enclosing part with the same boundary makes the line a delimiter.
bool Parser::enclosingDelimiter(const Frame& frame) const {
  const char* name = line_ + 2;
  std::size_t length = lineLength_ - 4;  // without "--" and CR LF
  std::size_t own = frame.boundaryOpen ? 1 : 0;
  auto others = [&](std::size_t n) {
    std::size_t count = boundaries_.count(name, n);
    bool isOwn = own && n == frame.boundaryLength && std::memcmp(name, frame.part->boundary, n) == 0;
    return count > (isOwn ? own : 0);
  };
  if (others(length)) return true;
  return length >= 2 && name[length - 2] == '-' && name[length - 1] == '-' && others(length - 2);
}

bool Parser::openChild() {
  if (!reserveFrame()) return false;
  MimePart* child = new MimePart;
  if (!child) return false;
  Frame& parent = frames_[depth_ - 1];
  if (parent.lastChild) {
    parent.lastChild->next = child;
  } else {
    parent.part->firstChild = child;
  }
  parent.lastChild = child;
  frames_[depth_++] = Frame{child, nullptr, 0, Mode::headers, false};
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
      if (read == Read::noMemory) return stopAtLine();
      if (read == Read::stored) continue;
    }
    Frame& frame = frames_[depth_ - 1];
    MimePart* part = frame.part;
    switch (frame.mode) {
      case Mode::headers: {
        if (lineLength_ == 2) {
          if (!startBody(frame) || !part->headers.appendBytes(line_, 2)) return stopAtLine();
          break;
        }
        if (!joinContinuations()) return stopAtLine();
        StringListNode* entry = part->headers.appendBytes(line_, static_cast<uint32_t>(lineLength_));
        if (!entry) return stopAtLine();
        if (startsWithNoCase(line_, kContentType) && !takeContentType(part, line_ + kContentTypeLength)) {
          part->headers.unlink(entry);
          delete entry;
          return stopAtLine();
        }
        break;
      }
      case Mode::body: {
        bool dashes = line_[0] == '-' && line_[1] == '-';
        if (dashes && sameAsBoundary(frame, 0)) {
          if (!openChild()) return stopAtLine();
        } else if (dashes && sameAsBoundary(frame, 2) && line_[lineLength_ - 4] == '-' && line_[lineLength_ - 3] == '-') {
          if (depth_ == 1 && !outerBoundary_) return;  // the outermost part reads nothing behind its closing line
          frame.mode = Mode::trailer;
        } else if (dashes && enclosingDelimiter(frame)) {
          if (leave()) return;
        } else if (!part->body.appendBytes(line_, static_cast<uint32_t>(lineLength_))) {
          return stopAtLine();
        }
        break;
      }
      case Mode::trailer: {
        bool dashes = line_[0] == '-' && line_[1] == '-';
        if (dashes && enclosingDelimiter(frame)) {
          if (leave()) return;
        } else if (!part->trailer.appendBytes(line_, static_cast<uint32_t>(lineLength_))) {
          return stopAtLine();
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

// parseWith: MimePart::parse of part, telling watch (or no one, when null)
// how far it has read.
void parseWith(MimePart* part, const char** cursor, const char* parentBoundary, const ParseWatch* watch) {
  part->headers.clear();
  part->body.clear();
  part->trailer.clear();
  // A private copy of the parent boundary, since the caller's text might be
  // this part's own boundary, which a "Content-Type:" line replaces.
  char* outerBoundary = nullptr;
  if (parentBoundary && !(outerBoundary = copyBytes(parentBoundary, std::strlen(parentBoundary)))) return;
  char* line = static_cast<char*>(supportAllocate(kFirstLineBufferSize));
  if (line) {
    Parser parser(cursor, line, kFirstLineBufferSize, outerBoundary);
    parser.setWatch(watch);
    if (parser.open(part)) parser.run();
  }
  std::free(outerBoundary);
}

}  // namespace

void MimePart::parse(const char** cursor, const char* parentBoundary) { parseWith(this, cursor, parentBoundary, nullptr); }

void parseWatched(MimePart* part, const char** cursor, const char* parentBoundary, const ParseWatch& watch) {
  parseWith(part, cursor, parentBoundary, &watch);
}
