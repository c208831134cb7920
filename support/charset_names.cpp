#include "charset_names.h"

#include <cstddef>
#include <cstring>

namespace {

// Where the system lacks a code page (some ISO 8859 parts on Windows), the
// converter says so and the caller is told the charset is unknown.  Labels
// that mail uses for a smaller set are read by the larger one that senders
// actually write in under them (GB2312 as GBK, EUC-KR as the Windows Korean
// code page, Shift_JIS as the Windows Japanese one), as the receiving
// systems do.
const Charset kCharsets[] = {
    {"utf8 unicode11utf8", kCodePageUtf8, "UTF-8", false},
    {"usascii ascii ansix341968 ansix341986 iso646us us ibm367 cp367 csascii 646", kCodePageAscii, "ASCII", false},
    {"iso88591 latin1 l1 iso885911987 isoir100 ibm819 cp819 csisolatin1", 28591, "ISO-8859-1", false},
    {"iso88592 latin2 l2 iso885921987 isoir101 csisolatin2", 28592, "ISO-8859-2", false},
    {"iso88593 latin3 l3 iso885931988 isoir109 csisolatin3", 28593, "ISO-8859-3", false},
    {"iso88594 latin4 l4 iso885941988 isoir110 csisolatin4", 28594, "ISO-8859-4", false},
    {"iso88595 cyrillic iso885951988 isoir144 csisolatincyrillic", 28595, "ISO-8859-5", false},
    {"iso88596 arabic iso885961987 isoir127 ecma114 asmo708 csisolatinarabic iso88596i iso88596e", 28596, "ISO-8859-6",
     false},
    {"iso88597 greek greek8 iso885971987 isoir126 ecma118 elot928 csisolatingreek", 28597, "ISO-8859-7", false},
    {"iso88598 hebrew iso885981988 isoir138 csisolatinhebrew iso88598i iso88598e", 28598, "ISO-8859-8", false},
    {"iso88599 latin5 l5 iso885991989 isoir148 csisolatin5", 28599, "ISO-8859-9", false},
    {"iso885910 latin6 l6 iso8859101992 isoir157 csisolatin6", 28600, "ISO-8859-10", false},
    {"iso885911 tis620 tis6200 tis62025291 tis62025330", 874, "ISO-8859-11", false},
    {"iso885913 latin7 l7", 28603, "ISO-8859-13", false},
    {"iso885914 latin8 l8 iso8859141998 isoceltic", 28604, "ISO-8859-14", false},
    {"iso885915 latin9 l9 latin0", 28605, "ISO-8859-15", false},
    {"iso885916 latin10 l10 iso8859162001", 28606, "ISO-8859-16", false},
    {"windows1250 cp1250 mscee", 1250, "CP1250", false},
    {"windows1251 cp1251 mscyrl", 1251, "CP1251", false},
    {"windows1252 cp1252 msansi", 1252, "CP1252", false},
    {"windows1253 cp1253 msgreek", 1253, "CP1253", false},
    {"windows1254 cp1254 msturk", 1254, "CP1254", false},
    {"windows1255 cp1255 mshebr", 1255, "CP1255", false},
    {"windows1256 cp1256 msarab", 1256, "CP1256", false},
    {"windows1257 cp1257 winbaltrim", 1257, "CP1257", false},
    {"windows1258 cp1258", 1258, "CP1258", false},
    {"windows874 cp874 dos874", 874, "CP874", false},
    {"koi8r koi8 cskoi8r", 20866, "KOI8-R", false},
    {"koi8u koi8ru", 21866, "KOI8-U", false},
    {"ibm866 cp866 866 csibm866", 866, "CP866", false},
    {"ibm850 cp850 850 csibm850", 850, "CP850", false},
    {"ibm437 cp437 437 cspc8codepage437", 437, "CP437", false},
    {"macintosh mac macroman csmacintosh", 10000, "MACINTOSH", false},
    // Read by the C library's decoder for the wider form, which also takes
    // the half-width katakana senders shift into, as Windows' 50220 does.
    {"iso2022jp csiso2022jp", 50220, "ISO-2022-JP-2", false},
    {"shiftjis sjis mskanji csshiftjis windows31j cswindows31j cp932 ms932", 932, "CP932", false},
    {"eucjp cseucpkdfmtjapanese ujis", 20932, "EUC-JP", false},
    {"gb2312 csgb2312 euccn gb231280 chinese isoir58 gbk cp936 ms936 windows936", 936, "GBK", false},
    {"gb18030", 54936, "GB18030", false},
    {"big5 csbig5 cnbig5 cp950 ms950", 950, "CP950", false},
    {"euckr cseuckr ksc56011987 ksc5601 ksc56011989 isoir149 korean cp949 uhc windows949 ms949", 949, "CP949", false},
    {"utf16", kCodePageUtf16Be, "UTF-16BE", true},
    {"utf16be", kCodePageUtf16Be, "UTF-16BE", false},
    {"utf16le", kCodePageUtf16Le, "UTF-16LE", false},
    {"utf7 unicode11utf7 csunicode11utf7", 65000, "UTF-7", false},
};

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }
bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Longer than any name of the table, without its other bytes.
constexpr size_t kLongestName = 40;

// hasWord: true when the space-separated list holds word exactly.
bool hasWord(const char* list, const char* word, size_t length) {
  for (const char* at = list; *at;) {
    const char* end = std::strchr(at, ' ');
    size_t n = end ? static_cast<size_t>(end - at) : std::strlen(at);
    if (n == length && std::memcmp(at, word, length) == 0) return true;
    if (!end) break;
    at = end + 1;
  }
  return false;
}

}  // namespace

const Charset* findCharset(const char* name) {
  if (!name) return nullptr;
  if (lowerAscii(name[0]) == 'x' && (name[1] == '-' || name[1] == '_')) name += 2;
  char normalized[kLongestName + 1];
  size_t length = 0;
  for (const char* at = name; *at; ++at) {
    if (at - name >= static_cast<std::ptrdiff_t>(kLongestCharsetName)) return nullptr;
    char c = lowerAscii(*at);
    if (!isLetterOrDigit(c)) continue;
    if (length == kLongestName) return nullptr;
    normalized[length++] = c;
  }
  if (length == 0) return nullptr;
  for (const Charset& charset : kCharsets) {
    if (hasWord(charset.names, normalized, length)) return &charset;
  }
  return nullptr;
}
