#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "mime_part.h"
#include "text.h"

namespace {

// Every physical line is read with this size, so that a line the enclosing
// part reads again would come out the same; the buffer leaves room behind
// the longest read for the CR LF and terminator it is given.
constexpr int kReadSize = 65536;
constexpr std::size_t kLineBufferSize = 65540;
// A folded header stops taking continuation lines at this length, so that a
// continuation read always has room for at least one byte.
constexpr std::size_t kJoinLimit = 65535;

constexpr char kContentType[] = "Content-Type:";
constexpr std::size_t kContentTypeLength = sizeof kContentType - 1;

enum class Mode { headers, body, trailer };

// One open part.  The boundary lengths are kept because a line that starts
// with "--" must cost no more than its own length, however long the
// boundaries are.
struct Frame {
  MimePart* part;
  const char* parentBoundary;  // null only for the outermost part
  std::size_t parentBoundaryLength;
  std::size_t boundaryLength;  // of part->boundary, fixed once the body starts
  MimePart* lastChild;         // so that linking a child never walks the chain
  Mode mode;
};

char* copyText(const char* text) {
  std::size_t n = std::strlen(text);
  char* copy = static_cast<char*>(supportAllocate(n + 1));
  if (copy) std::memcpy(copy, text, n + 1);
  return copy;
}

// Turns the LF that readLine stores into CR LF, or adds CR LF behind a read
// that ended without one (the text's last line, or a read that filled its
// buffer); returns the new length.
std::size_t endWithCrLf(char* line, int n) {
  if (n > 0 && line[n - 1] == '\n') {
    line[n - 1] = '\r';
    line[n] = '\n';
    line[n + 1] = '\0';
    return static_cast<std::size_t>(n) + 1;
  }
  line[n] = '\r';
  line[n + 1] = '\n';
  line[n + 2] = '\0';
  return static_cast<std::size_t>(n) + 2;
}

bool isLineEndOrBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool endsType(char c) { return c == '/' || isLineEndOrBlank(c); }
bool endsSubType(char c) { return c == ';' || isLineEndOrBlank(c); }

void copyCut(char* field, const char* text) {
  constexpr std::size_t kMax = 40;
  std::size_t n = std::strlen(text);
  if (n > kMax) n = kMax;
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
    char* copy = copyText(boundaryValue);
    if (!copy) return false;
    std::free(part->boundary);
    part->boundary = copy;
  }
  copyCut(part->type, type);
  copyCut(part->subType, subType);
  return true;
}

