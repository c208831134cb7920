#include <windows.h>

#include <climits>
#include <cstdlib>

#include "alloc.h"
#include "charset_system.h"

namespace {

// UTF-16 is what the Windows converter works in, and no code page of
// MultiByteToWideChar takes it: its units are read as they stand, in the
// charset's byte order.  An odd last byte is no unit and becomes U+FFFD.
size_t readUtf16(const Charset& charset, const char* bytes, size_t n, wchar_t* units, bool* invalid) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes);
  bool bigEndian = charset.codePage == kCodePageUtf16Be;
  size_t count = n / 2;
  for (size_t i = 0; i < count; ++i) {
    unsigned first = p[2 * i], second = p[2 * i + 1];
    units[i] = static_cast<wchar_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
  }
  if (n % 2 != 0) {
    units[count++] = 0xFFFD;
    *invalid = true;
  }
  return count;
}

// The converter replaces a lone surrogate with U+FFFD on its own; this
// only finds out whether there was one, so the caller can be told.
bool hasLoneSurrogate(const wchar_t* units, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    unsigned u = static_cast<unsigned>(units[i]);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      return true;
    }
  }
  return false;
}

// toWide: the characters of a code page text, in a block from
// supportAllocate (*count of them), or null: *unsupported tells a code page
// the system lacks from memory that ran out.  Bytes that are no text are
// replaced by the converter itself; asking first with MB_ERR_INVALID_CHARS
// finds out whether there were any (code pages that refuse that flag, the
// stateful ones, are asked without it).
wchar_t* toWide(UINT codePage, const char* bytes, int n, int* count, bool* invalid, bool* unsupported) {
  DWORD flags = MB_ERR_INVALID_CHARS;
  int needed = MultiByteToWideChar(codePage, flags, bytes, n, nullptr, 0);
  if (needed == 0) {
    DWORD error = GetLastError();
    if (error == ERROR_NO_UNICODE_TRANSLATION) *invalid = true;
    if (error == ERROR_NO_UNICODE_TRANSLATION || error == ERROR_INVALID_FLAGS) {
      flags = 0;
      needed = MultiByteToWideChar(codePage, flags, bytes, n, nullptr, 0);
    }
  }
  if (needed <= 0) {
    *unsupported = true;
    return nullptr;
  }
  wchar_t* units = static_cast<wchar_t*>(supportAllocate(static_cast<size_t>(needed) * sizeof(wchar_t)));
  if (!units) return nullptr;
  *count = MultiByteToWideChar(codePage, flags, bytes, n, units, needed);
  return units;
}

}  // namespace

bool systemToUtf8(const Charset& charset, const char* bytes, size_t n, ByteBuilder& out, bool* invalid) {
  bool utf16 = charset.codePage == kCodePageUtf16Le || charset.codePage == kCodePageUtf16Be;
  if (!utf16 && !IsValidCodePage(charset.codePage)) return false;
  if (n == 0) return true;
  // The converters count in int; a text that large is memory this process
  // cannot have beside its conversion anyway.
  if (n > static_cast<size_t>(INT_MAX) / 4) {
    out.failed = true;
    return true;
  }
  wchar_t* units = nullptr;
  size_t count = 0;
  if (utf16) {
    units = static_cast<wchar_t*>(supportAllocate((n / 2 + 1) * sizeof(wchar_t)));
    if (units) count = readUtf16(charset, bytes, n, units, invalid);
  } else {
    bool unsupported = false;
    int wideCount = 0;
    units = toWide(charset.codePage, bytes, static_cast<int>(n), &wideCount, invalid, &unsupported);
    if (unsupported) return false;
    count = static_cast<size_t>(wideCount);
  }
  if (!units) {
    out.failed = true;
    return true;
  }
  if (hasLoneSurrogate(units, count)) *invalid = true;
  int wide = static_cast<int>(count);
  int needed = count == 0 ? 0 : WideCharToMultiByte(CP_UTF8, 0, units, wide, nullptr, 0, nullptr, nullptr);
  if (needed > 0 && out.reserve(static_cast<size_t>(needed))) {
    out.length += static_cast<size_t>(
        WideCharToMultiByte(CP_UTF8, 0, units, wide, out.bytes + out.length, needed, nullptr, nullptr));
  }
  std::free(units);
  return true;
}
