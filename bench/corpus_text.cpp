#include "corpus_text.h"

namespace {

const char* const kWords[] = {
    "the",
    "of",
    "and",
    "to",
    "in",
    "is",
    "that",
    "for",
    "it",
    "as",
    "was",
    "with",
    "be",
    "by",
    "on",
    "not",
    "he",
    "this",
    "are",
    "or",
    "his",
    "from",
    "at",
    "which",
    "but",
    "have",
    "an",
    "had",
    "they",
    "you",
    "were",
    "their",
    "one",
    "all",
    "we",
    "can",
    "her",
    "has",
    "there",
    "been",
    "if",
    "more",
    "when",
    "will",
    "would",
    "who",
    "so",
    "no",
    "meeting",
    "report",
    "schedule",
    "budget",
    "quarter",
    "figures",
    "attached",
    "please",
    "review",
    "thanks",
    "regards",
    "tomorrow",
    "morning",
    "project",
    "release",
    "invoice",
    "payment",
    "shipment",
    "warehouse",
    "customer",
    "contract",
    "delivery",
    "question",
    "answer",
    "colleague",
    "department",
    "analysis",
    "summary",
    "proposal",
    "draft",
    "version",
    "update",
    "status",
    "deadline",
    "holiday",
    "office",
    "network",
    "printer",
    "server",
    "backup",
    "password",
    "account",
    "weekend",
    "conference",
    "travel",
    "hotel",
    "flight",
    "agenda",
    "minutes",
    "Tuesday",
    "Friday",
    "January",
    "September",
    "approximately",
    "nevertheless",
    "unfortunately",
    "straightforward",
    "configuration",
    "responsibility",
    "a",
    "I",
    "me",
    "my",
    "our",
    "us",
    "your",
    "see",
    "below",
    "above",
    "also",
    "just",
    "only",
    "some",
    "any",
    "new",
    "old",
    "first",
    "last",
    "next",
    "same",
    "other",
    "many",
    "few",
    "every",
    "both",
};
constexpr size_t kWordCount = sizeof(kWords) / sizeof(kWords[0]);

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// appendWrapped: one paragraph of about `bytes` bytes wrapped at 72 columns,
// each line started with prefix.
void appendWrapped(CorpusRng& rng, std::string& out, size_t bytes, const char* prefix) {
  // Counts finished lines only. With bytes = 60, a first line of 70 characters makes this 72 and
  // ends the loop; the word that did not fit on it is then written as a short last line.
  size_t written = 0;
  std::string line = prefix;
  bool sentenceStart = true;
  while (written < bytes) {
    std::string word;
    appendWord(rng, word);
    if (sentenceStart && word[0] >= 'a' && word[0] <= 'z') word[0] = char(word[0] - 'a' + 'A');
    sentenceStart = rng.chance(8);
    if (sentenceStart) word += rng.chance(80) ? "." : (rng.chance(50) ? "?" : ",");
    // The 1 stands for the joining space: a line of 66 takes a word of 5 (66 + 5 + 1 = 72) but not
    // one of 6. The second condition keeps a line that holds nothing but the prefix from being
    // written.
    if (line.size() + word.size() + 1 > 72 && line.size() > std::char_traits<char>::length(prefix)) {
      out += line;
      out += "\r\n";
      written += line.size() + 2;
      line = prefix;
    }
    if (line.size() > std::char_traits<char>::length(prefix)) line += ' ';
    line += word;
  }
  if (line.size() > std::char_traits<char>::length(prefix)) {
    out += line;
    out += "\r\n";
  }
}

}  // namespace

void appendWord(CorpusRng& rng, std::string& out) { out += kWords[rng.below(kWordCount)]; }

void appendHex(CorpusRng& rng, std::string& out, int n) {
  static const char digits[] = "0123456789abcdef";
  for (int i = 0; i < n; ++i) out += digits[rng.below(16)];
}

void appendProse(CorpusRng& rng, std::string& out, size_t bytes) {
  // Sizes are measured from here, so what the caller already had in out does not count.
  size_t start = out.size();
  while (out.size() - start < bytes) {
    size_t paragraph = rng.between(120, 900);
    // Quoted replies and "-- " signature lines put lines that start with
    // "-" or ">" in front of the parser, as real mail does.
    appendWrapped(rng, out, paragraph, rng.chance(15) ? "> " : "");
    out += "\r\n";
  }
  // The signature comes on top of the requested size.
  if (rng.chance(30)) {
    out += "-- \r\n";
    appendWrapped(rng, out, 60, "");
  }
}

void appendHtml(CorpusRng& rng, std::string& out, size_t bytes) {
  size_t start = out.size();
  out += "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>\r\n<body>\r\n";
  while (out.size() - start < bytes) {
    bool div = rng.chance(20);
    out += div ? "<div style=\"font-family: sans-serif; font-size: 11pt\">\r\n" : "<p>\r\n";
    appendWrapped(rng, out, rng.between(120, 700), "");
    out += div ? "</div>\r\n" : "</p>\r\n";
  }
  out += "</body></html>\r\n";
}

void appendBase64(CorpusRng& rng, std::string& out, size_t rawBytes) {
  // 78 bytes for each full line; the extra 80 cover a shorter last line with its CR LF.
  out.reserve(out.size() + rawBytes / 57 * 78 + 80);
  size_t done = 0;
  // Each draw supplies eight bytes, used from the lowest up. What a line leaves over goes into the
  // next one, since 57 is not a multiple of 8.
  uint64_t pool = 0;
  int poolBytes = 0;
  char line[80];
  while (done < rawBytes) {
    size_t take = rawBytes - done < 57 ? rawBytes - done : 57;
    int n = 0;
    for (size_t i = 0; i < take; i += 3) {
      uint32_t group = 0;
      // 57 is a multiple of 3, so only the very last group can be short. With rawBytes = 58 the
      // second line holds one byte, and its group becomes two characters and two equals signs.
      size_t have = take - i < 3 ? take - i : 3;
      for (size_t k = 0; k < 3; ++k) {
        if (poolBytes == 0) {
          pool = rng.next();
          poolBytes = 8;
        }
        uint32_t byte = uint32_t(pool & 0xFF);
        pool >>= 8;
        --poolBytes;
        // A short group still takes three bytes from the pool, but the missing ones enter as zero
        // bits.
        group = (group << 8) | (k < have ? byte : 0);
      }
      line[n++] = kBase64[(group >> 18) & 63];
      line[n++] = kBase64[(group >> 12) & 63];
      line[n++] = have > 1 ? kBase64[(group >> 6) & 63] : '=';
      line[n++] = have > 2 ? kBase64[group & 63] : '=';
    }
    line[n++] = '\r';
    line[n++] = '\n';
    out.append(line, size_t(n));
    done += take;
  }
}
