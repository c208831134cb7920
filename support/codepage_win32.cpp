/*
 * Asks Windows whether a byte leads a double-byte ANSI character.
 */
#include "codepage.h"

#include <windows.h>

bool isLeadByte(unsigned char b) { return IsDBCSLeadByte(b) != FALSE; }
