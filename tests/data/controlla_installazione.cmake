cmake_minimum_required(VERSION 3.25)
# What `cmake --install` puts under a prefix: both programs, the desktop
# entry and icon, the examples, the scenario files' type, the metainfo file
# and both manual pages, in English and in Italian.
file(REMOVE_RECURSE ${PREFISSO})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFISSO}
  RESULT_VARIABLE stato OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
if(NOT stato EQUAL 0)
  message(FATAL_ERROR "cmake --install: status ${stato}: ${uscita}")
endif()

set(attesi
  ${BINDIR}/tarvelo
  ${BINDIR}/tarvelo-sim
  ${DATADIR}/applications/tarvelo.desktop
  ${DATADIR}/icons/hicolor/scalable/apps/tarvelo.svg
  ${DATADIR}/metainfo/tarvelo.metainfo.xml
  ${DATADIR}/mime/packages/tarvelo.xml
  ${MANDIR}/man1/tarvelo.1
  ${MANDIR}/man1/tarvelo-sim.1
  ${MANDIR}/it/man1/tarvelo.1
  ${MANDIR}/it/man1/tarvelo-sim.1
)
file(GLOB esempi RELATIVE ${ESEMPI} ${ESEMPI}/*.tarvelo)
list(LENGTH esempi numero)
if(numero LESS 9)
  message(FATAL_ERROR "only ${numero} examples in the source tree")
endif()
foreach(esempio ${esempi})
  list(APPEND attesi ${DATADIR}/tarvelo/esempi/${esempio})
endforeach()

foreach(file ${attesi})
  if(NOT EXISTS ${PREFISSO}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB installati RELATIVE ${PREFISSO}/${DATADIR}/tarvelo/esempi ${PREFISSO}/${DATADIR}/tarvelo/esempi/*)
list(SORT installati)
list(SORT esempi)
if(NOT installati STREQUAL esempi)
  message(FATAL_ERROR "installed examples ${installati}, expected ${esempi}")
endif()

# The installed files are the translated ones: the English pages where man
# looks first, and the desktop entry with its English.
foreach(coppia "${MANDIR}/man1/tarvelo-sim.1|${MANUALI}/tarvelo-sim.1" "${MANDIR}/it/man1/tarvelo.1|${MANUALI}/it/tarvelo.1"
               "${DATADIR}/applications/tarvelo.desktop|${DESKTOP}")
  string(REPLACE "|" ";" coppia "${coppia}")
  list(GET coppia 0 installato)
  list(GET coppia 1 sorgente)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PREFISSO}/${installato} ${sorgente} RESULT_VARIABLE diverso)
  if(diverso)
    message(FATAL_ERROR "${installato} is not ${sorgente}")
  endif()
endforeach()
