#pragma once
#include <string>
#include <vector>

// printable: bytes as a quoted C string, line ends and bytes outside
// printable ASCII escaped, so that a failing case shows exactly what it got.
std::string printable(const std::string& bytes);
std::string printable(const char* text);  // "null" for a null pointer
std::string printable(const std::vector<std::string>& lines);
