#include "text_queries.h"

#include <cstring>
#include <string>

#include "address.h"
#include "file_utils.h"

int writeAddresses(const char* list, Output& out) {
  // nextAddress cuts the list up in place, so it works on a copy.
  std::string copy = list;
  char name[256];
  char address[256];
  for (char* one = nextAddress(&copy[0]); one; one = nextAddress(nullptr)) {
    splitAddress(name, sizeof name, address, sizeof address, one);
    out.put(std::string(one) + "\t" + name + "\t" + address + "\n");
  }
  return 0;
}

int writeFileName(const char* text, Output& out) {
  char fileName[260];
  makeFileName(text, fileName, sizeof fileName);
  out.put(std::string(fileName) + "\n");
  return 0;
}
