cmake_minimum_required(VERSION 3.25)
# Builds the Debian package from the build folder that CONFIG (its
# CPackConfig.cmake) belongs to, in LAVORO, and checks it without installing
# it: its name, its control fields, every file it must hold with its owner
# and mode, the compressed manual pages, the copyright file and the
# changelog; then runs the programs it carries, from a folder it is
# unpacked in, and lintian, which must report nothing beyond the findings
# listed (and explained) in the README.
if(SANITIZE)
  message(STATUS "skipped: a sanitized debug build is not what ships; the release build packages it")
  return()
endif()
foreach(strumento DPKG_DEB DPKG LINTIAN)
  if(NOT ${strumento} OR ${strumento} MATCHES "NOTFOUND$")
    message(FATAL_ERROR "tool missing: ${strumento} (scripts/setup.sh installs it)")
  endif()
endforeach()

function(esegui)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE stato OUTPUT_VARIABLE uscita ERROR_VARIABLE errori)
  if(NOT stato EQUAL 0)
    message(FATAL_ERROR "${ARGN}: status ${stato}\n${uscita}\n${errori}")
  endif()
  set(uscita "${uscita}" PARENT_SCOPE)
  set(errori "${errori}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${LAVORO})
file(MAKE_DIRECTORY ${LAVORO})
esegui(${CPACK} --config ${CONFIG} -B ${LAVORO})
esegui(${DPKG} --print-architecture)
string(STRIP "${uscita}" architettura)
set(deb ${LAVORO}/tarvelo_${VERSIONE}_${architettura}.deb)
if(NOT EXISTS ${deb})
  file(GLOB fatti ${LAVORO}/*.deb)
  message(FATAL_ERROR "no ${deb}; made: ${fatti}")
endif()

# The control fields.
esegui(${DPKG_DEB} --field ${deb})
set(campi "\n${uscita}")
foreach(atteso "Package: tarvelo" "Version: ${VERSIONE}" "Architecture: ${architettura}"
               "Section: education" "Priority: optional" "Maintainer: Tarvelo developers <[^<>@ ]+@[^<> ]+>"
               "Installed-Size: [1-9][0-9]*" "Description: [a-z].+\n [A-Z]")
  if(NOT campi MATCHES "\n${atteso}")
    message(FATAL_ERROR "no field ${atteso} in:\n${campi}")
  endif()
endforeach()
# The Qt 6 libraries, and the charts and SVG ones that only the graphs'
# module links: dpkg-shlibdeps found every binary.
string(REGEX MATCH "\nDepends: [^\n]+" dipendenze "${campi}")
foreach(libreria libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libqt6svg6)
  if(NOT dipendenze MATCHES "[ ,]${libreria} \\(>= [^)]+\\)")
    message(FATAL_ERROR "no versioned dependency on ${libreria} in:${dipendenze}")
  endif()
endforeach()
if(dipendenze MATCHES "-dev[ ,]|libasan|libubsan")
  message(FATAL_ERROR "a dependency that a shipped program does not have:${dipendenze}")
endif()

# The files: path, owner and mode. A line of `dpkg-deb -c`:
# "-rwxr-xr-x root/root    123 2026-12-16 12:00 ./usr/bin/tarvelo".
esegui(${DPKG_DEB} --contents ${deb})
string(REGEX REPLACE "\n$" "" righe "${uscita}")
string(REPLACE ";" "\\;" righe "${righe}")
string(REPLACE "\n" ";" righe "${righe}")
set(file_del_pacchetto)
foreach(riga ${righe})
  if(NOT riga MATCHES "^([-dl])([-rwx]+) ([^ ]+) +[0-9]+ [-0-9]+ [:0-9]+ \\./(.*)$")
    message(FATAL_ERROR "unexpected line of dpkg-deb -c: ${riga}")
  endif()
  set(tipo "${CMAKE_MATCH_1}")
  set(permessi "${CMAKE_MATCH_2}")
  set(proprietario "${CMAKE_MATCH_3}")
  set(percorso "${CMAKE_MATCH_4}")
  string(REGEX REPLACE "/$" "" percorso "${percorso}")
  if(NOT proprietario STREQUAL "root/root")
    message(FATAL_ERROR "${percorso} belongs to ${proprietario}, not root/root")
  endif()
  if(tipo STREQUAL "d" OR percorso MATCHES "^usr/bin/")
    set(atteso rwxr-xr-x)
  else()
    set(atteso rw-r--r--)
  endif()
  if(NOT permessi STREQUAL atteso)
    message(FATAL_ERROR "${percorso}: mode ${permessi}, expected ${atteso}")
  endif()
  if(tipo STREQUAL "-")
    list(APPEND file_del_pacchetto "${percorso}")
  endif()
endforeach()

set(attesi
  usr/bin/tarvelo
  usr/bin/tarvelo-sim
  usr/share/applications/tarvelo.desktop
  usr/share/icons/hicolor/scalable/apps/tarvelo.svg
  usr/share/metainfo/tarvelo.metainfo.xml
  usr/share/mime/packages/tarvelo.xml
  usr/share/man/man1/tarvelo.1.gz
  usr/share/man/man1/tarvelo-sim.1.gz
  usr/share/man/it/man1/tarvelo.1.gz
  usr/share/man/it/man1/tarvelo-sim.1.gz
  usr/share/doc/tarvelo/copyright
  usr/share/doc/tarvelo/changelog.gz
  usr/share/lintian/overrides/tarvelo
)
file(GLOB esempi RELATIVE ${SORGENTI}/data/esempi ${SORGENTI}/data/esempi/*.tarvelo)
foreach(esempio ${esempi})
  list(APPEND attesi usr/share/tarvelo/esempi/${esempio})
endforeach()
# The graphs' module, in the program's own folder under the library folder
# (lib, or lib/TRIPLET when built for /usr).
set(moduli ${file_del_pacchetto})
list(FILTER moduli INCLUDE REGEX "^usr/lib/([a-z0-9_]+-linux-gnu[a-z0-9_]*/)?tarvelo/libtarvelo_grafici\\.so$")
list(LENGTH moduli numero)
if(NOT numero EQUAL 1)
  message(FATAL_ERROR "the graphs' module is not in the package's library folder: ${file_del_pacchetto}")
endif()
list(APPEND attesi ${moduli})
list(SORT attesi)
set(avuti ${file_del_pacchetto})
list(SORT avuti)
if(NOT avuti STREQUAL attesi)
  set(mancano ${attesi})
  list(REMOVE_ITEM mancano ${avuti})
  set(in_piu ${avuti})
  list(REMOVE_ITEM in_piu ${attesi})
  message(FATAL_ERROR "files missing from the package: ${mancano}; files not expected: ${in_piu}")
endif()

# Unpacked, not installed: what the files hold.
set(radice ${LAVORO}/radice)
esegui(${DPKG_DEB} --extract ${deb} ${radice})
foreach(coppia "man1/tarvelo.1|tarvelo.1" "man1/tarvelo-sim.1|tarvelo-sim.1"
               "it/man1/tarvelo.1|it/tarvelo.1" "it/man1/tarvelo-sim.1|it/tarvelo-sim.1")
  string(REPLACE "|" ";" coppia "${coppia}")
  list(GET coppia 0 pagina)
  list(GET coppia 1 sorgente)
  esegui(gzip --decompress --stdout ${radice}/usr/share/man/${pagina}.gz)
  file(READ ${SORGENTI}/data/man/${sorgente} testo)
  if(NOT uscita STREQUAL testo)
    message(FATAL_ERROR "usr/share/man/${pagina}.gz is not data/man/${sorgente}")
  endif()
  # The manual tells the version it describes.
  if(NOT testo MATCHES "\n\\.TH [^\n]* \"Tarvelo ${VERSIONE}\"")
    message(FATAL_ERROR "data/man/${sorgente}: its .TH line does not name Tarvelo ${VERSIONE}")
  endif()
endforeach()

file(READ ${radice}/usr/share/doc/tarvelo/copyright copyright)
if(NOT copyright MATCHES "^Format: https://www\\.debian\\.org/doc/packaging-manuals/copyright-format/1\\.0/\n"
   OR NOT copyright MATCHES "\nLicense: GPL-3\\+\n"
   OR NOT copyright MATCHES "/usr/share/common-licenses/GPL-3\"")
  message(FATAL_ERROR "the copyright file is not in Debian's machine-readable format with GPL-3+:\n${copyright}")
endif()
# The changelog's newest entry is this version, and so is the metainfo
# file's newest release: a version raised in CMake alone is caught here.
esegui(gzip --decompress --stdout ${radice}/usr/share/doc/tarvelo/changelog.gz)
if(NOT uscita MATCHES "^tarvelo \\(${VERSIONE}\\) ")
  message(FATAL_ERROR "the changelog's first entry is not ${VERSIONE}:\n${uscita}")
endif()
file(READ ${radice}/usr/share/metainfo/tarvelo.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\"" release "${metainfo}")
if(NOT release STREQUAL "<release version=\"${VERSIONE}\"")
  message(FATAL_ERROR "the metainfo file's newest release is ${release}, not ${VERSIONE}")
endif()
if(NOT metainfo MATCHES "<project_license>GPL-3\\.0-or-later</project_license>")
  message(FATAL_ERROR "the metainfo file has no project_license GPL-3.0-or-later")
endif()

# The packaged programs run from where they were unpacked: their version
# without a display, and the runner with an example and the English
# translation that it carries inside.
set(senza_schermo --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
foreach(nome tarvelo tarvelo-sim)
  esegui(${CMAKE_COMMAND} -E env ${senza_schermo} ${radice}/usr/bin/${nome} --version)
  if(NOT uscita STREQUAL "${nome} ${VERSIONE}\n")
    message(FATAL_ERROR "${nome} --version: ${uscita}")
  endif()
endforeach()
esegui(${radice}/usr/bin/tarvelo-sim --esempio urto-frontale --secondi 1)
string(REGEX MATCHALL "\n" righe_csv "${uscita}")
list(LENGTH righe_csv numero)
if(NOT uscita MATCHES "^tempo," OR NOT numero EQUAL 11)
  message(FATAL_ERROR "tarvelo-sim --esempio urto-frontale --secondi 1 wrote ${numero} lines:\n${uscita}")
endif()
esegui(${CMAKE_COMMAND} -E env LANGUAGE=en LANG=en_US.UTF-8 ${radice}/usr/bin/tarvelo-sim --help)
if(NOT uscita MATCHES "^Usage: tarvelo-sim ")
  message(FATAL_ERROR "the packaged tarvelo-sim does not speak English:\n${uscita}")
endif()

# lintian: no error, and no warning or note beyond the ones that come from
# packaging the tests' build rather than scripts/package.sh's: that one is
# built with Debian's hardening flags, and installs the graphs' module under
# /usr/lib/TRIPLET, where CPack adds no ldconfig call to the maintainer
# scripts (under /usr/lib it does, for a module that no one links).
set(tollerati
  hardening-no-bindnow
  hardening-no-fortify-functions
  maintscript-calls-ldconfig
)
list(JOIN tollerati "," tollerati)
execute_process(COMMAND ${LINTIAN} --display-info --fail-on error,warning,info --suppress-tags ${tollerati} ${deb}
  RESULT_VARIABLE stato OUTPUT_VARIABLE uscita ERROR_VARIABLE errori)
if(NOT stato EQUAL 0)
  message(FATAL_ERROR "lintian: status ${stato}\n${uscita}\n${errori}")
endif()
message(STATUS "lintian: ${uscita}")
