#pragma once
// Header values as their sender meant them, in UTF-8: folds removed and
// encoded words (=?charset?B?...?= and =?charset?Q?...?=) decoded.
#include "decoded_bytes.h"

// decodeHeaderText: value (the text behind a header's colon, as
// MimePart::getHeader gives it, line ends and all; not null) decoded into
// out as UTF-8: a block the caller frees with free(), terminated beyond its
// length.
// - Line ends are removed (a fold's blanks stay), and blanks at both ends.
// - Encoded words are decoded wherever they stand, also against other text
//   or inside parentheses and quotes, since senders put them there.  The
//   blanks between two encoded words go; the bytes of neighbouring words in
//   the same charset are joined before conversion, so a character split
//   between two words comes out whole.  The charset's language suffix
//   ("*en") is dropped.
// - A word that cannot be decoded (a bad Q escape, letters outside base64,
//   a lone last base64 sextet) is kept as written and sets kDecodeMalformed.
// - A word in a charset the system does not know is decoded all the same,
//   its bytes read as UTF-8 where valid and as U+FFFD where not, and sets
//   kDecodeUnknownCharset.
// - Other text is kept as UTF-8 when it is valid UTF-8, and otherwise read
//   in fallbackCharset (the message's charset; null when there is none,
//   which gives U+FFFD for every byte that is not UTF-8).
// Bytes an encoded word spells out are kept even when they are control
// characters (a NUL among them): out->length counts them all.
// False, with out->bytes null, only when memory runs out.
bool decodeHeaderText(const char* value, const char* fallbackCharset, DecodedBytes* out);
