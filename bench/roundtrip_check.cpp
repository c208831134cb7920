#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench_cases.h"
#include "mime_part.h"
#include "peer_ours.h"
#if BENCH_HAVE_GMIME
#include "peer_gmime.h"
#endif

namespace {

// lineEndsToLf: both libraries may write other line ends than they read;
// the round trip promises the text up to line ends.
std::string lineEndsToLf(const char* bytes, size_t size) {
  std::string out;
  out.reserve(size);
  for (size_t i = 0; i < size; ++i) {
    // CR LF and a lone CR both become one LF: "a\r\nb\rc" turns into "a\nb\nc".
    if (bytes[i] == '\r') {
      out += '\n';
      if (i + 1 < size && bytes[i + 1] == '\n') ++i;
    } else {
      out += bytes[i];
    }
  }
  return out;
}

// firstDifference: the offset where two texts part, or -1 when equal.
long firstDifference(const std::string& a, const std::string& b) {
  if (a == b) return -1;
  size_t n = std::min(a.size(), b.size());
  // When one text is the start of the other, the result is the shorter length: "abc" and "abcd"
  // part at 3.
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return long(i);
}

struct Tally {
  int exact = 0;
  long firstOffset = -1;
  std::string firstPath;
};

// A negative difference means equal texts. An empty firstPath marks that none has differed yet, so
// later differences leave the first one in place.
void record(Tally& tally, const std::string& path, long difference) {
  if (difference < 0) {
    ++tally.exact;
  } else if (tally.firstPath.empty()) {
    tally.firstPath = path;
    tally.firstOffset = difference;
  }
}

void report(const char* who, const std::string& setName, const Tally& tally, size_t files) {
  if (size_t(tally.exact) == files)
    printf("%-6s %-22s exact (%zu files)\n", who, setName.c_str(), files);
  else
    printf("%-6s %-22s %zu of %zu differ; first %s at byte %ld (line ends normalised)\n", who, setName.c_str(),
           files - size_t(tally.exact), files, tally.firstPath.c_str(), tally.firstOffset);
}

std::vector<std::string> stressNames(const std::string& cacheDir) {
  std::vector<std::string> names;
  // A stress directory that cannot be opened gives an empty list, and the check then covers the
  // corpus alone.
  if (DIR* d = opendir((cacheDir + "/stress").c_str())) {
    while (dirent* e = readdir(d)) {
      std::string file = e->d_name;
      // Turns "deep.eml" into the set name "deep"; a file called just ".eml" is skipped, as its
      // name would be empty.
      if (file.size() > 4 && file.compare(file.size() - 4, 4, ".eml") == 0)
        names.push_back(file.substr(0, file.size() - 4));
    }
    closedir(d);
  }
  // readdir promises no order, so sorting keeps the report in the same order from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

int runRoundTripCheck(const std::string& cacheDir) {
#if BENCH_HAVE_GMIME
  gmimeStart();
#endif
  std::vector<std::string> sets{"corpus"};
  for (const std::string& name : stressNames(cacheDir)) sets.push_back(name);
  int status = 0;
  for (const std::string& name : sets) {
    InputSet set;
    if (!loadSet(name, setPaths(cacheDir, name), set)) {
      printf("cannot read the %s inputs under %s\n", name.c_str(), cacheDir.c_str());
      return 2;
    }
    Tally ours, peer;
    for (const InputText& text : set.texts) {
      std::string expected = lineEndsToLf(text.bytes, text.size);
      MimePart* tree = oursParse(text.bytes);
      char* written = tree ? tree->serialize() : nullptr;
      record(ours, text.path, written ? firstDifference(lineEndsToLf(written, strlen(written)), expected) : 0);
      free(written);
      oursRelease(tree);
#if BENCH_HAVE_GMIME
      GmimeInput* input = gmimeInputNew(text.bytes, text.size);
      GmimeMessage* message = gmimeParse(input);
      std::string peerText;
      long n = message ? gmimeWrite(message, &peerText) : -1;
      record(peer, text.path, n >= 0 ? firstDifference(lineEndsToLf(peerText.data(), peerText.size()), expected) : 0);
      gmimeRelease(message);
      gmimeInputFree(input);
#endif
    }
    report("ours", name, ours, set.texts.size());
    if (name == "corpus" && size_t(ours.exact) != set.texts.size()) status = 1;
#if BENCH_HAVE_GMIME
    report("gmime", name, peer, set.texts.size());
    if (name == "corpus" && size_t(peer.exact) != set.texts.size()) status = 1;
#endif
    freeSet(set);
  }
  return status;
}
