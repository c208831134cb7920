#pragma once
#include <cstddef>
#include <string>

#include "corpus_rng.h"

// Building blocks of generated mail bodies.  Every function appends to out
// and ends what it writes with CR LF, the line end of mail on the wire.

// appendProse: wrapped paragraphs of about `bytes` bytes, lines of at most
// 76 bytes, now and then a quoted line or a signature separator.
void appendProse(CorpusRng& rng, std::string& out, size_t bytes);
// appendHtml: a simple HTML document of about `bytes` bytes.
void appendHtml(CorpusRng& rng, std::string& out, size_t bytes);
// appendBase64: `rawBytes` random bytes encoded in lines of 76 characters.
void appendBase64(CorpusRng& rng, std::string& out, size_t rawBytes);
// appendWord: one word of the generator's vocabulary.
void appendWord(CorpusRng& rng, std::string& out);
// appendHex: n lower-case hex digits.
void appendHex(CorpusRng& rng, std::string& out, int n);
