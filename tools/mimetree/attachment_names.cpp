/*
 * Turns decoded attachment names, or a part's type and path, into names for saved files. The three
 * public functions send their text through fitted, which has the library build the name and then
 * shorten it. safeFileName checks that result once more and returns an empty string if it is
 * unusable, which is the caller's cue to use madeUpFileName. numberedFileName then derives
 * variants from a finished name.
 */
#include "attachment_names.h"

#include <cstring>
#include <vector>

#include "file_utils.h"

namespace {

// A name the library made and shortened, from text with no NUL in it.
std::string fitted(const std::string& text, int maxLength) {
  // The 16 spare bytes leave room for "(noname)" and its terminator even when the text is empty.
  std::vector<char> made(text.size() + 16);
  makeFileName(text.c_str(), made.data(), static_cast<int>(made.size()));
  fitFileName(made.data(), maxLength);
  return made.data();
}

// The absolute rule, checked on the result whatever made it.
bool isOneFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > std::size_t(longestFileName)) return false;
  for (char c : name) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as control bytes
    // without this cast.
    unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '/' || c == '\\') return false;
  }
  return true;
}

struct Extension {
  const char* type;  // type/subtype in lower case
  const char* extension;
};

const Extension kExtensions[] = {
    {"text/plain", "txt"},
    {"text/html", "html"},
    {"text/calendar", "ics"},
    {"text/csv", "csv"},
    {"text/xml", "xml"},
    {"text/rfc822-headers", "txt"},
    {"image/png", "png"},
    {"image/jpeg", "jpg"},
    {"image/gif", "gif"},
    {"image/webp", "webp"},
    {"image/svg+xml", "svg"},
    {"image/tiff", "tif"},
    {"image/bmp", "bmp"},
    {"application/pdf", "pdf"},
    {"application/zip", "zip"},
    {"application/gzip", "gz"},
    {"application/json", "json"},
    {"application/xml", "xml"},
    {"application/msword", "doc"},
    {"application/vnd.ms-excel", "xls"},
    {"application/vnd.openxmlformats-officedocument.wordprocessingml.document", "docx"},
    {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "xlsx"},
    {"application/vnd.openxmlformats-officedocument.presentationml.presentation", "pptx"},
    {"application/pgp-signature", "asc"},
    {"application/pkcs7-signature", "p7s"},
    {"message/rfc822", "eml"},
    {"message/global", "eml"},
    {"message/delivery-status", "txt"},
    {"audio/mpeg", "mp3"},
    {"video/mp4", "mp4"},
};

}  // namespace

std::string safeFileName(const std::string& decoded) {
  // Text is cut at the first NUL; without one, find gives npos and substr keeps the whole string.
  std::string name = fitted(decoded.substr(0, decoded.find('\0')), longestFileName);
  // "(noname)" is makeFileName's word for nothing usable.
  if (name == "(noname)" || !isOneFileName(name)) return std::string();
  return name;
}

std::string madeUpFileName(const MimePart& part, const std::string& path) {
  std::string type = std::string(part.type) + "/" + part.subType;
  // Only A to Z are changed, whatever the locale, to match the table's lower-case spelling:
  // "Image/PNG" finds "image/png".
  for (char& c : type) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  const char* extension = "bin";
  for (const Extension& e : kExtensions)
    if (type == e.type) extension = e.extension;
  std::string name = "part-" + path + "." + extension;
  // Path "1:2" with type application/pdf gives "part-1-2.pdf".
  for (char& c : name) {
    if (c == ':') c = '-';
  }
  return fitted(name, longestFileName);
}

std::string numberedFileName(const std::string& name, unsigned long number) {
  std::string suffix = "-" + std::to_string(number);
  // The suffix's length is taken off the limit beforehand: number 12 adds "-12", so the name is
  // first cut to 3 bytes less.
  std::string shorter = fitted(name, longestFileName - static_cast<int>(suffix.size()));
  // The extension fitFileName keeps runs from the last dot that does not
  // start the name.
  std::size_t dot = shorter.rfind('.');
  // Without an extension the suffix goes at the end. "report.pdf" becomes "report-2.pdf", while a
  // shortened name of ".profile" becomes ".profile-2".
  if (dot == std::string::npos || dot == 0) dot = shorter.size();
  return shorter.substr(0, dot) + suffix + shorter.substr(dot);
}
