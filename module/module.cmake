# How the plug-in module is put together, for the shipped module (built in
# module/CMakeLists.txt) and for test modules that differ from it only in
# their resource script.  The top level includes this file in the roles that
# build modules, so the functions are there before any folder uses them.

set(PELLAMOR_MODULE_DIR ${CMAKE_CURRENT_LIST_DIR})

# The module's file name, as the export table records it: module.def's
# LIBRARY line is its one home, and every script and test is handed this.
file(STRINGS ${PELLAMOR_MODULE_DIR}/module.def library_line REGEX "^LIBRARY \"[^\"]+\"$")
string(REGEX REPLACE "^LIBRARY \"([^\"]+)\"$" "\\1" PELLAMOR_MODULE_FILE "${library_line}")
if(NOT PELLAMOR_MODULE_FILE MATCHES "^(.+)(\\.[^.]+)$")
  message(FATAL_ERROR "module.def: no LIBRARY \"NAME.EXT\" line")
endif()
set(module_file_stem ${CMAKE_MATCH_1})
set(module_file_suffix ${CMAKE_MATCH_2})
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PELLAMOR_MODULE_DIR}/module.def)

# pellamor_module_code(target)
# Compiles `target`'s sources the way code that goes into the module must
# be: small, no exceptions or run-time type data, one section per function
# so that the link keeps only what is used, the stack protector on (with
# the module's own guard, frame/stack_guard.cpp), and no path of the build
# machine in anything the compiler writes.  Declared without dllimport, the
# user-interface calls go through the delay-load stubs instead of an import
# slot nobody fills.
function(pellamor_module_code target)
  target_compile_definitions(${target} PRIVATE WINUSERAPI=)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Os -fno-exceptions -fno-rtti -ffunction-sections
    -fdata-sections -fno-asynchronous-unwind-tables -fstack-protector-strong
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>)
  pellamor_warnings(${target})
endfunction()

# The module's source date, which its header carries as its time stamp:
# SOURCE_DATE_EPOCH when set, else the commit's time.  Worked out on every
# build; the file (and with it the module) only changes with the date.
set(PELLAMOR_SOURCE_DATE ${CMAKE_BINARY_DIR}/module/source_date.txt)
add_custom_target(pellamor_source_date
  COMMAND ${PELLAMOR_PYTHON} ${PELLAMOR_MODULE_DIR}/source_date.py ${PROJECT_SOURCE_DIR} ${PELLAMOR_SOURCE_DATE}
  BYPRODUCTS ${PELLAMOR_SOURCE_DATE}
  VERBATIM)

# Fixed once, outside the ranges other DLLs and the linker's own choice
# (derived from the output path) tend to take.
set(PELLAMOR_MODULE_IMAGE_BASE 0x6A4C0000)

# The four user-interface functions are bound at their first call, so that
# loading the module does not load the user-interface library.
# The import library names its descriptor after its own file name, which
# the post-link step looks for in the map: dlltool runs in the library's
# folder and is given the bare name.
set(delay_dir ${CMAKE_BINARY_DIR}/module)
set(PELLAMOR_USER32_DELAY ${delay_dir}/libuser32_delay.a)
file(MAKE_DIRECTORY ${delay_dir})
add_custom_command(
  OUTPUT ${PELLAMOR_USER32_DELAY}
  COMMAND ${CMAKE_DLLTOOL} -k -d ${PELLAMOR_MODULE_DIR}/user32_delay.def -y libuser32_delay.a
  DEPENDS ${PELLAMOR_MODULE_DIR}/user32_delay.def
  WORKING_DIRECTORY ${delay_dir}
  VERBATIM)
add_custom_target(pellamor_user32_delay DEPENDS ${PELLAMOR_USER32_DELAY})

# pellamor_module(target DIRECTORY dir RESOURCES script [INCLUDES dirs...]
#                 [DEPENDS files...])
# Links the module dir/${PELLAMOR_MODULE_FILE} from the code of the three parts
# that run in it (frame, iconset, identity: object libraries, each built in
# its own folder) and the resource script `script`.  The fourth part, the
# message support library, is built and tested beside the module; nothing in
# the module calls it, so it is not linked.  INCLUDES are searched by the
# resource compiler; DEPENDS names the files the script pulls in (bitmaps,
# icons), which the resource compiler's dependency scan misses.
#
# What the link makes of it:
# - the same bytes from the same sources in any folder on any day: a fixed
#   image base, no time stamp from the linker (the last step writes the
#   source date), no build paths;
# - loadable anywhere and data never run: dynamic base with its relocations,
#   no-execute compatible, no section both writable and executable, no
#   exception handler allowed in the image (it has none), no run-time
#   pseudo-relocations (they would make code writable while loading);
# - no start-up work: the entry point is DllMain itself, so the run-time's
#   start-up code (constructors, thread-local callbacks, exit tables,
#   pseudo-relocation fix-ups) and the unwind tables only it would register
#   stay out (module_sections.ld); the last step refuses a module whose
#   objects would need them.
# The last step (finish_module.py) also fills the delay-import directory and
# writes the checksum over the finished bytes.
function(pellamor_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY;RESOURCES" "INCLUDES;DEPENDS")
  add_library(${target} SHARED
    ${PELLAMOR_MODULE_DIR}/module.def
    ${PELLAMOR_MODULE_DIR}/delay_import_end.cpp
    ${arg_RESOURCES})
  target_link_libraries(${target} PRIVATE frame iconset identity ${PELLAMOR_USER32_DELAY})
  target_include_directories(${target} PRIVATE ${arg_INCLUDES})
  pellamor_module_code(${target})
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  target_link_options(${target} PRIVATE
    -static-libgcc -static-libstdc++ -static -s -Wl,--gc-sections -Wl,-Map=${map}
    # Nothing refers to the all-zero descriptor; keep it from collection.
    -Wl,-u,_pellamorDelayImportEnd
    -nostartfiles -Wl,-e,_DllMain@12
    -Wl,--disable-auto-image-base -Wl,--image-base,${PELLAMOR_MODULE_IMAGE_BASE} -Wl,--no-insert-timestamp
    -Wl,--dynamicbase -Wl,--nxcompat -Wl,--no-seh
    -Wl,--disable-auto-import -Wl,--disable-runtime-pseudo-reloc
    -Wl,-T,${PELLAMOR_MODULE_DIR}/module_sections.ld)
  add_dependencies(${target} pellamor_user32_delay pellamor_source_date)
  if(arg_DEPENDS)
    set_source_files_properties(${arg_RESOURCES} TARGET_DIRECTORY ${target}
      PROPERTIES OBJECT_DEPENDS "${arg_DEPENDS}")
  endif()
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME ${module_file_stem} SUFFIX ${module_file_suffix}
    # Test modules share the file name in folders of their own, but their
    # import libraries would all land beside the CMake file as one name.
    ARCHIVE_OUTPUT_NAME ${target}
    RUNTIME_OUTPUT_DIRECTORY ${arg_DIRECTORY}
    LINK_DEPENDS "${PELLAMOR_MODULE_DIR}/module.def;${PELLAMOR_MODULE_DIR}/user32_delay.def;${PELLAMOR_MODULE_DIR}/module_sections.ld;${PELLAMOR_SOURCE_DATE}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${PELLAMOR_PYTHON} ${PELLAMOR_MODULE_DIR}/finish_module.py
            $<TARGET_FILE:${target}> ${map} ${PELLAMOR_SOURCE_DATE}
    VERBATIM)
endfunction()
