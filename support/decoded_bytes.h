#pragma once
#include <cstddef>

// What a decoder hands back: bytes in one heap block that the caller owns
// and releases with free(), their count (a decoded body may hold NUL bytes,
// so the count, not the terminator, says where they end) and what the
// decoder met on the way.  bytes is always followed by one NUL byte beyond
// length, so that decoded text can be used as a C string; bytes is null
// only when the decoder gave nothing (memory ran out).
struct DecodedBytes {
  char* bytes = nullptr;
  size_t length = 0;
  unsigned problems = 0;  // DecodeProblem bits
};

// DecodeProblem: what a decoder met and dealt with.  None of them loses the
// input: each says what was done instead, so that a caller can tell a user
// that the result is not the sender's whole text.
enum DecodeProblem : unsigned {
  // base64 that stopped inside a group of four: the whole bytes were kept,
  // a lone last sextet (no byte in it) was dropped.
  kDecodeBrokenTail = 1u << 0,
  // base64 letters behind the padding that ends the data, not decoded.
  kDecodeAfterEnd = 1u << 1,
  // a quoted-printable "=" not followed by two hexadecimal digits, kept as
  // written.
  kDecodeBadEscape = 1u << 2,
  // a Content-Transfer-Encoding this library does not know: the body as
  // stored.
  kDecodeUnknownEncoding = 1u << 3,
  // a charset the system's converter does not know: the bytes as UTF-8
  // where valid, each other byte as U+FFFD.
  kDecodeUnknownCharset = 1u << 4,
  // bytes that are no text in their charset, each given as U+FFFD.
  kDecodeInvalidBytes = 1u << 5,
  // an encoded word or an extended parameter value that could not be
  // decoded, left as written.
  kDecodeMalformed = 1u << 6,
};
