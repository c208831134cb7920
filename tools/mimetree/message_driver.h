#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "mime_part.h"
#include "output.h"
#include "tree_walk.h"

// The one way every question about a FILE is asked: the driver reads the
// file (a regular file mapped, anything else read whole), tells a single
// message from a mailbox, parses each message in turn and hands it to the
// question, then lets it go before the next is parsed, so that a mailbox
// of any size costs the memory of its largest message, never of all its
// trees.  It reports what the reading found (a NUL byte, a file cut while
// read, memory run out, the notes on a message's text) itself, naming the
// file and, in a mailbox, the message.

// One message handed to a question.
struct Message {
  MimePart& root;           // its tree; the question may spend it (walkParts)
  const std::string& rest;  // what stood behind its outermost closing line
  // number: 0 when the file holds a single message; 1, 2, ... for the
  // messages of a mailbox, in order.
  long number;
  // In a mailbox, the bytes in front of the message (its "From " envelope
  // line) and behind it (the empty line that separated it from the next
  // one), as they stood; "" for a single message.  The file is the
  // concatenation of each message's envelope, text and separator.
  const std::string& envelope;
  const std::string& separator;
  std::size_t offset;  // where the message's text starts in the file
};

// How a question went for one message.
enum class Answer {
  given,   // answered (an empty answer too)
  none,    // nothing there to answer with (no such header, no such part); nothing said
  failed,  // an error, said on standard error (complain)
};

// PartAnswer: a question answered part by part, as the walk of the
// message's tree (walkParts) reaches each part: the driver takes the walk
// while the message is being parsed (walkAsParsed), so that each part's
// lines are let go once it is answered and a large message is never held
// whole.  What a visit reads of a part is there when it is visited (see
// walkAsParsed); the message's rest is known only once the walk is over.
struct PartAnswer {
  std::function<bool(const PartStep&)> visit;  // each step of the walk; false stops it
  // finish: the answer once the walk is over; end and tooDeep as walkParts
  // gives them.
  std::function<Answer(WalkEnd end, bool tooDeep)> finish;
};

// kEveryMessage: Question::only for a question about each message.
constexpr long kEveryMessage = -1;

struct Question {
  // answer: asked of each message in turn, writing to out, once the
  // message has been parsed; or, when answerParts is set instead, that is
  // asked before each message is parsed, and the answer it gives is taken
  // as the parse goes on.  When the parse then fails (a NUL byte, memory,
  // a file cut), what was written of the answer stays: the answers of the
  // parts read before, each whole.
  std::function<Answer(Message&, Output&)> answer;
  std::function<PartAnswer(Message&, Output&)> answerParts;
  // missing: what it means when no message gave an answer, for people
  // ("no header named Subject"); said then, and the status is 1.
  std::string missing;
  // only: kEveryMessage, or the one message asked about: its number in a
  // mailbox (1 for a single message too), 0 when the question named none
  // (a PATH without "N:"), which a mailbox refuses.
  long only = kEveryMessage;
};

// runOnMessages: asks question of the message(s) in the file at path ("-"
// for standard input); mailbox: read it as a mailbox even when its first
// line does not begin with "From " (one that does is one anyway).  Returns
// the exit status: 0 when every message was read and answered and at least
// one gave an answer; 1 when the file could not be read, a message could
// not be read whole (a NUL byte, memory) or its answer failed, or no
// message answered; 2 when the question named no message of a mailbox.
// A mailbox's messages are answered one after another, each flushed to
// standard output before the next is read; one that fails does not stop
// the others.
int runOnMessages(const char* path, bool mailbox, const Question& question);

// messagePath: a part's section number ("1.2") as a user names it: with
// its message's number in a mailbox ("3:1.2"), alone otherwise.
std::string messagePath(const Message& message, const std::string& section);

// linePrefix: what an answer line about a message starts with: its number
// and a blank in a mailbox ("3 "), nothing otherwise.
std::string linePrefix(const Message& message);

// splitMessagePath: reads a path as a user writes it, "N:SECTION" or
// "SECTION" (*number 0 then).  False for an N that is not a number from 1.
bool splitMessagePath(const char* path, long* number, std::string* section);

// fileName: how complaints name the file at path: "standard input" for "-".
std::string fileName(const char* path);
