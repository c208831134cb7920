/*
 * Builds the stress messages as strings in memory, each stretching one property: attachment size,
 * number of children, nesting depth, line length or total message size. Each starts from the same
 * fixed headers and adds its own Content-Type and blank line. Random text comes from generators
 * seeded with constants here, so an input depends on its argument alone. The combined message is
 * built in steps: the head once, each part in turn, then the end once.
 */
#include "corpus_pathological.h"

#include <cstdio>

#include "corpus_rng.h"
#include "corpus_text.h"

namespace {

// Ends without a blank line, so the header block is still open for the Content-Type each user
// appends.
const char kHead[] =
    "From: \"Alice Archer\" <alice@example.org>\r\n"
    "To: \"Bob Baker\" <bob@example.net>\r\n"
    "Subject: stress input\r\n"
    "Date: Tue, 3 Mar 2020 10:00:00 +0000\r\n"
    "MIME-Version: 1.0\r\n";

}  // namespace

std::string bigAttachment(size_t encodedBytes) {
  CorpusRng rng(0xA77AC4);
  std::string out = kHead;
  out += "Content-Type: multipart/mixed; boundary=\"=_big\"\r\n\r\n--=_big\r\n";
  out += "Content-Type: text/plain; charset=\"utf-8\"\r\n\r\n";
  appendProse(rng, out, 2000);
  out +=
      "--=_big\r\nContent-Type: application/octet-stream;\r\n\tname=\"big.bin\"\r\n"
      "Content-Transfer-Encoding: base64\r\n\r\n";
  // 57 raw bytes become 76 base64 characters, 78 with CR LF. Dividing first keeps to whole lines:
  // 50,000,000 gives 641,025 lines, or 36,538,425 raw bytes.
  appendBase64(rng, out, encodedBytes / 78 * 57);
  out += "--=_big--\r\n";
  return out;
}

std::string manySiblings(uint32_t count) {
  std::string out = kHead;
  // A child takes 49 bytes plus the digits of its number, at most 59, so 64 each avoids regrowing
  // the string.
  out.reserve(count * 64u + 512u);
  out += "Content-Type: multipart/mixed; boundary=\"=_siblings\"\r\n\r\n";
  char child[128];
  for (uint32_t i = 0; i < count; ++i) {
    int n = snprintf(child, sizeof child, "--=_siblings\r\nContent-Type: text/plain\r\n\r\nPart %u\r\n", i);
    out.append(child, size_t(n));
  }
  out += "--=_siblings--\r\n";
  return out;
}

std::string deepNesting(uint32_t levels) {
  std::string out = kHead;
  out.reserve(levels * 96u + 512u);
  char line[128];
  // Boundaries of one width, so that none is a prefix of another and every
  // level opens and closes only its own child.
  for (uint32_t i = 0; i < levels; ++i) {
    // The outermost multipart's header belongs to the message head; each later one is a child and
    // needs its parent's delimiter first.
    if (i > 0) {
      snprintf(line, sizeof line, "--=_level%07u\r\n", i - 1);
      out += line;
    }
    snprintf(line, sizeof line, "Content-Type: multipart/mixed; boundary=\"=_level%07u\"\r\n\r\n", i);
    out += line;
  }
  snprintf(line, sizeof line, "--=_level%07u\r\n", levels - 1);
  out += line;
  out += "Content-Type: text/plain\r\n\r\ninnermost\r\n";
  // Closes from the innermost level outwards. The test comes before the decrement, so the unsigned
  // i runs from levels - 1 down to 0 without wrapping.
  for (uint32_t i = levels; i-- > 0;) {
    // Inner multiparts end with a blank epilogue, as mail programs write them.
    snprintf(line, sizeof line, i > 0 ? "--=_level%07u--\r\n\r\n" : "--=_level%07u--\r\n", i);
    out += line;
  }
  return out;
}

std::string longLine(size_t bytes) {
  CorpusRng rng(0x10C6);
  std::string out = kHead;
  out += "Content-Type: text/plain; charset=\"us-ascii\"\r\n\r\n";
  out.reserve(out.size() + bytes + 2);
  while (bytes > 0) {
    std::string word;
    appendWord(rng, word);
    word += ' ';
    // Cuts the last word so that the body is exactly the length asked for and the subtraction
    // below cannot wrap. With 3 bytes left, a longer word keeps its first 3.
    if (word.size() > bytes) word.resize(bytes);
    out += word;
    bytes -= word.size();
  }
  out += "\r\n";
  return out;
}

// The boundary is one no generated message uses, so every part ends only at
// the outer delimiter lines.
std::string oneMessageHead() {
  return std::string(kHead) + "Content-Type: multipart/mixed; boundary=\"=_one_message\"\r\n\r\n";
}

// The message's own headers follow the delimiter directly and so become the part's headers. The
// message must end with a line break, since none is added before the next delimiter.
void appendOneMessagePart(std::string& out, const std::string& message) {
  out += "--=_one_message\r\n";
  out += message;
}

void endOneMessage(std::string& out) { out += "--=_one_message--\r\n"; }
