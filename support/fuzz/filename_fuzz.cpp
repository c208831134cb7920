// File names from arbitrary text, read in three code pages in turn: the
// double-byte stand-in (code page 932), and the process's own code page in
// the "C" locale (single bytes) and in C.UTF-8.  makeFileName writes into a
// buffer of a size the first input byte picks (9 to 72 bytes), fenced by
// guard bytes; fitFileName then shortens the name to a length the same byte
// picks (16 to 63 bytes).
//
// What must hold is stated from the code pages themselves, never from the
// library's rules: this file reads each code page by its own definition.
//  - No control character (DEL included), no " * / : < > ? anywhere in a
//    name, whatever byte stands before it: no code page puts one inside a
//    character.  No "\" or "|" either, except, in code page 932, as the
//    second byte of a character.
//  - No device name, not "." or "..", never empty, no blank at the start,
//    no dot or space at the end; terminated and NUL-padded, within the
//    length limit, nothing written outside the buffer, the text unchanged.
//  - Character for character the text it came from (refused characters
//    replaced, the others unchanged, a "_" in front of a device name), or
//    "(noname)" for a text with nothing to name.
//  - fitFileName keeps all of the above, stays within its length, keeps the
//    extension it can keep and cuts only between characters.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "code_page_readings.h"
#include "file_utils.h"
#include "fuzz_checks.h"

namespace {

using fuzzcheck::boundaries;
using fuzzcheck::characterAt;
using fuzzcheck::fail;
using fuzzcheck::GuardedBuffer;
using fuzzcheck::nameOf;
using fuzzcheck::Reading;

// Bytes no code page puts inside a character, and bytes that may stand
// inside one ("\" and "|" are trail bytes of code page 932).
bool isAlwaysRefused(unsigned char c) {
  return (c >= 0x01 && c <= 0x1F) || c == 0x7F || std::strchr("\"*/:<>?", c) != nullptr;
}
bool isRefusedAlone(unsigned char c) { return isAlwaysRefused(c) || c == '\\' || c == '|'; }

bool isBlankOrControl(unsigned char c) { return (c >= 0x01 && c <= 0x20) || c == 0x7F; }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// isDeviceName: the device word, any case, then spaces up to the end or a dot.
bool isDeviceName(const std::string& name) {
  std::string head;
  for (size_t i = 0; i < name.size() && i < 4; ++i) head += upper(name[i]);
  size_t word = 0;
  for (const char* three : {"CON", "PRN", "AUX", "NUL"}) {
    if (head.compare(0, 3, three) == 0) word = 3;
  }
  if (word == 0 && head.size() == 4 && (head.compare(0, 3, "COM") == 0 || head.compare(0, 3, "LPT") == 0) &&
      head[3] >= '1' && head[3] <= '9') {
    word = 4;
  }
  if (word == 0) return false;
  size_t rest = name.find_first_not_of(' ', word);
  return rest == std::string::npos || name[rest] == '.';
}

// checkSafe: everything a name must be, in any code page and whatever it was
// made from.
void checkSafe(Reading reading, const std::string& name, const std::string& asked) {
  const std::string where = std::string(" (") + nameOf(reading) + ")";
  if (name.empty()) fail("an empty name" + where, asked, name, "(noname) at least");
  const std::string starts = boundaries(reading, name);
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (isAlwaysRefused(c)) fail("a control character or refused mark in the name" + where, asked, name, "");
    if (starts[i] && isRefusedAlone(c)) fail("a path separator or refused mark in the name" + where, asked, name, "");
  }
  if (name == "." || name == "..") fail("a name that is a folder" + where, asked, name, "");
  if (isBlankOrControl(static_cast<unsigned char>(name[0])))
    fail("the name starts on a blank" + where, asked, name, "");
  const char last = name[name.size() - 1];
  if (starts[name.size() - 1] && (last == '.' || last == ' '))
    fail("the name ends on a dot or space" + where, asked, name, "");
  if (isDeviceName(name)) fail("a device name" + where, asked, name, "a leading _");
}

// followsText: true when name is, character by character, a prefix of text
// with each refused single byte replaced by some byte and every other
// character as it stands.
bool followsText(Reading reading, const std::string& name, const char* text) {
  size_t at = 0;
  const char* p = text;
  while (at < name.size()) {
    if (*p == '\0') return false;
    const size_t length = characterAt(reading, p);
    if (length > 1 || !isRefusedAlone(static_cast<unsigned char>(*p))) {
      if (name.compare(at, length, p, length) != 0) return false;
    }
    at += length;
    p += length;
  }
  return at == name.size();
}

// nothingLeft: true when the characters of text that fit in `limit` bytes
// (one more for a last character of several bytes) are, once control
// characters become spaces, only dots and spaces.
bool nothingLeft(Reading reading, const char* text, size_t limit) {
  for (size_t at = 0; at < limit && text[at] != '\0';) {
    const size_t length = characterAt(reading, text + at);
    if (length > 1) return at + length > limit + 1;
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c != '.' && !isBlankOrControl(c)) return false;
    ++at;
  }
  return true;
}

