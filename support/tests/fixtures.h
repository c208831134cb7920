#pragma once
#include <string>

// loadFixture: the bytes of tests/fixtures/name, or false when the file
// cannot be read.
bool loadFixture(const std::string& name, std::string* bytes);
