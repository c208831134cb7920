#include "header_decode.h"

#include <cstddef>
#include <cstring>

#include "base64_decoder.h"
#include "byte_builder.h"
#include "charset_convert.h"
#include "charset_names.h"
#include "hex_digit.h"
#include "utf8_text.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The most of a word's charset kept; a longer one makes no word.
constexpr size_t kLongestCharset = kLongestCharsetName;

// One encoded word as it stands: "=?" charset ["*" language] "?" B or Q "?"
// text "?=".  The text holds no blank, no control character and no "?".
struct EncodedWord {
  const char* charset;
  size_t charsetLength;  // without the language
  char encoding;         // 'B' or 'Q'
  const char* text;
  size_t textLength;
  const char* end;  // behind "?="
};

bool isWordByte(char c) { return static_cast<unsigned char>(c) > 0x20 && c != 0x7F && c != '?'; }

// readWord: the encoded word that starts at p (on "=?"), or false.
bool readWord(const char* p, const char* end, EncodedWord* word) {
  const char* at = p + 2;
  const char* charset = at;
  const std::ptrdiff_t longest = static_cast<std::ptrdiff_t>(kLongestCharset);
  while (at < end && at - charset <= longest && isWordByte(*at)) ++at;
  if (at == charset || at - charset > longest || end - at < 4 || *at != '?') return false;
  const char* star = static_cast<const char*>(std::memchr(charset, '*', static_cast<size_t>(at - charset)));
  size_t charsetLength = static_cast<size_t>((star ? star : at) - charset);
  if (charsetLength == 0) return false;
  char encoding = at[1];
  if (encoding == 'b') encoding = 'B';
  if (encoding == 'q') encoding = 'Q';
  if ((encoding != 'B' && encoding != 'Q') || at[2] != '?') return false;
  at += 3;
  const char* text = at;
  while (at < end && isWordByte(*at)) ++at;
  if (end - at < 2 || at[0] != '?' || at[1] != '=') return false;
  *word = EncodedWord{charset, charsetLength, encoding, text, static_cast<size_t>(at - text), at + 2};
  return true;
}

// decodeQ: the bytes of a Q word's text appended to out; false when an
// escape is broken.
bool decodeQ(const char* text, size_t n, ByteBuilder& out) {
  for (size_t i = 0; i < n; ++i) {
    char c = text[i];
    if (c == '_') {
      out.appendByte(' ');
    } else if (c == '=') {
      if (i + 2 >= n) return false;
      int high = hexDigitValue(text[i + 1]), low = hexDigitValue(text[i + 2]);
      if (high < 0 || low < 0) return false;
      out.appendByte(static_cast<char>(high << 4 | low));
      i += 2;
    } else {
      out.appendByte(c);
    }
  }
  return true;
}

bool isBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// decodeB: the bytes of a B word's text appended to out; false when it is
// no base64: a byte outside the alphabet, a letter behind the padding or a
// lone last sextet.  Missing padding is forgiven, as every reader does.
bool decodeB(const char* text, size_t n, ByteBuilder& out) {
  size_t letters = 0;
  bool padding = false;
  for (size_t i = 0; i < n; ++i) {
    if (text[i] == '=') {
      padding = true;
    } else if (!isBase64Letter(text[i]) || padding) {
      return false;
    } else {
      ++letters;
    }
  }
  if (letters % 4 == 1) return false;
  if (!out.reserve(base64DecodedBound(n))) return false;
  Base64Decoder decoder;
  decoder.out = out.bytes + out.length;
  decoder.put(text, n);
  decoder.finish();
  out.length += decoder.length;
  return true;
}

// The decoder's state: the text decoded so far, and the bytes of the
// encoded words read last, which wait for a word in another charset or for
// other text before they are converted.
class HeaderDecoder {
 public:
  explicit HeaderDecoder(const char* fallback) : fallback_(fallback) {}

