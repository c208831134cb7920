// The import library for the delay-loaded user-interface functions brings
// one delay-import descriptor but no all-zero descriptor after it, and PE
// readers walk the list until they meet one.  The linker sorts .text$N
// sections by N, so this lands right after the descriptor in .text$2; the
// post-link step then points data directory 13 at the pair.  Four-byte
// alignment, as the descriptor has: the compiler would align a 32-byte array
// to 32, and the gap that could open would split the pair.
extern "C" __attribute__((used, section(".text$3"), aligned(4))) const unsigned char pellamorDelayImportEnd[32] = {};
