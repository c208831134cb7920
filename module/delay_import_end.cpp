// The import library for the delay-loaded user-interface functions brings
// one delay-import descriptor but no all-zero descriptor after it, and PE
// readers walk the list until they meet one.  The linker sorts .text$N
// sections by N, so this lands right after the descriptor in .text$2; the
// post-link step then points data directory 13 at the pair.
extern "C" __attribute__((used, section(".text$3")))
const unsigned char pellamorDelayImportEnd[32] = {};
