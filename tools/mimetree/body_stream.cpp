#include "body_stream.h"

#include <algorithm>

#include "base64_decoder.h"
#include "quoted_printable_decoder.h"

namespace {

// Decoded bytes go out once this many have gathered.
constexpr std::size_t kHandOver = std::size_t(1) << 16;
// A line is put into a decoder in slices of at most this many bytes.
constexpr std::size_t kSlice = std::size_t(1) << 15;

// run: feeds every slice of the body to a decoder whose output goes into
// buffer; between slices, whatever the decoder may no longer rewrite
// (safe()) goes to the sink.  bound(n): the most bytes n bytes decode to.
template <class Decoder, class Safe, class Bound>
StreamEnd run(const StringList& body, const StringListNode* last, std::size_t cut, Decoder& decoder, Safe safe,
              Bound bound, unsigned* problems, std::uint64_t* total, const BodySink& sink) {
  std::vector<char> buffer;
  auto handOver = [&]() {
    bool ok = decoder.length == 0 || sink(buffer.data(), decoder.length);
    *total += decoder.length;
    decoder.length = 0;
    return ok;
  };
  auto room = [&](std::size_t n) {
    std::size_t need = decoder.length + bound(n) + 1;
    if (need <= buffer.size()) return true;
    std::size_t grown = std::max(need, std::max(buffer.size() * 2, kHandOver + kSlice + 8));
    if (buffer.max_size() < grown) return false;
    buffer.resize(grown);
    decoder.out = buffer.data();
    return true;
  };
  for (const StringListNode* node = body.head; node; node = node->next) {
    if (!node->text) continue;
    std::size_t n = node == last ? node->length - cut : node->length;
    for (std::size_t at = 0; at < n;) {
      std::size_t slice = std::min(kSlice, n - at);
      if (safe() && decoder.length >= kHandOver && !handOver()) return StreamEnd::stopped;
      if (!room(slice)) return StreamEnd::noMemory;
      decoder.put(node->text + at, slice);
      at += slice;
    }
  }
  if (!room(0)) return StreamEnd::noMemory;
  decoder.finish();
  *problems |= decoder.problems;
  return handOver() ? StreamEnd::done : StreamEnd::stopped;
}

}  // namespace

StreamEnd streamBody(const MimePart& part, TransferEncoding encoding, bool lastLineEndIsDelimiters, unsigned* problems,
                     std::uint64_t* length, const BodySink& sink) {
  std::uint64_t total = 0;
  if (!length) length = &total;
  *length = 0;
  *problems = 0;
  const StringList& body = part.body;
  const StringListNode* last = nullptr;
  std::size_t cut = delimiterLineEnd(body, lastLineEndIsDelimiters, &last);
  if (encoding == TransferEncoding::base64) {
    Base64Decoder decoder;
    return run(
        body, last, cut, decoder, [] { return true; }, [](std::size_t n) { return base64DecodedBound(n); }, problems,
        length, sink);
  }
  if (encoding == TransferEncoding::quotedPrintable) {
    QuotedPrintableDecoder decoder;
    // Between lines, and inside one wherever no escape or run of blanks is
    // open, nothing written may change again.
    auto safe = [&decoder] {
      return decoder.state == QuotedPrintableDecoder::State::text &&
             decoder.blanksAt == QuotedPrintableDecoder::kNoBlanks;
    };
    return run(
        body, last, cut, decoder, safe, [](std::size_t n) { return n; }, problems, length, sink);
  }
  if (encoding == TransferEncoding::unknown) *problems = kDecodeUnknownEncoding;
  for (const StringListNode* node = body.head; node; node = node->next) {
    if (!node->text) continue;
    std::size_t n = node == last ? node->length - cut : node->length;
    if (n == 0) continue;
    if (!sink(node->text, n)) return StreamEnd::stopped;
    *length += n;
  }
  return StreamEnd::done;
}
