// Address lists and single addresses from arbitrary bytes, read in each
// code page of code_page_readings.h in turn.
//  - nextAddress walks the input as a list, in a block of exactly its size
//    between guard bytes: every address lies inside the list, behind the
//    one before it, starts on no blank or separator and ends on no blank;
//    the walk ends, and stays ended; the only bytes changed are separators
//    and blanks, turned into NUL.
//  - splitAddress cuts the input, with buffer sizes taken from its first
//    two bytes: both buffers terminated and NUL-padded, nothing written
//    outside them, no blanks at either end, each part made of the text's
//    own bytes in their order (quotes, backslashes and comments may go, a
//    run of blanks and comments may become one space),
//    and the text left as it was.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "address.h"
#include "code_page_readings.h"
#include "fuzz_checks.h"

namespace {

using fuzzcheck::fail;
using fuzzcheck::GuardedBuffer;
using fuzzcheck::Reading;

bool isListBlank(unsigned char c) { return c >= 0x01 && c <= 0x20; }
bool isSeparator(char c) { return c == ',' || c == ';'; }
bool isNameBlank(char c) { return c == ' ' || c == '\t'; }

// endsOnSingleByte: true when the last character of text, as the code page
// reads it, is the single byte that `is` accepts; a byte inside a longer
// character never counts.
bool endsOnSingleByte(Reading reading, const char* text, bool (*is)(char)) {
  const std::string starts = fuzzcheck::boundaries(reading, text);
  const size_t length = starts.size() - 1;
  return length > 0 && starts[length - 1] && is(text[length - 1]);
}

bool listBlankChar(char c) { return isListBlank(static_cast<unsigned char>(c)); }

void checkWalk(Reading reading, const std::string& input) {
  GuardedBuffer buffer(input.size() + 1, 0);
  char* list = buffer.data();
  std::memcpy(list, input.c_str(), input.size() + 1);
  char* end = list + input.size();

  char* allowedFrom = list;
  size_t calls = 0;
  for (;;) {
    if (++calls > input.size() + 2) fail("the walk does not end", input, std::to_string(calls), "");
    char* address = nextAddress(calls == 1 ? list : nullptr);
    if (address == nullptr) break;
    if (address < allowedFrom || address >= end) {
      fail("an address outside the list or before the last one", input, std::to_string(address - list),
           ">= " + std::to_string(allowedFrom - list));
    }
    size_t length = std::strlen(address);
    if (address + length > end) fail("an address runs past the list", input, address, "");
    if (length == 0) fail("an empty address", input, "", "a non-empty text");
    if (listBlankChar(address[0]) || isSeparator(address[0]))
      fail("an address starts on a blank or separator", input, address, "");
    if (endsOnSingleByte(reading, address, listBlankChar)) fail("an address ends on a blank", input, address, "");
    if (addressCursor != nullptr && (addressCursor < address + length || addressCursor > end)) {
      fail("the cursor stands outside the rest of the list", input, std::to_string(addressCursor - list),
           "between " + std::to_string(address + length - list) + " and " + std::to_string(input.size()));
    }
    allowedFrom = address + length + 1;
  }
  if (nextAddress(nullptr) != nullptr) fail("a finished walk gives another address", input, "", "null");
  if (!buffer.intact()) fail("nextAddress wrote beyond the list", input, "", "");
  for (size_t i = 0; i < input.size(); ++i) {
    if (list[i] == input[i]) continue;
    const unsigned char was = static_cast<unsigned char>(input[i]);
    if (list[i] != '\0' || !(isSeparator(input[i]) || isListBlank(was))) {
      fail("nextAddress changed a byte that is neither separator nor blank", input, std::string(list, input.size()),
           input);
    }
  }
}

// isDrawnFrom: true when the bytes of part stand in text in the same order,
// a space of part matching a space or a TAB.
bool isDrawnFrom(const char* part, const std::string& text) {
  size_t at = 0;
  for (; *part != '\0'; ++part, ++at) {
    while (at < text.size() && text[at] != *part && !(*part == ' ' && text[at] == '\t')) ++at;
    if (at == text.size()) return false;
  }
  return true;
}

void checkPart(Reading reading, const char* what, GuardedBuffer& buffer, const std::string& text) {
  std::string problem = fuzzcheck::terminatedAndPadded(buffer.data(), buffer.size());
  if (!problem.empty()) fail(std::string(what) + ": " + problem, text, std::string(buffer.data(), buffer.size()), "");
  if (!buffer.intact()) fail(std::string(what) + ": splitAddress wrote beyond the buffer", text, "", "");
  const char* part = buffer.data();
  if (isNameBlank(part[0])) fail(std::string(what) + " starts on a blank", text, part, "");
  if (endsOnSingleByte(reading, part, isNameBlank)) fail(std::string(what) + " ends on a blank", text, part, "");
  if (!isDrawnFrom(part, text)) fail(std::string(what) + " is not drawn from the text", text, part, "");
}

void checkSplit(Reading reading, size_t nameSize, size_t addressSize, const std::string& input) {
  GuardedBuffer text(input.size() + 1, 0);
  std::memcpy(text.data(), input.c_str(), input.size() + 1);
  GuardedBuffer name(nameSize, 0x5A);
  GuardedBuffer address(addressSize, 0x5A);
  splitAddress(name.data(), static_cast<int>(nameSize), address.data(), static_cast<int>(addressSize), text.data());
  if (std::memcmp(text.data(), input.c_str(), input.size() + 1) != 0 || !text.intact()) {
    fail("splitAddress changed its text", input, text.data(), input);
  }
  checkPart(reading, "the name", name, input);
  checkPart(reading, "the address", address, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192) return 0;
  const char* bytes = reinterpret_cast<const char*>(data);
  std::string text(bytes, strnlen(bytes, size));
  for (Reading reading : fuzzcheck::kReadings) {
    fuzzcheck::readIn(reading);
    checkWalk(reading, text);
    if (size >= 2) {
      std::string rest(bytes + 2, strnlen(bytes + 2, size - 2));
      checkSplit(reading, 1 + data[0] % 64, 1 + data[1] % 64, rest);
    }
    checkSplit(reading, 64, 64, text);
  }
  return 0;
}
