# Compiler settings shared by every target.

find_program(CCACHE_PROGRAM ccache)
find_program(ENV_PROGRAM env)
if(CCACHE_PROGRAM AND ENV_PROGRAM)
  # The gui libraries use precompiled headers (CMake's -include of
  # cmake_pch.hxx); ccache caches such compiles only when told to trust them.
  # Nothing uses __DATE__ or __TIME__, and the header, included first, sees
  # no #define of the source; a precompiled header just written would
  # otherwise count as too new a header.
  set(launcher ${ENV_PROGRAM}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
elseif(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# The engine's results are fixed to the bit: the compiler must neither fuse
# multiply-adds nor reorder floating-point arithmetic.
add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra -Wno-unused-parameter)
# The build is free of warnings, and CI keeps it so: a warning fails it there.
if(VEXO_WERROR)
  add_compile_options(-Werror)
endif()

# Debug information: "full" (-g, the default), "lines" (-g1, line tables
# only: a backtrace or a sanitizer report still names file and line) or
# "none". Code generation does not depend on it, so results stay the same to
# the bit; scripts/test (so CI) builds with "lines", which compiles about a
# fifth faster and writes a fraction of the objects.
set(VEXO_DEBUG_INFO full CACHE STRING "Debug information: full, lines or none")
set_property(CACHE VEXO_DEBUG_INFO PROPERTY STRINGS full lines none)
if(VEXO_DEBUG_INFO STREQUAL "full")
  set(VEXO_DEBUG_FLAG -g)
elseif(VEXO_DEBUG_INFO STREQUAL "lines")
  set(VEXO_DEBUG_FLAG -g1)
elseif(VEXO_DEBUG_INFO STREQUAL "none")
  set(VEXO_DEBUG_FLAG -g0)
else()
  message(FATAL_ERROR "VEXO_DEBUG_INFO must be full, lines or none, not '${VEXO_DEBUG_INFO}'")
endif()
foreach(lang C CXX)
  foreach(config RELWITHDEBINFO DEBUG)
    string(REGEX REPLACE "(^| )-g( |$)" "\\1${VEXO_DEBUG_FLAG}\\2" CMAKE_${lang}_FLAGS_${config}
                         "${CMAKE_${lang}_FLAGS_${config}}")
  endforeach()
endforeach()

# LLVM's linker where present: it links a test suite in a fraction of the
# time the default one takes, with the same code.
find_program(VEXO_LLD ld.lld)
if(VEXO_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Programs keep their debug information compressed (a test suite's is about
# 200 MB); debuggers read it as it is.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

if(VEXO_TSAN)
  add_compile_options(-fsanitize=thread ${VEXO_DEBUG_FLAG})
  add_link_options(-fsanitize=thread)
endif()

# vexo_precompile(<target> <header>...) compiles the given headers once per
# target instead of once per source. Clang stamps a precompiled header with
# the time it was written, which ccache would take for a changed input.
function(vexo_precompile target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

# vexo_sources(<var> <dir>...) collects the sources below the given folders,
# so adding a file needs no edit of a build file.
function(vexo_sources out)
  set(files "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c" "${dir}/*.h")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Unity builds: the sources of a target compiled in batches, one compiler run
# per batch, so the headers they share are read, and their inline functions
# and templates compiled, once per batch instead of once per source. For the
# test suites, the application layer and the widget libraries, whose compile
# time goes to headers; the engine's pixel code keeps one compile per source
# (its time goes to optimising its own code, which a batch does not shorten).
# Off (-DVEXO_UNITY=OFF) for a round of edits in one file: a batch recompiles
# as a whole. On by default for gcc (the build and the tests of scripts/test);
# the clang builds turn it on with -DVEXO_UNITY=ON (scripts/test's fuzz build
# does).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(vexo_unity_default ON)
else()
  set(vexo_unity_default OFF)
endif()
option(VEXO_UNITY "Compile the test suites, app and the widget libraries in unity batches" ${vexo_unity_default})
# The operator families keep one compile per source where they are optimised;
# in a quick fuzz build (VEXO_FUZZ_QUICK, -O0) they compile in batches as
# well. -DVEXO_UNITY_OPERATORS=ON in a gcc build lets scripts/unity_groups.py
# check their batches.
if(VEXO_FUZZ AND VEXO_FUZZ_QUICK)
  set(vexo_unity_operators_default ON)
else()
  set(vexo_unity_operators_default OFF)
endif()
option(VEXO_UNITY_OPERATORS "Compile the operator families in unity batches (with VEXO_UNITY)"
       ${vexo_unity_operators_default})

# vexo_unity_group(<target> <n> <source>...): batch <n> of <target>, its
# sources relative to the target's folder (cmake/UnityGroups.cmake, which
# scripts/unity_groups.py writes).
function(vexo_unity_group target n)
  set_property(GLOBAL APPEND PROPERTY VEXO_UNITY_GROUPS_${target} ${n})
  set_property(GLOBAL PROPERTY VEXO_UNITY_GROUP_${target}_${n} ${ARGN})
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/UnityGroups.cmake)

# vexo_unity(<target>): compiles <target> in the batches of UnityGroups.cmake.
# No two sources of a batch share a file-local name; a source the table does
# not name (a new one) compiles on its own until scripts/unity_groups.py
# gives it a batch, and so does one with compile definitions of its own.
function(vexo_unity target)
  if(NOT VEXO_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_property(groups GLOBAL PROPERTY VEXO_UNITY_GROUPS_${target})
  foreach(n IN LISTS groups)
    get_property(files GLOBAL PROPERTY VEXO_UNITY_GROUP_${target}_${n})
    list(TRANSFORM files PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_source_files_properties(${files} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${target}_${n})
  endforeach()
endfunction()
