# The icon-set plug-in's build trees: which of its folders a tree builds
# follows from the platform (see the top-level CMakeLists.txt).
if(WIN32)
  enable_language(RC)
  include(module/module.cmake)
endif()
if(PELLAMOR_WINE)
  # The module and the stand-in host under test: PELLAMOR_SHIPPED names the
  # folder the plugin tree wrote them to (scripts/test.sh gives dist/, so
  # the shipped files themselves are tested).  Left empty, this tree builds
  # them itself, as the plugin tree does, into a folder of its own: the
  # same sources give the same bytes in any folder (module_reproducible),
  # so a tree configured alone still tests what ships.
  set(PELLAMOR_SHIPPED "" CACHE PATH "folder of the module and demo-host.exe under test; empty: build them here")
  if(PELLAMOR_SHIPPED)
    set(shipped_folder ${PELLAMOR_SHIPPED})
  else()
    include(ExternalProject)
    set(shipped_folder ${CMAKE_BINARY_DIR}/shipped)
    ExternalProject_Add(shipped_plugin
      SOURCE_DIR ${PROJECT_SOURCE_DIR}
      BINARY_DIR ${CMAKE_BINARY_DIR}/shipped-build
      CMAKE_ARGS -G Ninja -DPELLAMOR_PRODUCT=plugin -DCMAKE_BUILD_TYPE=Release
                 -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/i686-mingw-win32.cmake
                 -DPELLAMOR_DIST=${shipped_folder}
      BUILD_ALWAYS ON
      INSTALL_COMMAND "")
  endif()
  set(PELLAMOR_DLL ${shipped_folder}/${PELLAMOR_MODULE_FILE})
  set(PELLAMOR_DEMO_HOST ${shipped_folder}/demo-host.exe)
endif()

add_subdirectory(frame)
add_subdirectory(iconset)
if(WIN32)
  add_subdirectory(identity)
  add_subdirectory(module)
  add_subdirectory(tools/demo-host)
endif()
if(PELLAMOR_WINE)
  add_subdirectory(wintest)
elseif(WIN32)
  add_subdirectory(release)
else()
  add_subdirectory(tools/preview)
endif()
