# Runs tarvelo-sim with ARGOMENTI and checks its exit status against STATO:
# 0 must print something on standard output and nothing on standard error, 2
# exactly one line on standard error and nothing on standard output.
execute_process(COMMAND ${PROGRAMMA} ${ARGOMENTI}
  RESULT_VARIABLE stato OUTPUT_VARIABLE uscita ERROR_VARIABLE errori)
if(NOT stato STREQUAL STATO)
  message(FATAL_ERROR "exit status ${stato}, expected ${STATO}; stderr: ${errori}")
endif()
if(STATO EQUAL 0)
  if(uscita STREQUAL "" OR NOT errori STREQUAL "")
    message(FATAL_ERROR "expected output and no errors; stderr: ${errori}")
  endif()
else()
  string(REGEX MATCHALL "\n" righe "${errori}")
  list(LENGTH righe numero)
  if(NOT uscita STREQUAL "" OR NOT numero EQUAL 1)
    message(FATAL_ERROR "expected no output and one error line; stdout: ${uscita}; stderr: ${errori}")
  endif()
endif()
