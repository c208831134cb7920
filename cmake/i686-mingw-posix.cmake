# Test programs for the 32-bit loader: GoogleTest needs std::mutex, which only
# the posix thread model of gcc 12's mingw-w64 has.  Linked with -static, they
# import nothing beyond KERNEL32 and msvcrt.  The shipped module never uses this.
set(PELLAMOR_MINGW_THREADS posix)
include(${CMAKE_CURRENT_LIST_DIR}/i686-mingw-common.cmake)
