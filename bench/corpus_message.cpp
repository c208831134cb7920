/*
 * Builds one synthetic mail message by appending text straight to the caller's string.
 * appendMessage draws one number that picks the message's shape, writes the envelope headers, then
 * hands over to a text part or to a multipart that may call itself for deeper levels. The header
 * block stays open after the envelope: whichever body follows adds its own Content-Type and the
 * blank line. All random choices come from the caller's generator, so adding, dropping or moving a
 * draw changes the text that follows, in this message and later ones.
 */
#include "corpus_message.h"

#include <cstdarg>
#include <cstdio>

#include "corpus_text.h"

namespace {

const char* const kDomains[] = {"example.org",      "example.net",       "example.com",
                                "mail.example.org", "lists.example.net", "corp.example.com"};
const char* const kNames[] = {"Alice Archer", "Bob Baker",    "Carol Carter", "Dan Dyer",
                              "Erin Evans",   "Frank Fisher", "Grace Gray",   "Heidi Hunt",
                              "Ivan Irving",  "Judy Jones",   "Mallory Moss", "Oscar Ortiz"};
const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Taking the array by reference lets N follow the table, so a table can grow without a count to
// update.
template <size_t N>
const char* pick(CorpusRng& rng, const char* const (&items)[N]) {
  return items[rng.below(N)];
}

// Lives for one message and holds references only, so rng and out must outlive it. boundaries
// starts at 0 for each message; index is what keeps boundaries of different messages apart.
struct Builder {
  CorpusRng& rng;
  std::string& out;
  uint32_t index;
  uint32_t boundaries = 0;

