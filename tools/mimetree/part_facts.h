#pragma once
#include <string>

#include "body_decode.h"
#include "mime_part.h"

// What a reader of a part wants to know before its body: the file name its
// sender gave it, whether it is meant as an attachment, how its body is
// encoded and in which charset its text is.  Read from the part's own
// headers; nothing is kept that points into the part.
struct PartFacts {
  bool hasFileName = false;
  std::string fileName;       // UTF-8, as the sender meant it (see readPartFacts)
  bool attachment = false;    // Content-Disposition: attachment
  std::string encodingValue;  // the Content-Transfer-Encoding value as stored ("" when none)
  std::string encodingName;   // its name in lower case, "7bit" when none is given
  TransferEncoding encoding = TransferEncoding::asStored;
  std::string charset;        // the Content-Type charset parameter as written, "" when none
  unsigned nameProblems = 0;  // DecodeProblem bits met decoding the file name
};

// headerValue: the value of part's first header name as getHeader gives it
// (blanks after the colon skipped, folds and line end kept), or "" when
// there is none; *present (may be null) says which.
std::string headerValue(const MimePart& part, const char* name, bool* present);

// charsetOf: the charset parameter of part's Content-Type, "" when none.
// For the fallback charset of header text: the message's own charset.
std::string charsetOf(const MimePart& part);

// readPartFacts: the facts of part into facts.  The file name is the
// Content-Disposition's filename parameter, else the Content-Type's name
// (RFC 2231 continuations and extended values, RFC 2047 words inside a
// plain value), converted to UTF-8; 8-bit text in a plain value is read as
// UTF-8 when valid, else in the part's charset, else in fallbackCharset
// (may be null).  False only when memory runs out.
bool readPartFacts(const MimePart& part, const char* fallbackCharset, PartFacts* facts);

// isTextPart: the part's type is text/*.
bool isTextPart(const MimePart& part);

// shownText: UTF-8 text for one line of output: every control byte, DEL,
// the backslash, the double quote and each byte that is not valid UTF-8 as
// \xNN; valid UTF-8 characters as they are, so people read names in their
// own letters.
std::string shownText(const std::string& text);
