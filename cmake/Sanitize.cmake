# Sanitizer and fuzzing builds, both with clang:
#   VEXO_SANITIZE  AddressSanitizer and UndefinedBehaviorSanitizer (including
#                  float-to-integer overflow, which gcc does not check) over
#                  every target; scripts/test-sanitize runs the suites so.
#   VEXO_FUZZ      the same checks plus libFuzzer's coverage; builds the fuzz
#                  targets in fuzz/.
option(VEXO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang)" OFF)
option(VEXO_FUZZ "Build the libFuzzer targets in fuzz/ (clang)" OFF)
# A fuzz build for a smoke run (scripts/test): everything is compiled without
# optimisation. The code keeps every check and its coverage and compiles in
# about a third of the time (the operator families, half of a fuzz build's
# compile, and app/ alike); the targets run slower, which a smoke run of a
# second per target does not mind. Off for a long fuzzing session.
option(VEXO_FUZZ_QUICK "Compile everything at -O0 in a fuzz build (a quick build for a smoke run)" OFF)

if(VEXO_SANITIZE OR VEXO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VEXO_SANITIZE and VEXO_FUZZ need clang (CC=clang CXX=clang++)")
  endif()
  if(VEXO_TSAN)
    message(FATAL_ERROR "VEXO_TSAN cannot be combined with VEXO_SANITIZE or VEXO_FUZZ")
  endif()
  set(VEXO_SANITIZERS address,undefined,float-cast-overflow)
  # A finding stops the program, so a test or a fuzz run fails on it.
  add_compile_options(-fsanitize=${VEXO_SANITIZERS} -fno-sanitize-recover=undefined,float-cast-overflow
                      -fno-omit-frame-pointer ${VEXO_DEBUG_FLAG})
  add_link_options(-fsanitize=${VEXO_SANITIZERS})
  if(VEXO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    if(VEXO_FUZZ_QUICK)
      add_compile_options(-O0)
    endif()
  endif()
endif()
