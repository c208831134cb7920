/*
 * Reads what is worth knowing about a part from its own headers, and turns text into something fit
 * for one line of output. A header value is copied out first, parametersOf finds where its
 * parameter list begins, and the wanted parameter is looked up there: rawParameter gives its bytes
 * undecoded, decodedParameter gives UTF-8. The lists point into the copied values, so those
 * strings must outlive every lookup. readPartFacts settles the charset before the file name, whose
 * decoding falls back on it.
 */
#include "part_facts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "decoded_bytes.h"
#include "mime_parameters.h"
#include "parameter_value.h"
#include "text.h"
#include "utf8_text.h"

namespace {

// The text behind a header value's leading token (a disposition) or
// type/subtype: where its parameters begin.  Null when the value has no
// such opening.
const char* parametersOf(const std::string& value, bool mediaType) {
  if (mediaType) {
    char type[128];
    char subType[128];
    return readMediaType(value.c_str(), type, sizeof type, subType, sizeof subType);
  }
  const char* token = nullptr;
  std::size_t length = 0;
  const char* after = readToken(value.c_str(), &token, &length);
  // Length 0 means no token was read: the value then counts as having no parameter list, whatever
  // text follows.
  return length ? after : nullptr;
}

// Kept as three outcomes because readPartFacts looks elsewhere for a name after absent, but gives
// up after noMemory.
enum class Lookup { absent, found, noMemory };

// The decoded value of parameter name, in UTF-8.
Lookup decodedParameter(const char* list, const char* name, const char* fallback, std::string* value,
                        unsigned* problems) {
  MimeParameter parameter;
  ParameterSearch search = findParameter(list, name, &parameter);
  if (search == ParameterSearch::absent) return Lookup::absent;
  if (search == ParameterSearch::noMemory) return Lookup::noMemory;
  DecodedBytes decoded;
  // An extended value names its charset; a plain one may hold encoded
  // words, which many senders write there.
  bool ok = parameter.charset[0]
                ? decodeExtendedBytes(parameter.value, parameter.length, parameter.charset, fallback, &decoded)
                : decodeParameterValue(parameter.value, false, fallback, &decoded);
  // Released before ok is looked at, so that a failed decoding does not leak the parameter.
  releaseParameter(&parameter);
  if (!ok) return Lookup::noMemory;
  value->assign(decoded.bytes, decoded.length);
  *problems |= decoded.problems;
  std::free(decoded.bytes);
  return Lookup::found;
}

// The parameter's value as written (its bytes, undecoded), "" when absent.
std::string rawParameter(const char* list, const char* name) {
  MimeParameter parameter;
  if (findParameter(list, name, &parameter) != ParameterSearch::found) return std::string();
  std::string value(parameter.value, parameter.length);
  releaseParameter(&parameter);
  return value;
}

}  // namespace

std::string headerValue(const MimePart& part, const char* name, bool* present) {
  const StringListNode* line = part.headerLine(name);
  if (present) *present = line != nullptr;
  // The value is a piece of its entry, so the entry's length bounds it.
  if (!line || line->length >= 0x7FFFFFFFu) return std::string();
  // One byte more than the entry holds, for the closing NUL. The check above keeps the size within
  // an int: the longest entry let through, 0x7FFFFFFE bytes, gives 0x7FFFFFFF.
  std::vector<char> value(line->length + 1);
  part.getHeader(name, value.data(), static_cast<int>(value.size()));
  return std::string(value.data());
}

std::string charsetOf(const MimePart& part) {
  std::string type = headerValue(part, "Content-Type", nullptr);
  const char* list = parametersOf(type, true);
  return list ? rawParameter(list, "charset") : std::string();
}

bool isTextPart(const MimePart& part) { return sameNoCase(part.type, "text"); }

bool readPartFacts(const MimePart& part, const char* fallbackCharset, PartFacts* facts) {
  *facts = PartFacts();
  facts->encodingValue = headerValue(part, "Content-Transfer-Encoding", nullptr);
  facts->encoding = transferEncodingOf(facts->encodingValue.c_str());
  const char* at = facts->encodingValue.c_str();
  while (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n') ++at;
  // The name ends at a blank, "(" or ";", so "Base64 (note)" gives "base64". Only A to Z are
  // lowered, whatever the locale.
  for (; *at && *at != ' ' && *at != '\t' && *at != '\r' && *at != '\n' && *at != '(' && *at != ';'; ++at)
    facts->encodingName += (*at >= 'A' && *at <= 'Z') ? static_cast<char>(*at - 'A' + 'a') : *at;
  if (facts->encodingName.empty()) facts->encodingName = "7bit";

  std::string type = headerValue(part, "Content-Type", nullptr);
  const char* typeList = parametersOf(type, true);
  if (typeList) facts->charset = rawParameter(typeList, "charset");
  // The part's own charset goes before the caller's, which may be null.
  const char* fallback = !facts->charset.empty() ? facts->charset.c_str() : fallbackCharset;

  std::string disposition = headerValue(part, "Content-Disposition", nullptr);
  const char* dispositionList = parametersOf(disposition, false);
  if (dispositionList) {
    const char* token = nullptr;
    std::size_t length = 0;
    readToken(disposition.c_str(), &token, &length);
    facts->attachment = sameNoCase(std::string(token, length).c_str(), "attachment");
  }
  Lookup name = Lookup::absent;
  if (dispositionList)
    name = decodedParameter(dispositionList, "filename", fallback, &facts->fileName, &facts->nameProblems);
  // Tried only when there is no filename parameter; one that was found keeps its place even if it
  // decodes to nothing.
  if (name == Lookup::absent && typeList)
    name = decodedParameter(typeList, "name", fallback, &facts->fileName, &facts->nameProblems);
  if (name == Lookup::noMemory) return false;
  facts->hasFileName = name == Lookup::found;
  return true;
}

std::string shownText(const std::string& text) {
  std::string out;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  for (std::size_t at = 0; at < n;) {
    unsigned char b = p[at];
    // A step of 0 means no valid sequence begins here. Only this one byte is then escaped and the
    // scan resumes at the next, so the bytes C3 41 come out as \xC3 followed by A.
    std::size_t step = b >= 0x80 ? utf8SequenceLength(p + at, n - at) : 1;
    if (step == 0 || b < 0x20 || b == 0x7F || b == '\\' || b == '"') {
      // Holds the backslash, the x, two hex digits and the NUL.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
      out += escaped;
      ++at;
      continue;
    }
    out.append(text, at, step);
    at += step;
  }
  return out;
}
