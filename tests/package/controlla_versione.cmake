cmake_minimum_required(VERSION 3.25)
# `tarvelo --version` and `tarvelo-sim --version` print their name and the
# project's version, one line, and exit 0, with no display to be had: the
# program answers before its toolkit starts.
foreach(coppia "${TARVELO}|tarvelo" "${SIM}|tarvelo-sim")
  string(REPLACE "|" ";" coppia "${coppia}")
  list(GET coppia 0 programma)
  list(GET coppia 1 nome)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                          ${programma} --version
    RESULT_VARIABLE stato OUTPUT_VARIABLE uscita ERROR_VARIABLE errori)
  if(NOT stato EQUAL 0 OR NOT uscita STREQUAL "${nome} ${VERSIONE}\n" OR NOT errori STREQUAL "")
    message(FATAL_ERROR "${nome} --version: status ${stato}, output \"${uscita}\", errors \"${errori}\"")
  endif()
endforeach()
