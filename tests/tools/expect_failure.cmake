# Runs the generator on a bad pack: it must exit with status 1 and name the
# fault. Variables: TOOL, SLOTS, PACK, OUT, EXPECT (a regular expression).
execute_process(
  COMMAND "${TOOL}" --slots "${SLOTS}" --class T9 --pack "${PACK}" --out "${OUT}"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got '${rc}': ${err}")
endif()
if(NOT err MATCHES "${EXPECT}")
  message(FATAL_ERROR "unexpected message: ${err}")
endif()
if(EXISTS "${OUT}")
  message(FATAL_ERROR "output written despite the fault")
endif()
