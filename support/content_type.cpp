/*
 * Reads a Content-Type value into locals and touches the part only once nothing can fail any more,
 * so a false return leaves it as it was.
 */
#include "content_type.h"

#include <cstdlib>
#include <cstring>

#include "heap_copy.h"
#include "mime_parameters.h"
#include "mime_part.h"

bool takeContentType(MimePart* part, const char* value) {
  char type[sizeof part->type];
  char subType[sizeof part->subType];
  const char* parameters = readMediaType(value, type, sizeof type, subType, sizeof subType);
  if (!parameters) return true;
  MimeParameter boundary;
  ParameterSearch search = findParameter(parameters, "boundary", &boundary);
  if (search == ParameterSearch::noMemory) return false;
  if (search == ParameterSearch::found) {
    char* copy = nullptr;
    bool usable = !std::memchr(boundary.value, '\0', boundary.length);
    if (usable) copy = copyBytes(boundary.value, boundary.length);
    releaseParameter(&boundary);
    if (usable && !copy) return false;
    // Without a usable boundary in this value, one set by an earlier entry stays, while type and
    // subtype are still replaced.
    if (copy) {
      std::free(part->boundary);
      part->boundary = copy;
    }
  }
  std::memcpy(part->type, type, sizeof type);
  std::memcpy(part->subType, subType, sizeof subType);
  return true;
}
