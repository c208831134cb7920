#include "json.h"

#include <cstring>
#include <string>
#include <vector>

#include "body_stream.h"
#include "complaint.h"
#include "part_path.h"
#include "part_summary.h"
#include "tree_walk.h"
#include "utf8_text.h"

namespace {

// putCodePoint: the code point u (at most U+FFFF) as JSON writes it in an
// ASCII string: printable ASCII as itself, '"' and '\\' escaped, anything
// else as a \u escape.
void putCodePoint(std::string& quoted, unsigned long u) {
  static const char hex[] = "0123456789abcdef";
  if (u == '"' || u == '\\') {
    quoted += '\\';
    quoted += static_cast<char>(u);
  } else if (u >= 0x20 && u < 0x7F) {
    quoted += static_cast<char>(u);
  } else {
    quoted += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) quoted += hex[(u >> shift) & 15];
  }
}

// putString: stored bytes as a JSON string, byte b as U+00bb, so that any
// bytes come back exactly.
void putString(Output& out, const char* bytes, std::size_t n) {
  std::string quoted = "\"";
  for (std::size_t i = 0; i < n; ++i) putCodePoint(quoted, static_cast<unsigned char>(bytes[i]));
  quoted += '"';
  out.put(quoted);
}

void putString(Output& out, const char* text) { putString(out, text, std::strlen(text)); }

// putUnicode: decoded UTF-8 text as a JSON string of its characters, each
// one outside printable ASCII as \u escapes (a pair beyond U+FFFF), so the
// output stays ASCII; a byte that is no UTF-8 (none should come) as U+FFFD.
void putUnicode(Output& out, const std::string& text) {
  std::string quoted = "\"";
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  for (std::size_t at = 0; at < n;) {
    std::size_t step = p[at] < 0x80 ? 1 : utf8SequenceLength(p + at, n - at);
    if (step == 0) {
      putCodePoint(quoted, 0xFFFD);
      ++at;
      continue;
    }
    unsigned long u = step == 1 ? p[at] : p[at] & (0xFF >> (step + 1));
    for (std::size_t i = 1; i < step; ++i) u = u << 6 | (p[at + i] & 0x3F);
    if (u > 0xFFFF) {
      u -= 0x10000;
      putCodePoint(quoted, 0xD800 | (u >> 10));
      putCodePoint(quoted, 0xDC00 | (u & 0x3FF));
    } else {
      putCodePoint(quoted, u);
    }
    at += step;
  }
  quoted += '"';
  out.put(quoted);
}

void putLines(Output& out, const char* name, const StringList& list) {
  out.put(",\"");
  out.put(name);
  out.put("\":[");
  for (const StringListNode* node = list.head; node; node = node->next) {
    if (node != list.head) out.put(",");
    putString(out, node->text, node->length);
  }
  out.put("]");
}

}  // namespace

Answer printJson(Message& message, Output& out) {
  const std::string& rest = message.rest;
  // For each open object, whether its "children" list has been begun.
  std::vector<bool> childrenBegun;
  std::string fallback = charsetOf(message.root);
  BodyEnds ends;
  bool noMemory = false;
  bool tooDeep = false;
  WalkEnd end = walkParts(
      message.root,
      [&](const PartStep& step) {
        if (!step.part) {
          out.put(childrenBegun.back() ? "]}" : ",\"children\":[]}");
          childrenBegun.pop_back();
          ends.leave();
          return true;
        }
        bool cut = ends.enter(step);
        PartSummary summary;
        if (!summarizePart(*step.part, cut, fallback.empty() ? nullptr : fallback.c_str(), &summary)) {
          noMemory = true;
          return false;
        }
        if (step.message) {
          out.put(",\"message\":{\"type\":");
        } else if (!childrenBegun.empty()) {
          out.put(childrenBegun.back() ? ",{\"type\":" : ",\"children\":[{\"type\":");
          childrenBegun.back() = true;
        } else {
          out.put("{\"type\":");
        }
        const MimePart& part = *step.part;
        putString(out, part.type);
        out.put(",\"subType\":");
        putString(out, part.subType);
        out.put(",\"boundary\":");
        if (part.boundary) {
          putString(out, part.boundary);
        } else {
          out.put("null");
        }
        // The delimiter lines: the blanks behind the boundary on the line that
        // opened the part, and whether the line closing its children stood in
        // the text, with the blanks behind it.
        out.put(",\"padding\":");
        putString(out, part.openingPadding ? part.openingPadding : "");
        out.put(part.closed ? ",\"closed\":true,\"closingPadding\":" : ",\"closed\":false,\"closingPadding\":");
        putString(out, part.closingPadding ? part.closingPadding : "");
        // What a reader of the part wants to know, decoded.
        out.put(",\"path\":");
        putString(out, shownPath(step).c_str());
        out.put(",\"fileName\":");
        if (summary.facts.hasFileName) {
          putUnicode(out, summary.facts.fileName);
        } else {
          out.put("null");
        }
        out.put(",\"transferEncoding\":");
        putString(out, summary.facts.encodingName.data(), summary.facts.encodingName.size());
        out.put(",\"charset\":");
        if (summary.facts.charset.empty()) {
          out.put("null");
        } else {
          putString(out, summary.facts.charset.data(), summary.facts.charset.size());
        }
        out.put(",\"decodedSize\":");
        out.put(summary.hasBody ? std::to_string(summary.decodedSize) : std::string("null"));
        putLines(out, "headers", part.headers);
        putLines(out, "body", part.body);
        putLines(out, "trailer", part.trailer);
        if (childrenBegun.empty()) {
          out.put(",\"rest\":");
          putString(out, rest.data(), rest.size());
          if (message.number) {
            out.put(",\"number\":" + std::to_string(message.number) + ",\"envelope\":");
            putString(out, message.envelope.data(), message.envelope.size());
            out.put(",\"separator\":");
            putString(out, message.separator.data(), message.separator.size());
          }
        }
        childrenBegun.push_back(false);
        return true;
      },
      &tooDeep);
  if (noMemory) {
    complain("not enough memory");
    return Answer::failed;
  }
  out.put("\n");
  return walkStatus(end, tooDeep) ? Answer::failed : Answer::given;
}
