# Fuzzing. TWINTAB_FUZZ builds the fuzz targets of tests/fuzz for libFuzzer
# in a build folder of its own (./dev fuzz makes it with clang++): the client
# libraries are instrumented for coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer, each target links libFuzzer's main. Without a
# compiler that links -fsanitize=fuzzer the option gives no targets.
option(TWINTAB_FUZZ "Build the libFuzzer targets (clang; a build folder of its own)" OFF)

if(TWINTAB_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
  check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }
]] TWINTAB_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  if(NOT TWINTAB_HAVE_LIBFUZZER)
    message(STATUS "${CMAKE_CXX_COMPILER_ID} does not link -fsanitize=fuzzer: no fuzz targets")
  endif()
endif()

# Sanitizers of the instrumented code. Undefined behaviour is reported and
# recoverable, so that a run can halt on it (UBSAN_OPTIONS=halt_on_error=1)
# and still leave out listed known reports; the recovery is asked for again
# because the sanitizer tests' tree (TWINTAB_SANITIZE=address), which also
# builds the fuzz targets, turns it off for everything else.
set(TWINTAB_FUZZ_SANITIZERS "-fsanitize=address,undefined" "-fsanitize-recover=undefined" "-fno-omit-frame-pointer")

# Instruments the given libraries for the fuzz targets.
function(twintab_fuzz_instrument)
  foreach(target ${ARGN})
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link ${TWINTAB_FUZZ_SANITIZERS})
    target_link_options(${target} INTERFACE -fsanitize=address,undefined)
  endforeach()
endfunction()
