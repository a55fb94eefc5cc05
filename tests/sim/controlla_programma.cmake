# Runs tarvelo-sim with ARGOMENTI and checks its exit status against STATO:
# 0 must print something on standard output and nothing on standard error, 2
# exactly one line on standard error and nothing on standard output.
# AMBIENTE is the environment's change, as `cmake -E env` takes it
# (NAME=VALUE, --unset=NAME); without it the run is in the "C" locale, so in
# Italian whatever the machine's language. USCITA and ERRORE, when given, are
# texts that standard output or the error line must hold.
if(NOT DEFINED AMBIENTE)
  set(AMBIENTE --unset=LANGUAGE LC_ALL=C)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${AMBIENTE} ${PROGRAMMA} ${ARGOMENTI}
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
foreach(coppia "USCITA;uscita" "ERRORE;errori")
  list(GET coppia 0 atteso)
  list(GET coppia 1 avuto)
  if(DEFINED ${atteso})
    string(FIND "${${avuto}}" "${${atteso}}" dove)
    if(dove EQUAL -1)
      message(FATAL_ERROR "expected \"${${atteso}}\" in: ${${avuto}}")
    endif()
  endif()
endforeach()
