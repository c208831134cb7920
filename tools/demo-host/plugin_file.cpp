#include "plugin_file.h"

#include <cstdio>
#include <cstring>

namespace {

// The parts of a PE file's headers that say how long the file must be.
constexpr uint32_t kPeOffsetField = 0x3C;
constexpr uint32_t kFileHeaderSize = 20;
constexpr uint32_t kSectionHeaderSize = 40;

uint16_t word(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t dword(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

PluginFile inspectPluginFile(const char* path) {
  PluginFile file;
  HANDLE handle =
      CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return file;
  LARGE_INTEGER size;
  if (GetFileSizeEx(handle, &size)) file.size = static_cast<uint64_t>(size.QuadPart);
  // Headers and the section table fit in the first pages of every image
  // the loader takes; a file whose table lies further on is not one.
  unsigned char head[16384];
  DWORD got = 0;
  bool read = ReadFile(handle, head, sizeof head, &got, nullptr) != 0;
  CloseHandle(handle);
  file.kind = PluginFileKind::notPe;
  if (!read || got < 0x40 || head[0] != 'M' || head[1] != 'Z') return file;
  uint32_t pe = dword(head + kPeOffsetField);
  if (pe > got - 4 || std::memcmp(head + pe, "PE\0\0", 4) != 0) return file;
  const unsigned char* header = head + pe + 4;
  // From here on the file is a PE file; what is missing of its headers is
  // missing because the file stops.
  file.kind = PluginFileKind::cutShort;
  file.needed = pe + 4 + kFileHeaderSize;
  if (file.needed > got) return file;
  uint16_t machine = word(header);
  uint16_t sections = word(header + 2);
  uint16_t optionalSize = word(header + 16);
  uint16_t characteristics = word(header + 18);
  if (machine != IMAGE_FILE_MACHINE_I386) {
    file.kind = PluginFileKind::notI386;
    return file;
  }
  if ((characteristics & IMAGE_FILE_DLL) == 0) {
    file.kind = PluginFileKind::program;
    return file;
  }
  uint64_t table = pe + 4 + kFileHeaderSize + optionalSize;
  file.needed = table + static_cast<uint64_t>(sections) * kSectionHeaderSize;
  if (file.needed > got) {
    // A section table beyond what was read: only the file's length can
    // tell whether it is all there.
    if (file.needed <= file.size) file.kind = PluginFileKind::dll;
    return file;
  }
  for (uint16_t i = 0; i < sections; ++i) {
    const unsigned char* section = head + table + i * kSectionHeaderSize;
    uint64_t end = static_cast<uint64_t>(dword(section + 20)) + dword(section + 16);
    if (end > file.needed) file.needed = end;
  }
  if (file.needed <= file.size) file.kind = PluginFileKind::dll;
  return file;
}

void printLoadFailure(const char* path, DWORD error) {
  PluginFile file = inspectPluginFile(path);
  switch (file.kind) {
    case PluginFileKind::missing:
      if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
        std::printf("refused: %s: file not found\n", path);
        return;
      }
      std::printf("refused: %s: the file cannot be read\n", path);
      return;
    case PluginFileKind::notPe:
    case PluginFileKind::notI386:
      std::printf("refused: %s: not a 32-bit Windows DLL\n", path);
      return;
    case PluginFileKind::program:
      std::printf("refused: %s: not a DLL but a program\n", path);
      return;
    case PluginFileKind::cutShort:
      std::printf(
          "refused: %s: the file is cut short or damaged (%llu bytes, its headers and "
          "sections need %llu)\n",
          path, static_cast<unsigned long long>(file.size), static_cast<unsigned long long>(file.needed));
      return;
    case PluginFileKind::dll:
      break;
  }
  if (error == ERROR_DLL_INIT_FAILED) {
    // The entry function said FALSE: the plug-in's binding refused this
    // host (a required function missing, or the version gate).
    std::printf("refused: the plug-in declined this host (its binding refused, error %lu)\n",
                static_cast<unsigned long>(error));
    return;
  }
  if (error == ERROR_BAD_EXE_FORMAT) {
    // Every part the headers name is there, yet the loader cannot map it.
    std::printf("refused: %s: the file is damaged (the loader cannot map it, error %lu)\n", path,
                static_cast<unsigned long>(error));
    return;
  }
  char text[256] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, sizeof text,
                 nullptr);
  std::size_t length = std::strlen(text);
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) text[--length] = '\0';
  std::printf("refused: %s: error %lu: %s\n", path, static_cast<unsigned long>(error), text);
}