  // run: decodes the n bytes at text (no line ends in them) into out.
  bool run(const char* text, size_t n, DecodedBytes* out);

 private:
  void plain(const char* text, size_t n);
  void addWord(const EncodedWord& word, const ByteBuilder& bytes);
  void flush();

  const char* fallback_;
  ByteBuilder out_;
  ByteBuilder pending_;
  char pendingCharset_[kLongestCharset + 1] = "";
  bool waiting_ = false;
  unsigned problems_ = 0;
};

void HeaderDecoder::flush() {
  if (!waiting_) return;
  problems_ |= appendAsUtf8(out_, pendingCharset_, pending_.bytes, pending_.length);
  pending_.length = 0;
  waiting_ = false;
}

void HeaderDecoder::plain(const char* text, size_t n) {
  if (n == 0) return;
  flush();
  if (isValidUtf8(text, n)) {
    out_.append(text, n);
  } else {
    problems_ |= appendAsUtf8(out_, fallback_, text, n);
  }
}

bool sameName(const char* a, const char* b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

void HeaderDecoder::addWord(const EncodedWord& word, const ByteBuilder& bytes) {
  bool same = waiting_ && std::strlen(pendingCharset_) == word.charsetLength &&
              sameName(pendingCharset_, word.charset, word.charsetLength);
  if (!same) {
    flush();
    std::memcpy(pendingCharset_, word.charset, word.charsetLength);
    pendingCharset_[word.charsetLength] = '\0';
    waiting_ = true;
  }
  pending_.append(bytes.bytes, bytes.length);
}

bool HeaderDecoder::run(const char* text, size_t n, DecodedBytes* out) {
  const char* end = text + n;
  const char* plainStart = text;  // text not yet handed on
  const char* at = text;
  bool afterWord = false;  // plainStart stands right behind a decoded word
  while (at < end) {
    const char* mark = static_cast<const char*>(std::memchr(at, '=', static_cast<size_t>(end - at)));
    if (!mark) break;
    EncodedWord found;
    if (!(mark + 1 < end && mark[1] == '?' && readWord(mark, end, &found))) {
      at = mark + 1;
      continue;
    }
    ByteBuilder bytes;
    bool decoded = found.encoding == 'B' ? decodeB(found.text, found.textLength, bytes)
                                         : decodeQ(found.text, found.textLength, bytes);
    if (bytes.failed) out_.failed = true;
    if (!decoded) {
      // Kept as written, as part of the text around it.
      problems_ |= kDecodeMalformed;
      afterWord = false;
      at = found.end;
      continue;
    }
    // The blanks between two encoded words are no text.
    bool onlyBlanks = afterWord;
    for (const char* p = plainStart; onlyBlanks && p < mark; ++p) onlyBlanks = isBlank(*p);
    if (!onlyBlanks) plain(plainStart, static_cast<size_t>(mark - plainStart));
    addWord(found, bytes);
    plainStart = at = found.end;
    afterWord = true;
  }
  plain(plainStart, static_cast<size_t>(end - plainStart));
  flush();
  if (pending_.failed) out_.failed = true;
  return out_.finish(out, problems_);
}

}  // namespace

bool decodeHeaderText(const char* value, const char* fallbackCharset, DecodedBytes* out) {
  // The value unfolded: every line end goes, the blanks of a fold stay.
  ByteBuilder unfolded;
  size_t n = std::strlen(value);
  if (!unfolded.reserve(n)) {
    out->bytes = nullptr;
    out->length = 0;
    out->problems = 0;
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    if (value[i] != '\r' && value[i] != '\n') unfolded.bytes[unfolded.length++] = value[i];
  }
  const char* text = unfolded.bytes;
  size_t length = unfolded.length;
  while (length > 0 && isBlank(text[0])) {
    ++text;
    --length;
  }
  while (length > 0 && isBlank(text[length - 1])) --length;
  HeaderDecoder decoder(fallbackCharset);
  return decoder.run(text, length, out);
}
