#include "message_driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "complaint.h"
#include "input.h"
#include "input_notes.h"
#include "mailbox.h"
#include "mime_parse_watch.h"

namespace {

// The tree of a single message.  It is never destroyed: the process ends
// as soon as the answer is out, and giving back a million stored lines one
// by one would cost more than reading them.  Held here, it stays reachable
// to the end, so leak checkers do not count it.  A mailbox's trees are
// destroyed one by one instead, so that they are never all held at once.
MimePart* keptTree = nullptr;

// A mapped file's pages go back a few megabytes at a time as the parse
// leaves them behind, so the text and its tree are never both held whole.
constexpr std::size_t kReleaseEvery = std::size_t(4) << 20;

// A question answered part by part is taken on this often, so that the
// parts read but not yet answered hold about this much.
constexpr std::size_t kAnswerEvery = std::size_t(1) << 20;

// releaseRead: gives back what the parse has left behind and has the next
// stretch mapped ahead of it.
void releaseRead(Input* input, const char* upTo) { input->releaseBefore(upTo, 2 * kReleaseEvery); }

// A question on its way through one message: its part-by-part answer and
// walk when it has one (Question::answerParts).
struct Asking {
  const Question& question;
  Message& message;
  Output& out;
  PartAnswer parts;
  PartWalk walk;
  Asking(const Question& asked, Message& of, Output& to) : question(asked), message(of), out(to) {
    if (question.answerParts) parts = question.answerParts(message, out);
  }
  // A walk that a failed parse left open may hold opened messages.
  ~Asking() {
    for (const WalkOpen& open : walk.open) delete open.owned;
  }
  Asking(const Asking&) = delete;
  Asking& operator=(const Asking&) = delete;
  // answer: the answer once the message has been parsed whole.
  Answer answer() {
    if (!parts.visit) return question.answer(message, out);
    walkAsParsed(walk, message.root, parts.visit, false);
    return parts.finish(walk.end, walk.tooDeep);
  }
};

// What the parse tells as it reads: the input to give back, and the
// question to take on.
struct Reading {
  Input* input;
  const char* releasedTo;
  Asking* asking;
};

void passed(void* context, const char* upTo) {
  Reading* reading = static_cast<Reading*>(context);
  if (static_cast<std::size_t>(upTo - reading->releasedTo) >= kReleaseEvery) {
    releaseRead(reading->input, upTo);
    reading->releasedTo = upTo;
  }
  Asking* asking = reading->asking;
  if (asking->parts.visit) walkAsParsed(asking->walk, asking->message.root, asking->parts.visit, true);
}

// What the search for a mailbox's next envelope line has read and will not
// read again before the parse does: dropped, so that a large message is not
// resident whole before its parse begins.
struct Searched {
  Input* input;
  const char* from;
};
void dropSearched(void* context, const char* upTo) {
  Searched* searched = static_cast<Searched*>(context);
  searched->input->dropBetween(searched->from, upTo);
  searched->from = upTo;
}

// parseText: parses the text from byte begin of the input up to its NUL at
// byte end into root, and sets *rest to what stood behind its outermost
// closing line and *restAt to the rest's offset in the file.  The library
// reads text up to its first NUL byte, so a text holding one could not be
// shown or given back whole: that is an error, not a quiet cut.  False,
// said on standard error, when it could not be read whole.
// The asking's question, when it is answered part by part, is taken on as
// the parse goes.
bool parseText(Input& input, std::size_t begin, std::size_t end, MimePart* root, std::string* rest, std::size_t* restAt,
               Asking& asking) {
  const char* cursor = input.bytes + begin;
  releaseRead(&input, cursor);
  Reading reading{&input, cursor, &asking};
  std::size_t every = asking.parts.visit ? kAnswerEvery : kReleaseEvery;
  MimePart::Ending ending = parseWatched(root, &cursor, nullptr, ParseWatch{passed, &reading, every});
  std::size_t parsed = static_cast<std::size_t>(cursor - input.bytes);
  if (inputShrank()) {
    complain("the file was cut shorter while it was being read");
    return false;
  }
  // The tree would be the message's beginning only.
  if (ending == MimePart::Ending::noMemory) {
    complain("not enough memory");
    return false;
  }
  // The parse reads up to the first NUL byte and never past it, so a NUL,
  // if there is one, stands where the parse stopped or behind it.
  const void* nul = std::memchr(cursor, '\0', end - parsed);
  if (nul) {
    complain("a NUL byte at offset %zu; message text cannot hold one",
             static_cast<std::size_t>(static_cast<const char*>(nul) - input.bytes));
    return false;
  }
  // What stands behind the outermost closing line is no part of the tree
  // but of the message: the converters give it back.
  rest->assign(cursor, end - parsed);
  *restAt = parsed;
  return true;
}

// finish: the status once the answers are out.
int finish(Output& out, Answer answer) {
  if (!out.flush()) {
    std::fprintf(stderr, "mimetree: cannot write the output\n");
    return 1;
  }
  return answer == Answer::given ? 0 : 1;
}

int runOnSingle(Input& input, const Question& question) {
  if (question.only > 1) {
    complain("no message %ld: the file holds a single message", question.only);
    return 1;
  }
  keptTree = new MimePart;
  if (!keptTree) {
    complain("not enough memory");
    return 1;
  }
  std::string rest;
  std::size_t restAt = 0;
  Output out;
  const std::string none;
  Message message{*keptTree, rest, 0, none, none, 0};
  Asking asking(question, message, out);
  if (!parseText(input, 0, input.length, keptTree, &rest, &restAt, asking)) return 1;
  // The tree holds copies of every line, so the input can go before the
  // answer is written and a large message is not held twice.
  input.release();
  printInputNotes(subject().c_str(), *keptTree, rest, restAt);
  Answer answer = asking.answer();
  if (answer == Answer::none) complain("%s", question.missing.c_str());
  return finish(out, answer);
}

int runOnMailbox(Input& input, const Question& question) {
  const std::string file = subject();
  if (question.only == 0) {
    std::fprintf(stderr, "mimetree: %s is a mailbox: name the message too, as in 1:PATH (see mimetree --help)\n",
                 file.c_str());
    return 2;
  }
  Output out;
  long number = 0;
  bool answered = false;
  bool failed = false;
  for (std::size_t from = 0; from < input.length;) {
    Searched searched{&input, input.bytes + from};
    SearchWatch watch{dropSearched, &searched};
    MailboxEntry entry = nextMailboxEntry(input.bytes, input.length, from, &watch);
    ++number;
    from = entry.end;
    if (question.only != kEveryMessage && number != question.only) {
      input.releaseBefore(input.bytes + entry.end, 0);
      continue;
    }
    setSubject(file + ": message " + std::to_string(number));
    std::string envelope(input.bytes + entry.start, entry.textStart - entry.start);
    std::string separator(input.bytes + entry.textEnd, entry.end - entry.textEnd);
    // The message's text ends where the separator begins (the separator's
    // bytes are kept above); the last one ends with the text.
    if (entry.textEnd < input.length) input.bytes[entry.textEnd] = '\0';
    MimePart* root = new MimePart;
    std::string rest;
    std::size_t restAt = 0;
    if (!root) {
      complain("not enough memory");
      failed = true;
    } else {
      Message message{*root, rest, number, envelope, separator, entry.textStart};
      Asking asking(question, message, out);
      if (!parseText(input, entry.textStart, entry.textEnd, root, &rest, &restAt, asking)) {
        failed = true;
      } else {
        printInputNotes(subject().c_str(), *root, rest, restAt);
        Answer answer = asking.answer();
        answered = answered || answer == Answer::given;
        failed = failed || answer == Answer::failed;
      }
    }
    delete root;
    // Each message's answer goes out before the next is read, so that its
    // notes on standard error stand beside it.
    if (!out.flush()) {
      std::fprintf(stderr, "mimetree: cannot write the output\n");
      return 1;
    }
    if (inputShrank()) return 1;
    input.releaseBefore(input.bytes + entry.end, 0);
    if (question.only != kEveryMessage) break;
  }
  setSubject(file);
  if (question.only > number || (question.only > 0 && number == 0)) {
    complain("no message %ld: the mailbox holds %ld", question.only, number);
    return 1;
  }
  if (failed) return 1;
  if (!answered && !question.missing.empty()) {
    if (number == 0) {
      complain("%s: the mailbox holds no message", question.missing.c_str());
    } else if (question.only != kEveryMessage) {
      complain("%s in message %ld", question.missing.c_str(), question.only);
    } else if (number == 1) {
      complain("%s in its one message", question.missing.c_str());
    } else {
      complain("%s in any of its %ld messages", question.missing.c_str(), number);
    }
    return 1;
  }
  return 0;
}

}  // namespace

