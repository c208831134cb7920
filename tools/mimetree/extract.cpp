/*
 * Finds one part during the walk and streams its decoded body to standard output or a file. The
 * visitor keeps the set of open parts current on each step until the path matches, extracts there
 * and then, and stops the walk. The finisher afterwards reports either that stored answer or how
 * the walk ended. Both share one state object, while the message and the output are held by
 * pointer and must outlive the answer.
 */
#include "extract.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "body_stream.h"
#include "complaint.h"
#include "decode_notes.h"
#include "part_facts.h"
#include "part_path.h"
#include "tree_walk.h"

namespace {

// extractPart: the found part's body to out or to the file at outputPath.
Answer extractPart(const MimePart& part, bool cut, const std::string& where, const char* outputPath,
                   const char* fallback, Output& out) {
  if (part.firstChild) {
    complain("part %s is %s/%s: its body is its parts, each extracted by its own path", where.c_str(),
             readable(part.type).c_str(), readable(part.subType).c_str());
    return Answer::failed;
  }
  PartFacts facts;
  // Done before the file is opened, so running out of memory here leaves an existing file
  // untouched.
  if (!readPartFacts(part, fallback, &facts)) {
    complain("not enough memory");
    return Answer::failed;
  }
  std::FILE* file = nullptr;
  if (outputPath) {
    file = std::fopen(outputPath, "wb");
    if (!file) {
      std::fprintf(stderr, "mimetree: cannot write %s: %s\n", outputPath, std::strerror(errno));
      return Answer::failed;
    }
  }
  unsigned problems = 0;
  StreamEnd end = streamBody(part, facts.encoding, cut, &problems, nullptr, [&](const char* bytes, std::size_t n) {
    if (!file) {
      out.add(bytes, n);
      return !out.failed();
    }
    return std::fwrite(bytes, 1, n, file) == n;
  });
  // The sink returns false only when a write failed, so stopped means just that here.
  bool writeFailed = end == StreamEnd::stopped;
  // fclose writes out what stdio still buffers, so a full disk may show up only now.
  if (file && std::fclose(file) != 0) writeFailed = true;
  if (writeFailed) {
    // The driver reports a failed standard output.
    if (file) std::fprintf(stderr, "mimetree: cannot write %s: %s\n", outputPath, std::strerror(errno));
    return Answer::failed;
  }
  if (end == StreamEnd::noMemory) {
    complain("not enough memory to decode part %s", where.c_str());
    return Answer::failed;
  }
  return noteDecodeProblems(where, facts, problems) ? Answer::failed : Answer::given;
}

}  // namespace

PartAnswer extractAnswer(Message& message, const std::vector<long>& path, const char* outputPath, Output& out) {
  struct Extracting {
    std::string fallback;
    BodyEnds ends;
    bool found = false;
    Answer answer = Answer::none;
  };
  auto state = std::make_shared<Extracting>();
  Message* of = &message;
  Output* to = &out;
  auto visit = [state, of, to, path, outputPath](const PartStep& step) {
    if (!step.part) {
      state->ends.leave();
      return true;
    }
    // The outermost part begins with count 0 and no message; its charset then serves as the
    // fallback for the part looked for.
    if (step.count == 0 && !step.message) state->fallback = charsetOf(of->root);
    // Needed on every begin step, matching or not, because each end step pops one entry.
    bool cut = state->ends.enter(step);
    if (!isAtPath(step, path)) return true;
    state->found = true;
    const std::string& fallback = state->fallback;
    state->answer = extractPart(*step.part, cut, messagePath(*of, sectionNumber(step)), outputPath,
                                fallback.empty() ? nullptr : fallback.c_str(), *to);
    return false;
  };
  auto finish = [state](WalkEnd end, bool tooDeep) {
    // Once the part was found, the visitor itself stopped the walk, so the way it ended says
    // nothing about success.
    if (state->found) return state->answer;
    return walkStatus(end, tooDeep) ? Answer::failed : Answer::none;
  };
  return PartAnswer{visit, finish};
}
