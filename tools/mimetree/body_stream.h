#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "body_decode.h"
#include "mime_part.h"
#include "tree_walk.h"

// BodySink: takes the next n decoded bytes (n > 0); false stops the
// decoding (a write failed).
using BodySink = std::function<bool(const char* bytes, std::size_t n)>;

enum class StreamEnd { done, stopped, noMemory };

// streamBody: part's body decoded by encoding (see PartFacts) and handed to
// sink piece by piece, in order, as it is decoded: base64 and
// quoted-printable through a buffer of a few dozen kilobytes (more only for
// a quoted-printable line longer than that), a body as stored straight from
// its lines, so that a body of any size costs no memory of its size.  With
// lastLineEndIsDelimiters the last line's CR LF is left out, as
// decodeBodyLines leaves it (see BodyEnds).  *problems receives the
// DecodeProblem bits met; *length (may be null) the decoded byte count.
StreamEnd streamBody(const MimePart& part, TransferEncoding encoding, bool lastLineEndIsDelimiters, unsigned* problems,
                     std::uint64_t* length, const BodySink& sink);

// BodyEnds: for a walk, whether each part's last line end belongs to the
// delimiter behind it: true for a child of a multipart part, and for the
// outermost part of a message held by a part for which it is true (that
// message's text is the holder's body); false for the outermost part.
// enter on every begin step, leave on every end step.
struct BodyEnds {
  std::vector<bool> open;
  bool enter(const PartStep& step) {
    bool cut = step.message ? (!open.empty() && open.back()) : step.count != 0 && !open.empty();
    open.push_back(cut);
    return cut;
  }
  void leave() { open.pop_back(); }
};
