#include "body_decode.h"

#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "base64_decoder.h"
#include "heap_resize.h"
#include "quoted_printable_decoder.h"
#include "text.h"

namespace {

// A piece of the body: the bytes of a flat text, or of one node.
struct Piece {
  const char* bytes;
  size_t n;
};

// The one pass behind both entry points: pieces() hands each piece to put
// in order; total is their byte count.
template <class Pieces>
bool decodePieces(TransferEncoding encoding, size_t total, Pieces pieces, DecodedBytes* out) {
  out->bytes = nullptr;
  out->length = 0;
  out->problems = 0;
  size_t bound = encoding == TransferEncoding::base64 ? base64DecodedBound(total) : total;
  if (bound + 1 < bound) return false;
  char* block = static_cast<char*>(supportAllocate(bound + 1));
  if (!block) return false;
  size_t length = 0;
  unsigned problems = 0;
  // Both decoders write into the block and keep their count and problems.
  auto decodeWith = [&](auto decoder) {
    decoder.out = block;
    pieces([&](const Piece& piece) { decoder.put(piece.bytes, piece.n); });
    decoder.finish();
    length = decoder.length;
    problems = decoder.problems;
  };
  if (encoding == TransferEncoding::base64) {
    decodeWith(Base64Decoder());
  } else if (encoding == TransferEncoding::quotedPrintable) {
    decodeWith(QuotedPrintableDecoder());
  } else {
    pieces([&](const Piece& piece) {
      if (piece.n != 0) std::memcpy(block + length, piece.bytes, piece.n);
      length += piece.n;
    });
    if (encoding == TransferEncoding::unknown) problems = kDecodeUnknownEncoding;
  }
  block[length] = '\0';
  // Encoded bodies decode to less than their bound; the rest goes back.
  if (length < bound) {
    if (char* cut = static_cast<char*>(supportResize(block, length + 1))) block = cut;
  }
  out->bytes = block;
  out->length = length;
  out->problems = problems;
  return true;
}

bool isBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

TransferEncoding transferEncodingOf(const char* value) {
  if (!value) return TransferEncoding::asStored;
  while (isBlankOrLineEnd(*value)) ++value;
  size_t n = 0;
  while (value[n] && !isBlankOrLineEnd(value[n]) && value[n] != '(' && value[n] != ';') ++n;
  if (n == 0) return TransferEncoding::asStored;
  // No name of an encoding is longer.
  char name[24];
  if (n >= sizeof name) return TransferEncoding::unknown;
  std::memcpy(name, value, n);
  name[n] = '\0';
  if (sameNoCase(name, "base64")) return TransferEncoding::base64;
  if (sameNoCase(name, "quoted-printable")) return TransferEncoding::quotedPrintable;
  if (sameNoCase(name, "7bit") || sameNoCase(name, "8bit") || sameNoCase(name, "binary"))
    return TransferEncoding::asStored;
  return TransferEncoding::unknown;
}

bool decodeBody(const char* bytes, size_t n, const char* encoding, DecodedBytes* out) {
  return decodePieces(
      transferEncodingOf(encoding), n,
      [&](auto put) {
        put(Piece{bytes, n});
      },
      out);
}

size_t delimiterLineEnd(const StringList& body, bool lastLineEndIsDelimiters, const StringListNode** last) {
  const StringListNode* node = body.tail;
  while (node && (!node->text || node->length == 0)) node = node->prev;
  *last = node;
  bool endsInCrLf =
      node && node->length >= 2 && node->text[node->length - 2] == '\r' && node->text[node->length - 1] == '\n';
  return lastLineEndIsDelimiters && endsInCrLf ? 2 : 0;
}

bool decodeBodyLines(const StringList& body, const char* encoding, bool lastLineEndIsDelimiters, DecodedBytes* out) {
  size_t total = 0;
  for (const StringListNode* node = body.head; node; node = node->next) {
    if (!node->text) continue;
    if (total + node->length < total) {
      out->bytes = nullptr;
      out->length = 0;
      out->problems = 0;
      return false;
    }
    total += node->length;
  }
  const StringListNode* last = nullptr;
  size_t cut = delimiterLineEnd(body, lastLineEndIsDelimiters, &last);
  return decodePieces(
      transferEncodingOf(encoding), total - cut,
      [&](auto put) {
        for (const StringListNode* node = body.head; node; node = node->next) {
          if (!node->text) continue;
          put(Piece{node->text, node == last ? node->length - cut : node->length});
        }
      },
      out);
}
