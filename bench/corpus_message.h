#pragma once
#include <cstdint>
#include <string>

#include "corpus_rng.h"

// appendMessage: one realistic message (single part, multipart/alternative,
// multipart/mixed with base64 attachments, or multiparts nested two to four
// levels), with folded headers and CR LF line ends.  `index` makes message
// ids and boundaries unique across the corpus.  Every multipart line is
// written the way a parse and serialize writes it back, so the round trip
// of a generated message is the message itself.
void appendMessage(CorpusRng& rng, std::string& out, uint32_t index);
