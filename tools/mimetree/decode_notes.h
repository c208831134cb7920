#pragma once
#include <string>

#include "part_facts.h"

// noteDecodeProblems: tells on standard error (complain), one line each,
// what decoding the part at path (as a user names it, messagePath) met (the
// DecodeProblem bits in problems; facts name its encoding and charset).
// Returns true when what was given is known to be incomplete or not
// decoded at all (a base64 body cut short, an encoding this tool does not
// know): then the mode must not report success.  The other problems leave
// a whole answer behind, the sender's mistakes mended as readers mend them.
bool noteDecodeProblems(const std::string& path, const PartFacts& facts, unsigned problems);
