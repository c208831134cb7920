#pragma once
// CodePageScope: for the tests of the code page the library reads text in.
// While one lives, the library reads text in the given code page and, for
// CodePage::system on a system other than Windows, the process's LC_CTYPE
// locale is the given one; the code page and the locale before it come back
// when it ends.  ok() is false when that locale is not installed (then
// nothing changed).
#include <clocale>
#include <string>

#include "codepage.h"

class CodePageScope {
 public:
  explicit CodePageScope(CodePage codePage, const char* locale = nullptr) : before_(selectedCodePage()) {
#ifndef _WIN32
    if (locale != nullptr) {
      const char* current = std::setlocale(LC_CTYPE, nullptr);
      localeBefore_ = current != nullptr ? current : "C";
      if (std::setlocale(LC_CTYPE, locale) == nullptr) {
        ok_ = false;
        return;
      }
      changedLocale_ = true;
    }
#else
    (void)locale;
#endif
    selectCodePage(codePage);
  }
  ~CodePageScope() {
    selectCodePage(before_);
    if (changedLocale_) std::setlocale(LC_CTYPE, localeBefore_.c_str());
  }
  CodePageScope(const CodePageScope&) = delete;
  CodePageScope& operator=(const CodePageScope&) = delete;
  bool ok() const { return ok_; }

 private:
  CodePage before_;
  std::string localeBefore_;
  bool changedLocale_ = false;
  bool ok_ = true;
};
