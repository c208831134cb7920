#pragma once
// The platform's half of codepage.h: what the system itself says about
// the process's code page.  codepage.cpp calls these for CodePage::system;
// codepage_native.cpp and codepage_win32.cpp define them.

// systemIsLeadByte: true when b can begin a character of more than one byte
// in the process's code page.
bool systemIsLeadByte(unsigned char b);

// systemCharacterLength: the bytes of the character at p (p[0] is 0x80 or
// more) when the bytes from p form one character of several bytes in the
// process's code page, otherwise 1.  Never reads past a NUL.
int systemCharacterLength(const char* p);
