#pragma once
#include <cstddef>
#include <cstdint>

// Reading structured header values (Content-Type, Content-Disposition) as
// RFC 2045 and RFC 2231 write them: tokens, comments, quoted strings with
// quoted-pairs, blanks around "=", parameter continuations (name*0,
// name*1, ...) and extended values (name*=charset'language'%41...).  Every
// function reads a NUL-terminated text and never past its terminator; the
// CR LF of a folded header entry counts as a blank, and inside a quoted
// string it is dropped (it was only a fold).  Nothing here allocates but
// findParameter's result, and nothing keeps state between calls.

// skipBlanksAndComments: at (not null) moved over blanks (space, TAB, CR,
// LF) and comments: "(" to the matching ")", nested, a backslash taking the
// byte behind it along.  An unclosed comment runs to the terminator.
const char* skipBlanksAndComments(const char* at);

// readToken: skips blanks and comments at at (not null), then takes the
// token standing there: a run of bytes that are neither blanks, control
// bytes nor one of ( ) < > @ , ; : \ " / [ ] ? = (bytes above 127 count as
// token bytes, since mail written without rules has them).  *token points
// at it and *length is its length, 0 when no token stands there.  Returns
// the position behind it.
const char* readToken(const char* at, const char** token, std::size_t* length);

// readMediaType: the "type/subtype" that opens a Content-Type value (not
// null), blanks and comments allowed around each token and the slash.  The
// two tokens are copied into type and subType, each cut to its size - 1
// bytes (sizes at least 1) and terminated.  Returns the position behind the
// subtype, where the parameters begin; null, with both buffers untouched,
// when the value does not open with a type, a slash and a subtype.
const char* readMediaType(const char* value, char* type, std::size_t typeSize, char* subType, std::size_t subTypeSize);

// MimeParameter: one parameter's value, decoded: quotes and quoted-pairs
// taken away, continuations joined in the order of their numbers, and the
// percent-escapes of extended values turned into their bytes.  Charset
// conversion is the caller's: value holds the bytes as the charset names
// them.  All three texts live in one heap block, released with
// releaseParameter.
struct MimeParameter {
  const char* value = nullptr;  // length bytes, then a NUL; may hold NUL bytes only where %00 stood
  std::size_t length = 0;
  const char* charset = nullptr;   // the charset an extended value names; "" when it names none
  const char* language = nullptr;  // its language tag; "" when none
  char* block = nullptr;           // what releaseParameter frees
};

// releaseParameter: frees what findParameter put in parameter (not null)
// and empties it; an empty record is left as it is.
void releaseParameter(MimeParameter* parameter);

enum class ParameterSearch : uint8_t { absent, found, noMemory };

// findParameter: the value of the parameter called name (ASCII letter case
// ignored; name without any "*") in list, the text behind a header value's
// leading token or type/subtype (not null).  Parameters are separated by
// ";" (blanks alone do too, as careless senders write them); one without
// "=" is passed over.  When the list holds several forms of the name, the
// RFC 2231 ones win, since senders add a plain one for older readers:
// continuations (name*0, name*1 or name*0*, name*1*, ... up to the first
// missing number, the first of a number counting) before one extended value
// (name*), before the plain name; among repeats of one form, or of one
// continuation number, the last counts.  found: filled (and owned by the caller) only for
// ParameterSearch::found; noMemory when its block cannot be had.
ParameterSearch findParameter(const char* list, const char* name, MimeParameter* found);
