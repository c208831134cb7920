#pragma once

struct MimePart;

// takeContentType: reads the value of a "Content-Type:" header entry (the
// text behind the colon, folds included; not null) into part (not null):
// type and subtype when the value opens with a usable "type/subtype", and
// then the boundary when a "boundary" parameter, in any form RFC 2045 and
// RFC 2231 allow, gives one.  A value without a usable type changes
// nothing, and neither does a boundary that holds a NUL byte (no delimiter
// line could ever match it).  Each entry replaces what an earlier one set.
// False, with the part unchanged, only when memory runs out.
bool takeContentType(MimePart* part, const char* value);
