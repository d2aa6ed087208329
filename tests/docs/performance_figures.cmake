# Every benchmark the performance page names is one the benchmark sources
# register, and every row of its goals table names one: the page cannot
# state a figure that nothing measures. Variables: DOC (the page), SOURCES
# (the benchmarks' folder). Fails naming what is missing.
cmake_minimum_required(VERSION 3.25)
file(READ "${DOC}" doc)
file(GLOB sources "${SOURCES}/*.cpp")
set(registered)
foreach(source ${sources})
  file(READ "${source}" text)
  string(REGEX MATCHALL "BENCHMARK(_CAPTURE)?\\((BM_[A-Za-z0-9_]+)" found "${text}")
  foreach(f ${found})
    string(REGEX REPLACE "^BENCHMARK(_CAPTURE)?\\(" "" name "${f}")
    list(APPEND registered "${name}")
  endforeach()
endforeach()

set(faults)
# Names as the page writes them: BM_Name, or BM_Name/arg:N.
string(REGEX MATCHALL "BM_[A-Za-z0-9_]+" named "${doc}")
list(REMOVE_DUPLICATES named)
foreach(name ${named})
  if(NOT name IN_LIST registered)
    list(APPEND faults "the page names ${name}, which no benchmark registers")
  endif()
endforeach()

# The goals table: from its heading to the next heading, every row after the
# header and its rule.
string(REGEX MATCH "## Goals[^\n]*\n(.*)" goals "${doc}")
string(REGEX REPLACE "\n## .*" "" goals "${CMAKE_MATCH_1}")
string(REPLACE ";" "," goals "${goals}")
string(REPLACE "\n" ";" lines "${goals}")
set(row 0)
foreach(line ${lines})
  if(NOT line MATCHES "^\\|")
    continue()
  endif()
  math(EXPR row "${row} + 1")
  if(row LESS_EQUAL 2)
    continue()
  endif()
  if(NOT line MATCHES "BM_[A-Za-z0-9_]+")
    list(APPEND faults "a goal without its benchmark: ${line}")
  endif()
endforeach()
if(row LESS_EQUAL 2)
  list(APPEND faults "no goals table")
endif()

if(faults)
  string(REPLACE ";" "\n  " faults "${faults}")
  message(FATAL_ERROR "${DOC}:\n  ${faults}")
endif()
