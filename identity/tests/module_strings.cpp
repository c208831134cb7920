#include "module_strings.h"

#include <windows.h>

#include <vector>

std::wstring moduleString(const char* path, unsigned id) {
  HMODULE data = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (data == nullptr) return std::wstring();
  std::vector<wchar_t> buffer(4096);
  // A nonzero size makes LoadStringW copy the text, at most 4095 characters, so the module can be
  // freed before the buffer is read.
  int length = LoadStringW(data, id, buffer.data(), static_cast<int>(buffer.size()));
  FreeLibrary(data);
  return std::wstring(buffer.data(), length > 0 ? length : 0);
}

std::string inCodePage(const std::wstring& text, unsigned codePage) {
  if (text.empty()) return std::string();
  int length =
      WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string result(length, '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), &result[0], length, nullptr, nullptr);
  return result;
}

std::wstring fromUtf8(const char* text) {
  int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring result(length, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, &result[0], length);
  // Passing -1 counts the terminator: "abc" gives length 4 and is trimmed to 3.
  result.resize(length > 0 ? length - 1 : 0);
  return result;
}