// The state of one parse: the open parts as an explicit stack, so that no
// nesting depth can exhaust the thread's stack, and the one line buffer they
// share (a part's line is dead while its child parses).
class Parser {
 public:
  Parser(const char** cursor, char* line) : cursor_(cursor), line_(line) {}
  ~Parser() { std::free(frames_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  bool open(MimePart* part, const char* parentBoundary) {
    if (!reserveFrame()) return false;
    MimePart* last = part->firstChild;
    while (last && last->next) last = last->next;
    frames_[depth_++] = Frame{part, parentBoundary, parentBoundary ? std::strlen(parentBoundary) : 0, 0, last, Mode::headers};
    return true;
  }

  void run();

 private:
  bool readNext();
  void joinContinuations();
  bool startsParentDelimiter(const Frame& frame) const;
  bool sameAsBoundary(const Frame& frame, std::size_t extra) const;
  bool openChild();
  bool reserveFrame();  // room for one more open part
  // Hands the current line back: to the enclosing part, which takes it as
  // its own next line, or to the caller through the cursor.  True when the
  // outermost part ended.
  bool leave();
  void stopAtLine() { *cursor_ = lineStart_; }

  const char** cursor_;
  char* line_;
  std::size_t lineLength_ = 0;  // with its CR LF
  const char* lineStart_ = nullptr;
  bool pending_ = false;  // line_ holds a line that an inner part gave back
  Frame* frames_ = nullptr;
  std::size_t depth_ = 0;
  std::size_t capacity_ = 0;
};

bool Parser::reserveFrame() {
  if (depth_ < capacity_) return true;
  std::size_t capacity = capacity_ ? capacity_ * 2 : 16;
  Frame* frames = static_cast<Frame*>(supportAllocate(capacity * sizeof(Frame)));
  if (!frames) return false;
  if (depth_) std::memcpy(frames, frames_, depth_ * sizeof(Frame));
  std::free(frames_);
  frames_ = frames;
  capacity_ = capacity;
  return true;
}

bool Parser::readNext() {
  lineStart_ = *cursor_;
  int n = readLine(cursor_, line_, kReadSize);
  if (n == 0) return false;
  lineLength_ = endWithCrLf(line_, n);
  return true;
}

void Parser::joinContinuations() {
  while ((**cursor_ == ' ' || **cursor_ == '\t') && lineLength_ < kJoinLimit) {
    int n = readLine(cursor_, line_ + lineLength_, kReadSize - static_cast<int>(lineLength_));
    lineLength_ += endWithCrLf(line_ + lineLength_, n);
  }
}

// The line, without its CR LF, is "--" and exactly the part's boundary
// followed by extra bytes (checked by the caller).
bool Parser::sameAsBoundary(const Frame& frame, std::size_t extra) const {
  const char* boundary = frame.part->boundary;
  return boundary && lineLength_ == frame.boundaryLength + extra + 4 && std::memcmp(line_ + 2, boundary, frame.boundaryLength) == 0;
}

bool Parser::startsParentDelimiter(const Frame& frame) const {
  return frame.parentBoundary && line_[0] == '-' && line_[1] == '-' && lineLength_ >= frame.parentBoundaryLength + 4 &&
         std::memcmp(line_ + 2, frame.parentBoundary, frame.parentBoundaryLength) == 0;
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
  frames_[depth_++] = Frame{child, parent.part->boundary, parent.boundaryLength, 0, nullptr, Mode::headers};
  return true;
}

bool Parser::leave() {
  if (depth_ == 1) {
    stopAtLine();
    return true;
  }
  --depth_;
  pending_ = true;
  return false;
}

void Parser::run() {
  for (;;) {
    if (pending_) {
      pending_ = false;
    } else if (!readNext()) {
      return;  // the end of the text ends every open part
    }
    Frame& frame = frames_[depth_ - 1];
    MimePart* part = frame.part;
    switch (frame.mode) {
      case Mode::headers: {
        if (lineLength_ == 2) {
          if (!part->headers.appendBytes(line_, 2)) return stopAtLine();
          frame.boundaryLength = part->boundary ? std::strlen(part->boundary) : 0;
          frame.mode = Mode::body;
          break;
        }
        joinContinuations();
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
          if (!frame.parentBoundary) return;  // the outermost part reads nothing behind its closing line
          frame.mode = Mode::trailer;
        } else if (startsParentDelimiter(frame)) {
          if (leave()) return;
        } else if (!part->body.appendBytes(line_, static_cast<uint32_t>(lineLength_))) {
          return stopAtLine();
        }
        break;
      }
      case Mode::trailer: {
        if (startsParentDelimiter(frame)) {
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

void* MimePart::operator new(std::size_t size) noexcept { return supportAllocate(size); }

void MimePart::operator delete(void* block) noexcept { std::free(block); }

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

void MimePart::parse(const char** cursor, const char* parentBoundary) {
  headers.clear();
  body.clear();
  trailer.clear();
  // A private copy of the parent boundary, since the caller's text might be
  // this part's own boundary, which a "Content-Type:" line replaces.
  char* outerBoundary = nullptr;
  if (parentBoundary && !(outerBoundary = copyText(parentBoundary))) return;
  char* line = static_cast<char*>(supportAllocate(kLineBufferSize));
  if (line) {
    Parser parser(cursor, line);
    if (parser.open(this, outerBoundary)) parser.run();
    std::free(line);
  }
  std::free(outerBoundary);
}
