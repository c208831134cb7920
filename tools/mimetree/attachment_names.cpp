#include "attachment_names.h"

#include <cstring>
#include <vector>

#include "file_utils.h"
#include "text.h"

namespace {

// An extension is the text from the last dot on, when the dot does not
// start the name and the extension is short enough to be one.
constexpr std::size_t kLongestExtension = 32;

std::size_t extensionStart(const std::string& name) {
  std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || name.size() - dot > kLongestExtension) return name.size();
  return dot;
}

// The first n bytes of text, or fewer so that no UTF-8 character is cut.
std::string cutAtCharacter(const std::string& text, std::size_t n) {
  if (text.size() <= n) return text;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return text.substr(0, n);
}

// name, then suffix before its extension, within kLongestFileName bytes.
std::string withinLimit(const std::string& name, const std::string& suffix) {
  std::size_t dot = extensionStart(name);
  std::string extension = name.substr(dot);
  std::string stem = name.substr(0, dot);
  if (stem.size() + suffix.size() + extension.size() > kLongestFileName) {
    std::size_t room = kLongestFileName - suffix.size() - extension.size();
    stem = cutAtCharacter(stem, room);
  }
  return stem + suffix + extension;
}

// The absolute rule, checked on the result whatever made it.
bool isOneFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > kLongestFileName) return false;
  for (char c : name) {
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
    {"text/plain", "txt"}, {"text/html", "html"}, {"text/calendar", "ics"}, {"text/csv", "csv"}, {"text/xml", "xml"},
    {"text/rfc822-headers", "txt"}, {"image/png", "png"}, {"image/jpeg", "jpg"}, {"image/gif", "gif"},
    {"image/webp", "webp"}, {"image/svg+xml", "svg"}, {"image/tiff", "tif"}, {"image/bmp", "bmp"},
    {"application/pdf", "pdf"}, {"application/zip", "zip"}, {"application/gzip", "gz"}, {"application/json", "json"},
    {"application/xml", "xml"}, {"application/msword", "doc"}, {"application/vnd.ms-excel", "xls"},
    {"application/vnd.openxmlformats-officedocument.wordprocessingml.document", "docx"},
    {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "xlsx"},
    {"application/vnd.openxmlformats-officedocument.presentationml.presentation", "pptx"},
    {"application/pgp-signature", "asc"}, {"application/pkcs7-signature", "p7s"}, {"message/rfc822", "eml"},
    {"message/global", "eml"}, {"message/delivery-status", "txt"}, {"audio/mpeg", "mp3"}, {"video/mp4", "mp4"},
};

}  // namespace

std::string safeFileName(const std::string& decoded) {
  // Separators and control bytes go before makeFileName sees the text: its
  // double-byte rule would pair a byte of a UTF-8 character with the byte
  // behind it and let that through unchanged.
  std::string text;
  for (char c : decoded) {
    unsigned char b = static_cast<unsigned char>(c);
    if (c == '\0') break;
    text += c == '/' || c == '\\' ? '=' : (b < 0x20 || b == 0x7F) ? ' ' : c;
  }
  text = withinLimit(text, "");
  std::vector<char> made(kLongestFileName + 16);
  makeFileName(text.c_str(), made.data(), static_cast<int>(made.size()));
  std::string name = withinLimit(made.data(), "");
  // "(noname)" is makeFileName's word for nothing usable.
  if (name == "(noname)" || !isOneFileName(name)) return std::string();
  return name;
}

std::string madeUpFileName(const MimePart& part, const std::string& path) {
  std::string type = std::string(part.type) + "/" + part.subType;
  for (char& c : type) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  const char* extension = "bin";
  for (const Extension& e : kExtensions)
    if (type == e.type) extension = e.extension;
  std::string name = "part-" + path + "." + extension;
  for (char& c : name) {
    if (c == ':') c = '-';
  }
  return withinLimit(name, "");
}

std::string numberedFileName(const std::string& name, unsigned long number) {
  return withinLimit(name, "-" + std::to_string(number));
}
