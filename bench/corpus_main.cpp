// mime-corpus: writes the benchmark inputs into a directory.  The same
// arguments always give the same bytes, so a second run with a stamp that
// matches does nothing.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "corpus_message.h"
#include "corpus_pathological.h"
#include "corpus_rng.h"

namespace {

// Sizes are decimal megabytes, so 100 stands for 100,000,000 bytes. Each field except out shapes
// the files and goes into the stamp; a new option that does so must join the stamp too, or a run
// with a changed value would be taken for one already done.
struct Options {
  std::string out;
  double corpusMegabytes = 100;
  double attachmentMegabytes = 50;
  uint32_t siblings = 100000;
  std::vector<uint32_t> depths{10000, 100000};
  double lineMegabytes = 10;
};

bool writeFile(const std::string& path, const std::string& text) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) {
    fprintf(stderr, "mime-corpus: cannot write %s: %s\n", path.c_str(), strerror(errno));
    return false;
  }
  bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose flushes what stdio still holds, so a full disk may show only here. It stands first in
  // the && so that the file is closed even after a failed fwrite.
  ok = (fclose(f) == 0) && ok;
  if (!ok) fprintf(stderr, "mime-corpus: short write on %s\n", path.c_str());
  return ok;
}

// A missing file gives an empty string, which never equals a stamp, so main goes on to write the
// inputs.
std::string readSmallFile(const std::string& path) {
  std::string text;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return text;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  fclose(f);
  return text;
}

bool makeDir(const std::string& path) {
  // A path that exists counts as success. mkdir makes one level only, which is why main creates
  // out before the two directories inside it.
  if (mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) return true;
  fprintf(stderr, "mime-corpus: cannot create %s: %s\n", path.c_str(), strerror(errno));
  return false;
}

bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    // Each option takes a value, so a last argument without one is refused.
    if (!v) return false;
    if (a == "--out")
      o.out = v;
    else if (a == "--corpus-mb")
      o.corpusMegabytes = atof(v);
    else if (a == "--attachment-mb")
      o.attachmentMegabytes = atof(v);
    else if (a == "--siblings")
      o.siblings = uint32_t(strtoul(v, nullptr, 10));
    else if (a == "--line-mb")
      o.lineMegabytes = atof(v);
    else if (a == "--depths") {
      o.depths.clear();
      // strtoul moves p behind each number: "10000,100000" gives 10000, stops at the comma, steps
      // over it, gives 100000 and ends at the NUL. Another character behind a number refuses the
      // list.
      for (char* p = argv[i + 1]; *p;) {
        o.depths.push_back(uint32_t(strtoul(p, &p, 10)));
        if (*p == ',')
          ++p;
        else if (*p)
          return false;
      }
    } else
      return false;
    ++i;
  }
  return !o.out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parseArgs(argc, argv, o)) {
    fprintf(stderr,
            "usage: mime-corpus --out DIR [--corpus-mb 100] [--attachment-mb 50]\n"
            "                   [--siblings 100000] [--depths 10000,100000] [--line-mb 10]\n");
    return 2;
  }
  char stamp[256];
  std::string depthList;
  for (uint32_t d : o.depths) depthList += std::to_string(d) + ",";
  // A change to what the generators write, with the arguments unchanged, leaves the old files in
  // place unless this text changes too.
  snprintf(stamp, sizeof stamp, "v4 corpus=%g attachment=%g siblings=%u depths=%s line=%g\n", o.corpusMegabytes,
           o.attachmentMegabytes, o.siblings, depthList.c_str(), o.lineMegabytes);
  std::string stampPath = o.out + "/stamp";
  if (readSmallFile(stampPath) == stamp) return 0;

  if (!makeDir(o.out) || !makeDir(o.out + "/corpus") || !makeDir(o.out + "/stress")) return 1;
  // The old stamp goes before the messages are touched, so that a run stopped halfway does not
  // pass for a finished one.
  remove(stampPath.c_str());
  // Messages already there from a larger corpus would be read as part of
  // this one.
  std::string clean = "rm -f '" + o.out + "/corpus/'*.eml '" + o.out + "/stress/'*.eml";
  if (system(clean.c_str()) != 0) return 1;

  const uint64_t target = uint64_t(o.corpusMegabytes * 1e6);
  CorpusRng rng(0x5EED2026);
  uint64_t total = 0;
  // The same messages again as the parts of one multipart: one message as
  // large as the whole corpus.
  std::string one = oneMessageHead();
  // Messages are written whole, so the corpus ends at target or past it by less than its last
  // message.
  for (uint32_t index = 0; total < target; ++index) {
    std::string message;
    appendMessage(rng, message, index);
    char name[64];
    snprintf(name, sizeof name, "/corpus/m%06u.eml", index);
    if (!writeFile(o.out + name, message)) return 1;
    total += message.size();
    appendOneMessagePart(one, message);
  }
  endOneMessage(one);
  char name[96];
  snprintf(name, sizeof name, "/stress/message-%gmb.eml", o.corpusMegabytes);
  if (!writeFile(o.out + name, one)) return 1;
  // Lets go of the corpus-sized text before the next large input is built.
  one = std::string();
  snprintf(name, sizeof name, "/stress/attachment-%gmb.eml", o.attachmentMegabytes);
  if (!writeFile(o.out + name, bigAttachment(size_t(o.attachmentMegabytes * 1e6)))) return 1;
  snprintf(name, sizeof name, "/stress/siblings-%u.eml", o.siblings);
  if (!writeFile(o.out + name, manySiblings(o.siblings))) return 1;
  for (uint32_t depth : o.depths) {
    snprintf(name, sizeof name, "/stress/nesting-%u.eml", depth);
    if (!writeFile(o.out + name, deepNesting(depth))) return 1;
  }
  snprintf(name, sizeof name, "/stress/line-%gmb.eml", o.lineMegabytes);
  if (!writeFile(o.out + name, longLine(size_t(o.lineMegabytes * 1e6)))) return 1;
  // Reached only when every write above succeeded, so the stamp vouches for the whole set.
  return writeFile(stampPath, stamp) ? 0 : 1;
}
