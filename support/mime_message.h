#pragma once

struct MimePart;

// Messages inside messages: a message/rfc822 or message/global part (a
// forwarded message, the returned message of a bounce) holds a whole
// message as its body, which can be opened as a tree of its own.

// canOpenMessage: true when part is a message/rfc822 or message/global part
// whose body is that message's text as it stands: no children (a part the
// parser split at a boundary holds no single message), and no base64 or
// quoted-printable transfer encoding (the body would be the encoded form,
// not the message).  False for null.
bool canOpenMessage(const MimePart* part);

// openMessage: the message in part's body, parsed into a new tree exactly
// as MimePart::parse parses a message; what stood behind that message's
// outermost closing line is kept as its outermost part's trailer, so that
// the tree written back gives the body's text again (closing lines it
// lacked added).  part is only read, never changed.  The caller owns the
// tree and releases it with delete.  Null when canOpenMessage(part) is
// false, or when memory runs out (then nothing is kept).
MimePart* openMessage(const MimePart* part);

// takeMessage: openMessage for a caller that will not read part's body
// again (a tool that walks a tree once): the body's lines are released as
// they are copied for the parse, so that the message is not held whole
// twice while it is parsed.  When canOpenMessage(part) is true, the body is
// empty afterwards; when memory runs out once it has been read, the result
// is null and the body is lost with it.  Otherwise, as openMessage.
MimePart* takeMessage(MimePart* part);
