/*
 * Writes each attachment met on the walk to a new file in one folder and prints the path of each
 * file kept. For a chosen part, savePart picks a name, createFile claims a free form of it, and
 * streamBody fills the file. An incomplete body only marks the answer as failed and the walk goes
 * on; a part that cannot be saved ends the walk. The visitor and the finisher share their state,
 * and the message and output must outlive them.
 */
#include "extract_all.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "attachment_names.h"
#include "body_stream.h"
#include "complaint.h"
#include "decode_notes.h"
#include "mime_message.h"
#include "part_facts.h"
#include "tree_walk.h"

namespace {

// makeFolder: folder there as a folder, made when missing.
bool makeFolder(const char* folder) {
  if (mkdir(folder, 0777) == 0) return true;
  int error = errno;
  struct stat status;
  // EEXIST says only that something has this name; stat follows links, so a link to a folder is
  // accepted too.
  if (error == EEXIST && stat(folder, &status) == 0 && S_ISDIR(status.st_mode)) return true;
  // When something other than a folder has the name, "Not a directory" tells more than "File
  // exists".
  std::fprintf(stderr, "mimetree: cannot make the folder %s: %s\n", folder,
               std::strerror(error == EEXIST ? ENOTDIR : error));
  return false;
}

// createFile: a new file named name, or the first free numbered form of
// it, in folder; its path in *path.  -1 with errno set when none can be
// created for another reason than the name being taken.
int createFile(const std::string& folder, const std::string& name, std::string* path) {
  std::string base = folder;
  if (base.empty() || base.back() != '/') base += '/';
  for (unsigned long number = 0;; ++number) {
    *path = base + (number == 0 ? name : numberedFileName(name, number));
    // O_EXCL makes the test for a free name and the creation one step; looking first and opening
    // later would leave a gap between them.
    int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // Only a taken name leads to the next number: if the plain name and number 1 exist, the third
    // try uses number 2. Another error, such as a missing permission, would be the same for every
    // number.
    if (fd >= 0 || errno != EEXIST) return fd;
    if (number == 1000000) {
      errno = EEXIST;
      return -1;
    }
  }
}

enum class Saved { ok, incomplete, failed };

Saved savePart(const MimePart& part, const PartFacts& facts, bool cut, const std::string& where, const char* folder,
               Output& out) {
  std::string name = facts.hasFileName ? safeFileName(facts.fileName) : std::string();
  // Covers both a part without a file name and one whose name safeFileName reduces to nothing.
  if (name.empty()) name = madeUpFileName(part, where);
  std::string path;
  int fd = createFile(folder, name, &path);
  std::FILE* file = fd >= 0 ? fdopen(fd, "wb") : nullptr;
  if (!file) {
    std::fprintf(stderr, "mimetree: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    // fdopen takes over the descriptor only when it succeeds, so after a failure it must be closed
    // here.
    if (fd >= 0) close(fd);
    return Saved::failed;
  }
  unsigned problems = 0;
  StreamEnd end = streamBody(part, facts.encoding, cut, &problems, nullptr,
                             [&](const char* bytes, std::size_t n) { return std::fwrite(bytes, 1, n, file) == n; });
  // Kept before fclose can change errno, for the case where a write failed but the close did not.
  int error = errno;
  bool closed = std::fclose(file) == 0;
  if (end == StreamEnd::stopped || !closed) {
    std::fprintf(stderr, "mimetree: cannot write %s: %s\n", path.c_str(), std::strerror(closed ? error : errno));
    unlink(path.c_str());  // a part of a file would pass for the file
    return Saved::failed;
  }
  if (end == StreamEnd::noMemory) {
    complain("not enough memory to decode part %s", where.c_str());
    unlink(path.c_str());
    return Saved::failed;
  }
  // Printed only after the file is closed, so a listed path is never one that was removed above.
  out.put(path + "\n");
  return noteDecodeProblems(where, facts, problems) ? Saved::incomplete : Saved::ok;
}

}  // namespace

PartAnswer extractAllAnswer(Message& message, const char* folder, Output& out) {
  struct Extracting {
    std::string fallback;
    BodyEnds ends;
    int status = 0;
    bool failed = false;
  };
  auto state = std::make_shared<Extracting>();
  Message* of = &message;
  Output* to = &out;
  auto visit = [state, of, to, folder](const PartStep& step) {
    if (!step.part) {
      state->ends.leave();
      return true;
    }
    // The folder is made once the message is being answered, not for a
    // message that could not be read.
    if (step.count == 0 && !step.message) {
      if (!makeFolder(folder)) {
        state->failed = true;
        return false;
      }
      state->fallback = charsetOf(of->root);
    }
    bool cut = state->ends.enter(step);
    const MimePart& part = *step.part;
    // Comes after enter, so that skipped parts still have the entry their end step pops.
    if (part.firstChild || canOpenMessage(&part)) return true;
    PartFacts facts;
    const std::string& fallback = state->fallback;
    if (!readPartFacts(part, fallback.empty() ? nullptr : fallback.c_str(), &facts)) {
      complain("not enough memory");
      state->failed = true;
      return false;
    }
    // An unnamed text part that is not marked as an attachment is the message's own text and is
    // left out; an unnamed image is still written.
    if (!facts.hasFileName && !facts.attachment && isTextPart(part)) return true;
    std::string where = messagePath(*of, sectionNumber(step));
    Saved saved = savePart(part, facts, cut, where, folder, *to);
    if (saved == Saved::incomplete) state->status = 1;
    if (saved == Saved::failed) state->failed = true;
    return !state->failed;
  };
  auto finish = [state](WalkEnd end, bool tooDeep) {
    // The visitor stops the walk only after setting failed, so stopped is counted as done here and
    // failed alone carries the reason.
    int walked = walkStatus(end == WalkEnd::stopped ? WalkEnd::done : end, tooDeep);
    return state->failed || walked != 0 || state->status != 0 ? Answer::failed : Answer::given;
  };
  return PartAnswer{visit, finish};
}
