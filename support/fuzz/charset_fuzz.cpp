// Charsets to UTF-8: arbitrary bytes read in each charset the table names,
// and text written in that charset by the C library's own encoder read
// back.  Promises: nothing read outside the caller's bytes; the result
// always UTF-8 and terminated, whatever the bytes; text the charset can
// hold comes back as it was, reported clean.
#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

#include "charset_convert.h"
#include "decode_checks.h"

namespace {

using decodecheck::ExactBlock;
using fuzzcheck::fail;

struct Target {
  const char* name;     // as mail names it
  const char* encoder;  // what iconv writes it with
};

const Target kTargets[] = {
    {"utf-8", "UTF-8"},
    {"us-ascii", "ASCII"},
    {"iso-8859-1", "ISO-8859-1"},
    {"iso-8859-2", "ISO-8859-2"},
    {"iso-8859-5", "ISO-8859-5"},
    {"iso-8859-7", "ISO-8859-7"},
    {"iso-8859-15", "ISO-8859-15"},
    {"iso-8859-16", "ISO-8859-16"},
    {"windows-1250", "CP1250"},
    {"windows-1251", "CP1251"},
    {"windows-1252", "CP1252"},
    {"windows-1256", "CP1256"},
    {"koi8-r", "KOI8-R"},
    {"koi8-u", "KOI8-U"},
    {"iso-2022-jp", "ISO-2022-JP"},
    {"shift_jis", "CP932"},
    {"euc-jp", "EUC-JP"},
    {"gb2312", "GBK"},
    {"gb18030", "GB18030"},
    {"big5", "CP950"},
    {"euc-kr", "CP949"},
    {"utf-16", "UTF-16BE"},
    {"utf-16le", "UTF-16LE"},
    {"utf-7", "UTF-7"},
};
constexpr size_t kTargetCount = sizeof kTargets / sizeof kTargets[0];

std::string convert(const Target& target, const std::string& bytes, unsigned* problems) {
  ExactBlock block(bytes, false);
  DecodedBytes out;
  bool ok = convertToUtf8(target.name, block.data(), bytes.size(), &out);
  *problems = out.problems;
  return decodecheck::take(ok, out, std::string(target.name) + ": " + bytes);
}

// readsBackAs: true when bytes, one character written alone in target
// from its initial state, read back as character; a charset's encoder may
// write a character it has not as a look-alike it has (Shift_JIS gives
// U+00AC as the full-width sign), and such a character is no text the
// charset holds.
bool readsBackAs(const Target& target, const std::string& character) {
  iconv_t to = iconv_open(target.encoder, "UTF-8");
  iconv_t from = iconv_open("UTF-8", target.encoder);
  bool same = false;
  char encoded[32], decoded[32];
  std::string copy = character;
  char* in = &copy[0];
  size_t inLeft = copy.size();
  char* out = encoded;
  size_t outLeft = sizeof encoded;
  if (iconv(to, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) &&
      iconv(to, nullptr, nullptr, &out, &outLeft) != static_cast<size_t>(-1)) {
    char* back = encoded;
    size_t backLeft = sizeof encoded - outLeft;
    char* result = decoded;
    size_t resultLeft = sizeof decoded;
    if (iconv(from, &back, &backLeft, &result, &resultLeft) != static_cast<size_t>(-1)) {
      same = std::string(decoded, sizeof decoded - resultLeft) == character;
    }
  }
  iconv_close(to);
  iconv_close(from);
  return same;
}

// encode: the characters of text (UTF-8) that target holds (kept), and
// them written in it by the C library's encoder, one at a time so that one
// it does not hold is left out.
bool encode(const Target& target, const std::string& text, std::string* kept, std::string* encoded) {
  iconv_t cd = iconv_open(target.encoder, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  size_t at = 0;
  while (at < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::string character = text.substr(at, n);
    at += n;
    // A leading U+FEFF would be read as the byte order mark; ESC, SO and
    // SI are the shifts of a stateful charset, no text of it.
    if (character == "\xEF\xBB\xBF") continue;
    if (std::string(target.name) == "iso-2022-jp" && (lead == 0x1B || lead == 0x0E || lead == 0x0F)) continue;
    if (!readsBackAs(target, character)) continue;
    char buffer[32];
    char* in = &character[0];
    size_t inLeft = character.size();
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) continue;
    encoded->append(buffer, sizeof buffer - outLeft);
    *kept += character;
  }
  char buffer[32];
  char* out = buffer;
  size_t outLeft = sizeof buffer;
  iconv(cd, nullptr, nullptr, &out, &outLeft);
  encoded->append(buffer, sizeof buffer - outLeft);
  iconv_close(cd);
  return true;
}

// textOf: the fuzz bytes read as UTF-8 of their own, each byte that starts
// no character dropped.
std::string textOf(const std::string& bytes) {
  std::string out;
  size_t at = 0;
  while (at < bytes.size()) {
    for (size_t n = 4; n >= 1; --n) {
      std::string character = bytes.substr(at, n);
      if (character.size() == n && decodecheck::isUtf8(character)) {
        out += character;
        at += n - 1;
        break;
      }
    }
    ++at;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 16384) return 0;
  const Target& target = kTargets[data[0] % kTargetCount];
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  unsigned problems = 0;
  std::string got = convert(target, bytes, &problems);
  if (!decodecheck::isUtf8(got)) fail(std::string("the result is no UTF-8 (") + target.name + ")", bytes, got, "");
  if (problems & kDecodeUnknownCharset)
    fail(std::string("a charset of the table unknown: ") + target.name, bytes, got, "");

  std::string kept, encoded;
  if (!encode(target, textOf(bytes), &kept, &encoded)) return 0;
  got = convert(target, encoded, &problems);
  if (got != kept || problems != 0) fail(std::string("text did not come back from ") + target.name, encoded, got, kept);
  return 0;
}