void checkMade(Reading reading, const std::string& input, size_t size, std::string* made) {
  GuardedBuffer text(input.size() + 1, 0);
  std::memcpy(text.data(), input.c_str(), input.size() + 1);
  GuardedBuffer out(size, 0x5A);
  makeFileName(text.data(), out.data(), static_cast<int>(size));
  const std::string asked = input + " (size " + std::to_string(size) + ", " + nameOf(reading) + ")";
  if (!out.intact() || !text.intact()) fail("makeFileName wrote beyond a buffer", asked, "", "");
  if (std::memcmp(text.data(), input.c_str(), input.size() + 1) != 0)
    fail("makeFileName changed its text", asked, text.data(), input);
  const std::string problem = fuzzcheck::terminatedAndPadded(out.data(), size);
  if (!problem.empty()) fail(problem, asked, std::string(out.data(), size), "");

  const std::string name = out.data();
  checkSafe(reading, name, asked);
  // The limit: size - 3 bytes, one more when the last character has
  // several; "(noname)" always fits.
  const std::string starts = boundaries(reading, name);
  size_t last = name.size() - 1;
  while (!starts[last]) --last;
  const bool severalAtEnd = name.size() - last > 1;
  if (name != "(noname)" && (name.size() > size - 2 || (name.size() == size - 2 && !severalAtEnd)))
    fail("the name is too long", asked, name, std::to_string(size - 3) + " bytes at most");

  const char* source = text.data();
  while (isBlankOrControl(static_cast<unsigned char>(*source))) ++source;
  const bool follows = followsText(reading, name, source) ||
                       (name[0] == '_' && source[0] != '_' && followsText(reading, name.substr(1), source));
  if (name == "(noname)" && !follows && !nothingLeft(reading, source, size - 3))
    fail("(noname) for a text with a name in it", asked, name, "");
  if (name != "(noname)" && !follows) fail("the name does not follow the text", asked, name, "");
  *made = name;
}

void checkFitted(Reading reading, const std::string& name, size_t maxLength) {
  GuardedBuffer buffer(name.size() + 1, 0);
  std::memcpy(buffer.data(), name.c_str(), name.size() + 1);
  fitFileName(buffer.data(), static_cast<int>(maxLength));
  const std::string asked = name + " (within " + std::to_string(maxLength) + ", " + nameOf(reading) + ")";
  if (!buffer.intact()) fail("fitFileName wrote beyond the name", asked, "", "");
  const std::string problem = fuzzcheck::terminatedAndPadded(buffer.data(), name.size() + 1);
  if (!problem.empty()) fail(problem, asked, std::string(buffer.data(), name.size() + 1), "");
  const std::string fitted = buffer.data();
  if (name.size() <= maxLength) {
    if (fitted != name) fail("fitFileName changed a name that fits", asked, fitted, name);
    return;
  }
  checkSafe(reading, fitted, asked);
  if (fitted.size() > maxLength)
    fail("the fitted name is too long", asked, fitted, std::to_string(maxLength) + " bytes at most");

  // The extension: from the last dot that starts a character, not the
  // first byte, when it is short enough to keep.
  const std::string starts = boundaries(reading, name);
  size_t dot = 0;
  for (size_t i = 1; i < name.size(); ++i)
    if (starts[i] && name[i] == '.') dot = i;
  const size_t extension = (dot > 0 && name.size() - dot <= maxLength / 4) ? name.size() - dot : 0;
  if (fitted.size() < extension || fitted.compare(fitted.size() - extension, extension, name, dot, extension) != 0)
    fail("the extension was lost", asked, fitted, name.substr(dot));
  // The rest is the name's own beginning, cut between two characters, with
  // a "_" in front when it became a device name.
  std::string stem = fitted.substr(0, fitted.size() - extension);
  if (stem == "(noname)" && name.compare(0, stem.size(), stem) != 0) {
    // Only dots and spaces in the whole characters that fit before the
    // extension.
    size_t room = maxLength - extension;
    while (!starts[room]) --room;
    if (!nothingLeft(Reading::singleBytes, name.c_str(), room))
      fail("(noname) for a name with a stem", asked, fitted, name);
    return;
  }
  if (name.compare(0, stem.size(), stem) != 0 && stem[0] == '_') stem = stem.substr(1);
  if (stem.empty() || name.compare(0, stem.size(), stem) != 0)
    fail("the fitted name is not the name's beginning", asked, fitted, name);
  if (!starts[stem.size()]) fail("the fitted name cuts a character in two", asked, fitted, name);
}

void checkIn(Reading reading, const std::string& input, size_t size, size_t maxLength) {
  std::string made;
  checkMade(reading, input, size, &made);
  checkFitted(reading, made, maxLength);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 4096) return 0;
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const std::string text(bytes, strnlen(bytes, size - 1));
  const size_t bufferSize = 9 + data[0] % 64;
  const size_t maxLength = 16 + (data[0] >> 2) % 48;

  for (Reading reading : fuzzcheck::kReadings) {
    fuzzcheck::readIn(reading);
    checkIn(reading, text, bufferSize, maxLength);
  }
  return 0;
}
