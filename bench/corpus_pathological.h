#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Inputs that stress one dimension each.  All use CR LF line ends.

// bigAttachment: a multipart/mixed message whose base64 attachment is about
// `encodedBytes` long.
std::string bigAttachment(size_t encodedBytes);
// manySiblings: a multipart/mixed message with `count` small children.
std::string manySiblings(uint32_t count);
// deepNesting: `levels` multiparts, each the only child of the one around
// it, with a text part innermost.
std::string deepNesting(uint32_t levels);
// longLine: a single-part message whose body is one line of `bytes` bytes.
std::string longLine(size_t bytes);

// oneMessageHead, appendOneMessagePart, endOneMessage: one multipart/mixed
// message built from other messages, each a part of it as it stands (its
// own headers the part's headers).
std::string oneMessageHead();
void appendOneMessagePart(std::string& out, const std::string& message);
void endOneMessage(std::string& out);
