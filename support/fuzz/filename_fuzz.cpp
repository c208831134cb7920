// File names from arbitrary text: makeFileName writes into a buffer of a
// size the first input byte picks (9 to 72 bytes), fenced by guard bytes.
// The name must be terminated and NUL-padded to the buffer's end, within
// its length limit ("(noname)" aside), never empty, free of the characters the file system
// refuses, of leading blanks and of trailing dots and spaces, no device
// name, and character for character the text it came from (refused
// characters replaced, double-byte characters unchanged, a "_" in front of
// a device name).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "file_utils.h"
#include "fuzz_checks.h"

namespace {

using fuzzcheck::characterLength;
using fuzzcheck::fail;
using fuzzcheck::GuardedBuffer;

bool isRefused(unsigned char c) {
  return (c >= 0x01 && c <= 0x1F) || std::strchr("\"*/:<>?\\|", c) != nullptr;
}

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

// followsText: true when name is, character by character, a prefix of
// text with each refused single byte replaced by some allowed byte and
// every double-byte character copied as it stands.
bool followsText(const std::string& name, const char* text) {
  size_t at = 0;
  const char* p = text;
  while (at < name.size()) {
    if (*p == '\0') return false;
    if (characterLength(p) == 2) {
      if (name.compare(at, 2, p, 2) != 0) return false;
      at += 2;
      p += 2;
    } else {
      if (name[at] != *p && !isRefused(static_cast<unsigned char>(*p))) return false;
      ++at;
      ++p;
    }
  }
  return true;
}

// nothingLeft: true when the first `limit` bytes of text, once refused
// control characters become spaces, are only dots and spaces.
bool nothingLeft(const char* text, size_t limit) {
  for (size_t i = 0; i < limit && text[i] != '\0'; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c != '.' && c != ' ' && !(c >= 0x01 && c <= 0x1F)) return false;
  }
  return true;
}

void check(const std::string& input, size_t size) {
  GuardedBuffer text(input.size() + 1, 0);
  std::memcpy(text.data(), input.c_str(), input.size() + 1);
  GuardedBuffer out(size, 0x5A);
  makeFileName(text.data(), out.data(), static_cast<int>(size));
  const std::string asked = input + " (size " + std::to_string(size) + ")";
  if (!out.intact() || !text.intact()) fail("makeFileName wrote beyond a buffer", asked, "", "");
  if (std::memcmp(text.data(), input.c_str(), input.size() + 1) != 0) fail("makeFileName changed its text", asked, text.data(), input);
  std::string problem = fuzzcheck::terminatedAndPadded(out.data(), size);
  if (!problem.empty()) fail(problem, asked, std::string(out.data(), size), "");

  const std::string name = out.data();
  if (name.empty()) fail("an empty name", asked, name, "(noname) at least");
  size_t last = fuzzcheck::lastCharacter(name.c_str(), name.size());
  bool doubleAtLimit = name.size() == size - 2 && last == size - 4 && characterLength(name.c_str() + last) == 2;
  // "(noname)" is the one name the limit does not bind: it always fits.
  if (name.size() > size - 3 && !doubleAtLimit && name != "(noname)") fail("the name is too long", asked, name, std::to_string(size - 3) + " bytes at most");
  for (size_t at = 0; at < name.size(); at += characterLength(name.c_str() + at)) {
    if (characterLength(name.c_str() + at) == 1 && isRefused(static_cast<unsigned char>(name[at]))) {
      fail("a refused character in the name", asked, name, "");
    }
  }
  if (static_cast<unsigned char>(name[0]) <= 0x20) fail("the name starts on a blank", asked, name, "");
  if (last == name.size() - 1 && (name[last] == '.' || name[last] == ' ')) fail("the name ends on a dot or space", asked, name, "");
  if (isDeviceName(name)) fail("a device name", asked, name, "a leading _");

  const char* source = text.data();
  while (static_cast<unsigned char>(*source) >= 0x01 && static_cast<unsigned char>(*source) <= 0x20) ++source;
  bool follows = followsText(name, source) ||
                 (name[0] == '_' && source[0] != '_' && followsText(name.substr(1), source));
  if (name == "(noname)" && !follows && !nothingLeft(source, size - 3)) fail("(noname) for a text with a name in it", asked, name, "");
  if (name != "(noname)" && !follows) fail("the name does not follow the text", asked, name, "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 4096) return 0;
  const char* text = reinterpret_cast<const char*>(data + 1);
  check(std::string(text, strnlen(text, size - 1)), 9 + data[0] % 64);
  return 0;
}
