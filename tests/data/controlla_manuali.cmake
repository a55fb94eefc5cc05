cmake_minimum_required(VERSION 3.25)
# The manual pages, in English (MANUALI) and in Italian (MANUALI/it): groff
# reads each without a single warning, each page has its translation, and the
# page of tarvelo-sim describes every option that its usage lists in the same
# language.
if(NOT GROFF OR GROFF MATCHES "NOTFOUND$")
  message(FATAL_ERROR "tool missing: groff (scripts/setup.sh installs it)")
endif()
file(GLOB inglesi RELATIVE ${MANUALI} ${MANUALI}/*.1)
file(GLOB italiani RELATIVE ${MANUALI}/it ${MANUALI}/it/*.1)
list(SORT inglesi)
list(SORT italiani)
if(NOT inglesi STREQUAL "tarvelo-sim.1;tarvelo.1" OR NOT italiani STREQUAL inglesi)
  message(FATAL_ERROR "pages in English: ${inglesi}; in Italian: ${italiani}")
endif()

# Each language: its folder, its first section's name, and the environment
# in which the runner speaks it.
set(lingue
  "${MANUALI}|NAME|--unset=LC_ALL,--unset=LC_MESSAGES,LANG=it_IT.UTF-8,LANGUAGE=en"
  "${MANUALI}/it|NOME|--unset=LANGUAGE,LC_ALL=C")
foreach(lingua ${lingue})
  string(REPLACE "|" ";" lingua "${lingua}")
  list(GET lingua 0 cartella)
  list(GET lingua 1 sezione)
  list(GET lingua 2 ambiente)
  string(REPLACE "," ";" ambiente "${ambiente}")
  foreach(pagina ${inglesi})
    execute_process(COMMAND ${GROFF} -k -man -Tutf8 -ww -z ${cartella}/${pagina}
      RESULT_VARIABLE stato OUTPUT_VARIABLE uscita ERROR_VARIABLE errori)
    if(NOT stato EQUAL 0 OR NOT errori STREQUAL "")
      message(FATAL_ERROR "${cartella}/${pagina}: status ${stato}: ${errori}")
    endif()
    file(READ ${cartella}/${pagina} testo)
    if(NOT testo MATCHES "\n\\.SH ${sezione}\n")
      message(FATAL_ERROR "${cartella}/${pagina}: no .SH ${sezione}: not in its folder's language")
    endif()
  endforeach()

  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ambiente} ${SIM} --help OUTPUT_VARIABLE aiuto RESULT_VARIABLE stato)
  if(NOT stato EQUAL 0)
    message(FATAL_ERROR "tarvelo-sim --help: status ${stato}")
  endif()
  file(READ ${cartella}/tarvelo-sim.1 pagina)
  string(REPLACE "\\-" "-" pagina "${pagina}")
  string(REGEX MATCHALL "\n  --[a-z0-9-]+( [A-Z,]+)?" opzioni "${aiuto}")
  list(LENGTH opzioni numero)
  if(numero LESS 20)
    message(FATAL_ERROR "too few options in the usage: ${opzioni}")
  endif()
  foreach(opzione ${opzioni})
    string(STRIP "${opzione}" opzione)
    # The page names the option, and its value as the usage does: ".BI --massa1 " M"".
    string(REPLACE " " " \" " voce "${opzione}")
    string(FIND "${pagina}" "${voce}" trovata)
    if(trovata EQUAL -1)
      message(FATAL_ERROR "${cartella}/tarvelo-sim.1 does not describe ${opzione} as the usage does (${voce})")
    endif()
  endforeach()
endforeach()
