#include "text_queries.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "address.h"
#include "file_utils.h"
#include "input.h"

namespace {

// readList: the list itself, or the whole of standard input for "-".  False
// with a message on standard error when standard input cannot be read or
// holds a NUL byte, which would end the list early.
bool readList(const char* list, std::string* text) {
  if (std::strcmp(list, "-") != 0) {
    *text = list;
    return true;
  }
  Input input;
  std::string error;
  if (!readInput("-", &input, &error)) {
    std::fprintf(stderr, "mimetree: %s\n", error.c_str());
    return false;
  }
  if (const void* nul = std::memchr(input.bytes, '\0', input.length)) {
    std::fprintf(stderr, "mimetree: -: a NUL byte at offset %zu; an address list cannot hold one\n",
                 static_cast<std::size_t>(static_cast<const char*>(nul) - input.bytes));
    return false;
  }
  text->assign(input.bytes, input.length);
  return true;
}

}  // namespace

int writeAddresses(const char* list, Output& out) {
  // nextAddress cuts the list up in place, so it works on a copy.
  std::string copy;
  if (!readList(list, &copy)) return 1;
  // A name or an address is never longer than the address it comes from,
  // so buffers of that size take both whole.
  std::vector<char> name;
  std::vector<char> address;
  for (char* one = nextAddress(&copy[0]); one; one = nextAddress(nullptr)) {
    const std::size_t size = std::strlen(one) + 1;
    if (size > INT_MAX) {
      std::fprintf(stderr, "mimetree: an address of %zu bytes is too long to split\n", size - 1);
      return 1;
    }
    name.resize(size);
    address.resize(size);
    splitAddress(name.data(), static_cast<int>(size), address.data(), static_cast<int>(size), one);
    out.put(std::string(one) + "\t" + name.data() + "\t" + address.data() + "\n");
  }
  return 0;
}

int writeFileName(const char* text, Output& out) {
  // Room for the whole name ("(noname)", or the text with a "_" in front),
  // so that only fitFileName shortens it, keeping its extension.
  const std::size_t length = std::strlen(text);
  if (length > INT_MAX - 12) {
    std::fprintf(stderr, "mimetree: a text of %zu bytes is too long to make a file name of\n", length);
    return 1;
  }
  std::vector<char> fileName(length + 12);
  makeFileName(text, fileName.data(), static_cast<int>(fileName.size()));
  fitFileName(fileName.data(), longestFileName);
  out.put(std::string(fileName.data()) + "\n");
  return 0;
}