  // The format is argument 2 and the values start at 3 because the hidden this pointer counts as
  // argument 1.
  void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void date();
  void address(bool withName);
  void envelopeHeaders(bool multipart);
  std::string newBoundary(int depth);
  void contentTypeMultipart(const char* subType, const std::string& boundary);
  void textPart(bool html);
  void attachmentPart();
  void imagePart();
  void multipart(const char* subType, int depth, int levelsBelow);
  void body(int kind);
};

void Builder::printf(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  int n = vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // vsnprintf returns the length the text needed, not what fitted. A text of 600 bytes is
  // therefore cut to the 511 in the buffer, so long runs of data are appended to out directly
  // instead.
  out.append(buffer, size_t(n) < sizeof buffer ? size_t(n) : sizeof buffer - 1);
}

void Builder::date() {
  // The day of the month stays within 28 so that it exists in every month, February included.
  printf("%s, %u %s %u %02u:%02u:%02u %c%02u00", pick(rng, kDays), rng.between(1, 28), pick(rng, kMonths),
         rng.between(2015, 2025), rng.below(24), rng.below(60), rng.below(60), rng.chance(50) ? '+' : '-',
         rng.below(12));
}

void Builder::address(bool withName) {
  const char* name = pick(rng, kNames);
  std::string local;
  // Takes the first word of the name and sets bit 0x20, which lower-cases ASCII letters: "Alice
  // Archer" gives "alice". This holds only while the first names in kNames are plain letters.
  for (const char* p = name; *p && *p != ' '; ++p) local += char(*p | 0x20);
  if (withName)
    printf("\"%s\" <%s%u@%s>", name, local.c_str(), rng.below(100), pick(rng, kDomains));
  else
    printf("%s%u@%s", local.c_str(), rng.below(100), pick(rng, kDomains));
}

// envelopeHeaders: the transport and identity headers in front of the
// content headers, folded the ways mail servers fold them.
void Builder::envelopeHeaders(bool multipart) {
  for (uint32_t hops = rng.between(2, 5); hops > 0; --hops) {
    printf("Received: from mx%u.%s (mx%u.%s [10.%u.%u.%u])\r\n", rng.below(9), pick(rng, kDomains), rng.below(9),
           pick(rng, kDomains), rng.below(256), rng.below(256), rng.below(256));
    out += "\tby smtp.example.org (mail relay) with ESMTPS id ";
    appendHex(rng, out, 12);
    out += "\r\n\tfor <";
    address(false);
    out += ">; ";
    date();
    out += "\r\n";
  }
  if (rng.chance(60)) {
    out += "DKIM-Signature: v=1; a=rsa-sha256; c=relaxed/relaxed; d=example.net;\r\n";
    out += "\ts=selector1; h=from:to:subject:date:message-id:mime-version;\r\n\tbh=";
    appendHex(rng, out, 44);
    out += "=;\r\n\tb=";
    for (int line = 0; line < 4; ++line) {
      appendHex(rng, out, 68);
      // The first three lines are followed by a fold, whose leading tab keeps the next line in the
      // same header; the fourth gets a bare line end, which closes it.
      out += line < 3 ? "\r\n\t  " : "\r\n";
    }
  }
  out += "From: ";
  address(true);
  out += "\r\nTo: ";
  uint32_t recipients = rng.chance(20) ? rng.between(4, 20) : 1;
  for (uint32_t i = 0; i < recipients; ++i) {
    address(true);
    // The comma and fold go between recipients only; one behind the last would leave an empty
    // entry in the list.
    if (i + 1 < recipients) out += ",\r\n ";
  }
  out += "\r\n";
  if (rng.chance(30)) {
    out += "Cc: ";
    address(true);
    out += "\r\n";
  }
  out += "Subject: ";
  for (uint32_t words = rng.between(2, 18), i = 0; i < words; ++i) {
    // Folds before every ninth word after the first. With 12 words, i = 9 starts a new line, and
    // its leading space both separates the words and marks the continuation.
    if (i > 0) out += (i % 9 == 0) ? "\r\n " : " ";
    appendWord(rng, out);
  }
  out += "\r\nDate: ";
  date();
  out += "\r\nMessage-ID: <";
  appendHex(rng, out, 16);
  printf(".%u@%s>\r\n", index, pick(rng, kDomains));
  if (rng.chance(40)) printf("X-Mailer: Generator %u.%u\r\n", rng.below(10), rng.below(10));
  if (multipart) out += "MIME-Version: 1.0\r\n";
}

std::string Builder::newBoundary(int depth) {
  std::string b;
  char prefix[64];
  // The message index and the running counter make the boundary unique before the random tail is
  // added. The second boundary of message 7, at depth 1, starts "=_Part_7_1_1.".
  snprintf(prefix, sizeof prefix, "=_Part_%u_%u_%d.", index, boundaries++, depth);
  b = prefix;
  appendHex(rng, b, 16);
  return b;
}

void Builder::contentTypeMultipart(const char* subType, const std::string& boundary) {
  // Both branches write the same header, folded or on one line, so that a parser meets both
  // layouts.
  if (rng.chance(70))
    printf("Content-Type: multipart/%s;\r\n\tboundary=\"%s\"\r\n", subType, boundary.c_str());
  else
    printf("Content-Type: multipart/%s; boundary=\"%s\"\r\n", subType, boundary.c_str());
}

void Builder::textPart(bool html) {
  printf("Content-Type: text/%s; charset=\"utf-8\"\r\n", html ? "html" : "plain");
  out += rng.chance(50) ? "Content-Transfer-Encoding: quoted-printable\r\n" : "Content-Transfer-Encoding: 8bit\r\n";
  out += "\r\n";
  size_t size = rng.logUniform(300, 40000);
  if (html)
    appendHtml(rng, out, size);
  else
    appendProse(rng, out, size);
}

void Builder::attachmentPart() {
  static const char* const kinds[][2] = {{"application/pdf", "pdf"},
                                         {"application/zip", "zip"},
                                         {"image/jpeg", "jpg"},
                                         {"application/vnd.ms-excel", "xls"}};
  // The bound must match the number of rows in kinds.
  const char* const* kind = kinds[rng.below(4)];
  // Drawn once so that name and filename agree.
  uint32_t number = rng.below(1000);
  printf("Content-Type: %s;\r\n\tname=\"document-%u.%s\"\r\n", kind[0], number, kind[1]);
  printf("Content-Disposition: attachment;\r\n\tfilename=\"document-%u.%s\"\r\n", number, kind[1]);
  out += "Content-Transfer-Encoding: base64\r\n\r\n";
  appendBase64(rng, out, rng.logUniform(2000, 800000));
}

void Builder::imagePart() {
  out += "Content-Type: image/png\r\nContent-ID: <";
  appendHex(rng, out, 12);
  out += "@inline>\r\nContent-Transfer-Encoding: base64\r\n\r\n";
  appendBase64(rng, out, rng.logUniform(1000, 60000));
}

// multipart: the body of a multipart (its headers already written), children
// chosen by subtype; levelsBelow > 0 nests another multipart inside.
void Builder::multipart(const char* subType, int depth, int levelsBelow) {
  std::string boundary = newBoundary(depth);
  contentTypeMultipart(subType, boundary);
  out += "\r\n";
  if (depth == 0 && rng.chance(60)) out += "This is a multi-part message in MIME format.\r\n\r\n";
  // Writes no line break in front of the delimiter, so each child has to end with one; otherwise
  // the delimiter would not start a line and would not be recognised.
  auto open = [&] { printf("--%s\r\n", boundary.c_str()); };
  std::string sub = subType;
  if (sub == "alternative") {
    open();
    textPart(false);
    open();
    textPart(true);
  } else if (sub == "related") {
    open();
    if (levelsBelow > 0)
      multipart("alternative", depth + 1, levelsBelow - 1);
    else
      textPart(true);
    for (uint32_t images = rng.between(1, 3); images > 0; --images) {
      open();
      imagePart();
    }
  } else {  // mixed
    open();
    // Each step down picks the next kind of child. Starting at 3: mixed holds mixed (2), which
    // holds related (1), which holds alternative (0), four multiparts in all. The attachments
    // follow the nested child at every mixed level.
    if (levelsBelow >= 3)
      multipart("mixed", depth + 1, levelsBelow - 1);
    else if (levelsBelow == 2)
      multipart("related", depth + 1, levelsBelow - 1);
    else if (levelsBelow == 1)
      multipart("alternative", depth + 1, 0);
    else
      textPart(false);
    for (uint32_t attachments = rng.between(1, 2); attachments > 0; --attachments) {
      open();
      attachmentPart();
    }
  }
  printf("--%s--\r\n", boundary.c_str());
  // A blank epilogue behind every inner multipart, as most mail programs
  // write it; the outermost part stops at its closing delimiter and reads
  // nothing behind it.
  if (depth > 0) out += "\r\n";
}

}  // namespace

void appendMessage(CorpusRng& rng, std::string& out, uint32_t index) {
  Builder b{rng, out, index};
  uint32_t roll = rng.below(100);
  // Must agree with the branches below, where rolls under 40 write a single text part, because the
  // envelope with its MIME-Version line is written before the body is chosen.
  bool multipart = roll >= 40;
  b.envelopeHeaders(multipart);
  // The roll runs from 0 to 99, so the bounds read as percentages: 35 plain, 5 HTML, 20
  // alternative, 20 mixed with one or two levels, 13 with three and 7 with four.
  if (roll < 35) {
    b.textPart(false);
  } else if (roll < 40) {
    b.textPart(true);
  } else if (roll < 60) {
    b.multipart("alternative", 0, 0);
  } else if (roll < 80) {
    b.multipart("mixed", 0, rng.chance(50) ? 1 : 0);  // one or two levels
  } else if (roll < 93) {
    b.multipart("mixed", 0, 2);  // mixed > related > alternative
  } else {
    b.multipart("mixed", 0, 3);  // mixed > mixed > related > alternative
  }
}
