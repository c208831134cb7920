// The child the stack guard test runs, built like the module's code: the
// guard of the module, the protector on.
//   stack_guard_child guard     seeds the guard and prints it
//   stack_guard_child fill N    seeds it, writes N bytes into a 16-byte
//                               buffer of a watched function, and prints
//                               "returned" if that function comes back
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "stack_guard.h"

extern "C" unsigned __stack_chk_guard;

namespace {

// Kept out of line and opaque to the optimiser, so that the write happens in
// a frame the protector watches and is not dropped as having no effect.
__attribute__((noipa)) void fillBytes(char* buffer, int count) {
  for (int i = 0; i < count; ++i) buffer[i] = 'x';
}

__attribute__((noipa)) int watched(int count) {
  char buffer[16];
  fillBytes(buffer, count);
  return buffer[0];
}

}  // namespace

int main(int argc, char** argv) {
  seedStackGuard();
  if (argc == 2 && std::strcmp(argv[1], "guard") == 0) {
    std::printf("%08x\n", __stack_chk_guard);
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "fill") == 0) {
    watched(std::atoi(argv[2]));
    std::printf("returned\n");
    return 0;
  }
  std::fprintf(stderr, "usage: %s guard | fill N\n", argv[0]);
  return 2;
}
