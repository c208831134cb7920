# How the plug-in module is put together, for the shipped module (built in
# module/CMakeLists.txt) and for test modules that differ from it only in
# their resource script.  The top level includes this file in the roles that
# build modules, so the functions are there before any folder uses them.

set(PELLAMOR_MODULE_DIR ${CMAKE_CURRENT_LIST_DIR})

# pellamor_module_code(target)
# Compiles `target`'s sources the way code that goes into the module must
# be: small, no exceptions or run-time type data, one section per function
# so that the link keeps only what is used.  Declared without dllimport, the
# user-interface calls go through the delay-load stubs instead of an import
# slot nobody fills.
function(pellamor_module_code target)
  target_compile_definitions(${target} PRIVATE WINUSERAPI=)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Os -fno-exceptions -fno-rtti -ffunction-sections
    -fdata-sections -fno-asynchronous-unwind-tables>)
  pellamor_warnings(${target})
endfunction()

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
# Links the module dir/_r2orud_Pellamor.DLL from the code of the three parts
# that run in it (frame, iconset, identity: object libraries, each built in
# its own folder) and the resource script `script`.  The fourth part, the
# message support library, is built and tested beside the module; nothing in
# the module calls it, so it is not linked.  INCLUDES are searched by the
# resource compiler; DEPENDS names the files the script pulls in (bitmaps,
# icons), which the resource compiler's dependency scan misses.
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
    -Wl,-u,_pellamorDelayImportEnd)
  add_dependencies(${target} pellamor_user32_delay)
  if(arg_DEPENDS)
    set_source_files_properties(${arg_RESOURCES} TARGET_DIRECTORY ${target}
      PROPERTIES OBJECT_DEPENDS "${arg_DEPENDS}")
  endif()
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME _r2orud_Pellamor SUFFIX .DLL
    RUNTIME_OUTPUT_DIRECTORY ${arg_DIRECTORY}
    LINK_DEPENDS "${PELLAMOR_MODULE_DIR}/module.def;${PELLAMOR_MODULE_DIR}/user32_delay.def")
  # The linker leaves the delay-import directory empty; point it at the
  # descriptors so that PE readers see what the loader does.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${PELLAMOR_PYTHON} ${PELLAMOR_MODULE_DIR}/fix_delay_directory.py
            $<TARGET_FILE:${target}> ${map}
    VERBATIM)
endfunction()
