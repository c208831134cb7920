/*
 * Turns the problem bits of one decoded part into lines on standard error and into a verdict for
 * the caller. Each bit is tested on its own, so one part can give several notes.
 */
#include "decode_notes.h"

#include "complaint.h"
#include "decoded_bytes.h"
#include "output.h"

bool noteDecodeProblems(const std::string& path, const PartFacts& facts, unsigned problems) {
  auto note = [&](const std::string& what) { complain("part %s: %s", path.c_str(), what.c_str()); };
  if (problems & kDecodeBrokenTail)
    note("the base64 text is cut short; the bytes before the cut are given, the rest is lost");
  if (problems & kDecodeAfterEnd) note("base64 text behind the padding that ends the data was not decoded");
  if (problems & kDecodeBadEscape) note("a quoted-printable \"=\" that escapes nothing was kept as written");
  if (problems & kDecodeUnknownEncoding)
    note("the transfer encoding \"" + readable(facts.encodingName.c_str()) +
         "\" is unknown; the body is given as stored");
  if (problems & kDecodeUnknownCharset)
    note("the charset \"" + readable(facts.charset.c_str()) +
         "\" is unknown; the text is read as UTF-8, each invalid byte as U+FFFD");
  // The note on an unknown charset already speaks of U+FFFD, so with both bits set only that one
  // is written.
  if ((problems & kDecodeInvalidBytes) && !(problems & kDecodeUnknownCharset))
    note("bytes that are no text in the charset \"" + readable(facts.charset.c_str()) + "\" are given as U+FFFD");
  if (problems & kDecodeMalformed) note("an encoded word or parameter that could not be decoded was kept as written");
  // Only these two bits count as failure; a bad escape or text behind the padding is noted and
  // still returns false.
  return (problems & (kDecodeBrokenTail | kDecodeUnknownEncoding)) != 0;
}
