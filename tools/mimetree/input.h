#pragma once
#include <cstddef>
#include <string>

// Input: the whole text the tool works on, NUL-terminated behind its length
// (it may hold NUL bytes of its own).
struct Input {
  char* bytes = nullptr;  // malloc'd, owned
  std::size_t length = 0;
  Input() = default;
  ~Input();
  // release: frees the bytes early, once nothing points into them.
  void release();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
};

// readInput: the whole of the file at path, or of standard input for "-".
// False with a message for people in error when it cannot be read (missing,
// a folder, no permission, a read error, not enough memory).
bool readInput(const char* path, Input* input, std::string* error);
