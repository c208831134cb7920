#pragma once
#include <string>

// The bytes the tool writes to standard output.  Every writer appends to a
// string and hands it over in large pieces, so that a tree of any size goes
// out without a write per byte.
class Output {
 public:
  Output() = default;
  ~Output() { flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void put(const std::string& bytes) { add(bytes.data(), bytes.size()); }
  void put(const char* text);
  void add(const char* bytes, std::size_t n);
  // flush: hands what is collected to standard output; false once a write
  // has failed (a full disk, a closed pipe).
  bool flush();
  // failed: a write has failed; what follows is not written.
  bool failed() const { return failed_; }

 private:
  std::string pending_;
  bool failed_ = false;
};

// readable: bytes with everything outside printable ASCII (and the
// backslash and double quote) as \xNN, for one line of text for people.
std::string readable(const char* bytes);
