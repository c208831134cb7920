#pragma once
#include <vector>

#include "message_driver.h"
#include "output.h"

// extractAnswer: the decoded body of the part at path (numbers from
// parsePath; the first part in walk order with that path, as --find
// numbers them, messages inside messages included) to out, or, when
// outputPath is not null, into that file, created or replaced as cp
// replaces it (only once the part is found, so a wrong path leaves an
// existing file alone).  The body goes out as it is decoded, NUL bytes and
// all.  none when no part has that path; failed, said on standard error,
// when it is a multipart part (its parts are its body), when memory runs
// out, when the file cannot be written, or when the body is known to be
// incomplete (noteDecodeProblems).  Answered part by part: the part is
// written once the parse has read it, and the parts after it are only
// read.  outputPath (may be null) must outlive the answer.
PartAnswer extractAnswer(Message& message, const std::vector<long>& path, const char* outputPath, Output& out);
