# The shipped module: i686 mingw-w64 with the default (win32) thread model,
# so that nothing imports the POSIX thread DLL.
set(PELLAMOR_MINGW_THREADS win32)
include(${CMAKE_CURRENT_LIST_DIR}/i686-mingw-common.cmake)
