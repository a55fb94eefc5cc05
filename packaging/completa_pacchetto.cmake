# Run by cpack once the install rules have filled its staging folder, before
# the package is made: what Debian expects of a package and `cmake --install`
# does not do (the manual pages compressed, the copyright file and the
# changelog in the package's documentation folder, the graphs' module not
# executable, as a library is, and the binaries without the compiler's
# notes; lintian's overrides for the findings that are not faults).
set(radice "${CPACK_TEMPORARY_DIRECTORY}")
if(NOT EXISTS "${radice}/usr/bin/tarvelo")
  message(FATAL_ERROR "no usr/bin/tarvelo in the staging folder ${radice}")
endif()
set(sorgenti "${CPACK_TARVELO_PACKAGING_DIR}")

# gzip -9n: the best compression, without the file's name and time, so that
# the same page gives the same bytes (lintian checks both).
function(comprimi file)
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE stato ERROR_VARIABLE errori)
  if(NOT stato EQUAL 0)
    message(FATAL_ERROR "gzip ${file}: ${errori}")
  endif()
endfunction()

file(GLOB_RECURSE pagine "${radice}/usr/share/man/*.1")
foreach(pagina ${pagine})
  comprimi("${pagina}")
endforeach()

# Made with the permissions Debian wants whatever the umask of whoever
# builds the package: folders (and the parent that comes with them) 0755,
# files 0644.
function(cartella_pubblica cartella)
  get_filename_component(genitore "${cartella}" DIRECTORY)
  file(MAKE_DIRECTORY "${cartella}")
  file(CHMOD "${genitore}" "${cartella}" PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
function(copia_pubblico da a)
  file(COPY_FILE "${da}" "${a}")
  file(CHMOD "${a}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

set(doc "${radice}/usr/share/doc/tarvelo")
cartella_pubblica("${doc}")
foreach(nome copyright changelog)
  copia_pubblico("${sorgenti}/${nome}" "${doc}/${nome}")
endforeach()
comprimi("${doc}/changelog")

set(overrides "${radice}/usr/share/lintian/overrides")
cartella_pubblica("${overrides}")
copia_pubblico("${sorgenti}/lintian-overrides" "${overrides}/tarvelo")

# As Debian's own packages are stripped (cpack has already stripped the
# debugging symbols): the compiler's .comment and the .note section go too,
# and from the module what no one links against.
function(spoglia)
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${ARGN}
    RESULT_VARIABLE stato ERROR_VARIABLE errori)
  if(NOT stato EQUAL 0)
    message(FATAL_ERROR "strip ${ARGN}: ${errori}")
  endif()
endfunction()
file(GLOB programmi "${radice}/usr/bin/*")
foreach(programma ${programmi})
  spoglia("${programma}")
endforeach()
file(GLOB_RECURSE moduli "${radice}/usr/lib/*.so")
foreach(modulo ${moduli})
  spoglia(--strip-unneeded "${modulo}")
  file(CHMOD "${modulo}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
