// Opening the message that a message part holds.
#include "mime_message.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "mime_part.h"
#include "text.h"

namespace {

// encodedBody: true when the part's transfer encoding is one that changes
// the bytes (base64, quoted-printable or any unknown one); 7bit, 8bit,
// binary and none at all leave the text as it is.
bool encodedBody(const MimePart* part) {
  const StringListNode* line = part->headerLine("Content-Transfer-Encoding");
  if (line == nullptr) return false;
  const char* at = std::strchr(line->text, ':') + 1;
  while (*at != '\0' && isWhiteSpace(*at)) ++at;
  char token[16];
  std::size_t n = 0;
  while (at[n] != '\0' && !isWhiteSpace(at[n]) && at[n] != ';' && at[n] != '(') {
    if (n == sizeof token - 1) return true;  // longer than any identity name
    token[n] = at[n];
    ++n;
  }
  token[n] = '\0';
  return n != 0 && !sameNoCase(token, "7bit") && !sameNoCase(token, "8bit") && !sameNoCase(token, "binary");
}

// bodyText: the part's body lines as one NUL-terminated text from
// supportAllocate, or null when memory runs out.  With spend, each line is
// released once it is copied (once the block is had, nothing can fail).
char* bodyText(MimePart* part, bool spend) {
  std::size_t total = 0;
  for (const StringListNode* node = part->body.head; node != nullptr; node = node->next) {
    if (node->length > SIZE_MAX - 1 - total) return nullptr;
    total += node->length;
  }
  char* text = static_cast<char*>(supportAllocate(total + 1));
  if (text == nullptr) return nullptr;
  char* out = text;
  if (spend) {
    while (StringListNode* node = part->body.head) {
      std::memcpy(out, node->text, node->length);
      out += node->length;
      part->body.unlink(node);
      delete node;  // its text too
    }
  } else {
    for (const StringListNode* node = part->body.head; node != nullptr; node = node->next) {
      std::memcpy(out, node->text, node->length);
      out += node->length;
    }
  }
  *out = '\0';
  return text;
}

// keepRest: the lines of rest (each ended by CR LF, a lone CR or a lone LF,
// the last perhaps by nothing) appended to trailer with CR LF, as the
// parser stores lines.  False when memory runs out.
bool keepRest(StringList& trailer, const char* rest) {
  while (*rest != '\0') {
    std::size_t n = lineLength(rest);
    if (n > UINT32_MAX - 2 || trailer.appendLine(rest, static_cast<uint32_t>(n)) == nullptr) return false;
    rest += n;
    if (*rest == '\r') {
      ++rest;
      if (*rest == '\n') ++rest;
    } else if (*rest == '\n') {
      ++rest;
    }
  }
  return true;
}

}  // namespace

bool canOpenMessage(const MimePart* part) {
  return part != nullptr && part->firstChild == nullptr && sameNoCase(part->type, "message") &&
         (sameNoCase(part->subType, "rfc822") || sameNoCase(part->subType, "global")) && !encodedBody(part);
}

namespace {

// openFrom: openMessage, or takeMessage with spend.
MimePart* openFrom(MimePart* part, bool spend) {
  if (!canOpenMessage(part)) return nullptr;
  char* text = bodyText(part, spend);
  if (text == nullptr) return nullptr;
  MimePart* root = new MimePart;
  bool whole = root != nullptr;
  if (whole) {
    // A whole parse stops early only behind the outermost closing line.
    const char* cursor = text;
    whole = root->parseChecked(&cursor, nullptr) == MimePart::Ending::complete && keepRest(root->trailer, cursor);
  }
  std::free(text);
  if (!whole) {
    delete root;
    return nullptr;
  }
  return root;
}

}  // namespace

// The part is only read: the const goes only where bodyText is told not
// to spend it.
MimePart* openMessage(const MimePart* part) { return openFrom(const_cast<MimePart*>(part), false); }

MimePart* takeMessage(MimePart* part) { return openFrom(part, true); }
