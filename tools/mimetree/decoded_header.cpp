/*
 * Walks the outermost part's header lines in order and writes the value of each match, either as
 * stored or decoded onto a single line. Decoding problems are told on standard error and leave the
 * answer as given; only running out of memory makes it failed, and values put before that stay in
 * the output.
 */
#include "decoded_header.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "complaint.h"
#include "header_decode.h"
#include "part_facts.h"
#include "text.h"

Answer writeHeaderValues(Message& message, const char* name, bool all, bool decode, Output& out) {
  const MimePart& root = message.root;
  std::string fallback = charsetOf(root);
  // For message 3 this is "3" and a TAB; for number 0 it is empty and the value stands alone.
  const std::string number = message.number ? std::to_string(message.number) + "\t" : std::string();
  std::size_t nameLength = std::strlen(name);
  bool found = false;
  for (const StringListNode* node = root.headers.head; node; node = node->next) {
    // Matched as MimePart::headerLine matches: the name, then its colon.
    if (!node->text || !startsWithNoCase(node->text, name) || node->text[nameLength] != ':') continue;
    found = true;
    const char* value = node->text + nameLength + 1;
    while (*value && isWhiteSpace(*value)) ++value;
    out.put(number);
    if (!decode) {
      out.put(value);
    } else {
      DecodedBytes decoded;
      if (!decodeHeaderText(value, fallback.empty() ? nullptr : fallback.c_str(), &decoded)) {
        complain("not enough memory");
        return Answer::failed;
      }
      // Copied by length, so a NUL byte in the decoded text does not end it, and the decoder's
      // block can be freed at once.
      std::string line(decoded.bytes, decoded.length);
      std::free(decoded.bytes);
      for (char& c : line) {
        if (c == '\r' || c == '\n') c = ' ';
      }
      out.put(line + "\n");
      if (decoded.problems & kDecodeUnknownCharset)
        complain("header %s: an encoded word in an unknown charset, read as UTF-8 where valid", readable(name).c_str());
      if (decoded.problems & kDecodeMalformed)
        complain("header %s: an encoded word that could not be decoded was kept as written", readable(name).c_str());
    }
    if (!all) break;
  }
  return found ? Answer::given : Answer::none;
}
