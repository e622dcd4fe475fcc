# Runs PROGRAM on INPUT and fails unless its standard output equals the
# file EXPECTED and it exits with 0.
execute_process(COMMAND ${PROGRAM} ${INPUT} OUTPUT_VARIABLE output RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${output}")
endif()
