#include "json.h"

#include <cstring>
#include <string>
#include <vector>

#include "tree_walk.h"

namespace {

void putString(Output& out, const char* bytes, std::size_t n) {
  static const char hex[] = "0123456789abcdef";
  std::string quoted = "\"";
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b == '"' || b == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(b);
    } else if (b >= 0x20 && b < 0x7F) {
      quoted += static_cast<char>(b);
    } else {
      quoted += "\\u00";
      quoted += hex[b >> 4];
      quoted += hex[b & 15];
    }
  }
  quoted += '"';
  out.put(quoted);
}

void putString(Output& out, const char* text) { putString(out, text, std::strlen(text)); }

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
  bool tooDeep = false;
  WalkEnd end = walkParts(message.root, [&](const PartStep& step) {
    if (!step.part) {
      out.put(childrenBegun.back() ? "]}" : ",\"children\":[]}");
      childrenBegun.pop_back();
      return true;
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
  }, &tooDeep);
  out.put("\n");
  return walkStatus(end, tooDeep) ? Answer::failed : Answer::given;
}