std::string fileName(const char* path) { return std::strcmp(path, "-") == 0 ? "standard input" : path; }

int runOnMessages(const char* path, bool mailbox, const Question& question) {
  setSubject(fileName(path));
  Input input;
  std::string error;
  if (!readInput(path, &input, &error)) {
    std::fprintf(stderr, "mimetree: %s\n", error.c_str());
    return 1;
  }
  if (mailbox || looksLikeMailbox(input.bytes, input.length)) return runOnMailbox(input, question);
  return runOnSingle(input, question);
}

std::string messagePath(const Message& message, const std::string& section) {
  return message.number ? std::to_string(message.number) + ":" + section : section;
}

std::string linePrefix(const Message& message) { return message.number ? std::to_string(message.number) + " " : ""; }

bool splitMessagePath(const char* path, long* number, std::string* section) {
  const char* colon = std::strchr(path, ':');
  if (!colon) {
    *number = 0;
    *section = path;
    return true;
  }
  if (colon == path || colon - path > 18) return false;
  long n = 0;
  for (const char* digit = path; digit < colon; ++digit) {
    if (*digit < '0' || *digit > '9') return false;
    n = n * 10 + (*digit - '0');
  }
  if (n < 1) return false;
  *number = n;
  *section = colon + 1;
  return true;
}
