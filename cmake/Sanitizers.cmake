# Sanitizer builds (TWINTAB_SANITIZE). Every target, the build-time
# generators included, is instrumented. TWINTAB_SANITIZER_ENV holds the
# runtime options every test gets: stop at the first report with its stack,
# and leave out leaks inside system libraries (tests/sanitizers/lsan.supp).
set(TWINTAB_SANITIZER_ENV)
set(TWINTAB_SANITIZER_DIR "${CMAKE_SOURCE_DIR}/tests/sanitizers")

if(TWINTAB_SANITIZE STREQUAL "address")
  set(flags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  list(APPEND TWINTAB_SANITIZER_ENV
    "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${TWINTAB_SANITIZER_DIR}/lsan.supp:print_suppressions=0")
elseif(TWINTAB_SANITIZE STREQUAL "thread")
  set(flags -fsanitize=thread -fno-omit-frame-pointer)
  list(APPEND TWINTAB_SANITIZER_ENV
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
elseif(TWINTAB_SANITIZE)
  message(FATAL_ERROR "TWINTAB_SANITIZE is '${TWINTAB_SANITIZE}': use address, thread or leave it empty")
endif()

if(TWINTAB_SANITIZE)
  add_compile_options(${flags})
  add_link_options(${flags})
  message(STATUS "Sanitizers: ${TWINTAB_SANITIZE}")
endif()
