# Checks the desktop layout of an installed tree: the build installed into a fresh PREFIX with
# cmake --install or, with PACKAGE_DIR and ROOT given, the Debian package that cpack makes of the
# same install rules, unpacked with dpkg -x into ROOT (its prefix is ROOT/usr). The package is also
# checked for its fields, for holding nothing outside /usr, and, where lintian is installed, for
# lintian's errors and warnings. Where dpkg's tools are missing it says "skipped" and stops.

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

if(PACKAGE_DIR)
  foreach(tool dpkg-deb dpkg-shlibdeps)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      message("${tool} is missing (Debian: dpkg-dev): skipped")
      return()
    endif()
  endforeach()
  file(REMOVE_RECURSE "${PACKAGE_DIR}" "${ROOT}")
  execute_process(COMMAND cpack -G DEB -B "${PACKAGE_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  file(GLOB package "${PACKAGE_DIR}/tarvolix_*.deb")
  if(NOT result EQUAL 0 OR NOT package)
    fail("cpack -G DEB failed: ${result}\n${output}")
  endif()
  execute_process(COMMAND dpkg -x "${package}" "${ROOT}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    fail("dpkg -x ${package} failed: ${result}")
  endif()
  set(PREFIX "${ROOT}/usr")
  set(completions share/bash-completion/completions)

  # The fields: the libraries from dpkg-shlibdeps, what the program loads at run time, a maintainer.
  foreach(field Depends Maintainer Description Section)
    execute_process(COMMAND dpkg-deb -f "${package}" ${field} OUTPUT_VARIABLE ${field}
      OUTPUT_STRIP_TRAILING_WHITESPACE)
  endforeach()
  foreach(dependency libqt6widgets6 libqt6printsupport6 libfontconfig1 libc6 qt6-qpa-plugins
                     fonts-dejavu-core)
    if(NOT Depends MATCHES "(^|, )${dependency}( |,|$)")
      fail("the package does not depend on ${dependency}: ${Depends}")
    endif()
  endforeach()
  # The screens draw from the program's own glyph table; only the printed page takes a font file.
  if(Depends MATCHES "fonts-dejavu-extra")
    fail("the package depends on the condensed faces, which the screens no longer read: ${Depends}")
  endif()
  if(NOT Maintainer MATCHES "^[^<]+ <[^@>]+@[^>]+>$")
    fail("the package's maintainer is '${Maintainer}'")
  endif()
  file(GLOB outside LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")
  if(NOT outside STREQUAL "usr")
    fail("the package holds more than /usr: ${outside}")
  endif()
  foreach(path share/doc/tarvolix/copyright share/doc/tarvolix/changelog.gz)
    if(NOT EXISTS "${PREFIX}/${path}")
      fail("not in the package: /usr/${path}")
    endif()
  endforeach()

  find_program(lintian lintian)
  if(lintian)
    execute_process(COMMAND "${lintian}" "${package}" OUTPUT_VARIABLE report ERROR_VARIABLE ignored)
    string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" complaints "${report}")
    if(complaints)
      fail("lintian: ${complaints}")
    endif()
  else()
    message("lintian is missing (Debian: lintian): the package was not linted")
  endif()
else()
  file(REMOVE_RECURSE "${PREFIX}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    fail("cmake --install failed: ${result}")
  endif()
  # Below any prefix bash-completion looks in DATADIR/bash-completion/completions.
  set(completions share/bash-completion/completions)
endif()

set(entry "${PREFIX}/share/applications/tarvolix.desktop")
foreach(path bin/tarvolix share/applications/tarvolix.desktop share/icons/hicolor/scalable/apps/tarvolix.svg
    share/mime/packages/tarvolix.xml share/metainfo/org.tarvolix.Tarvolix1.metainfo.xml
    share/man/man1/tarvolix.1.gz ${completions}/tarvolix share/doc/tarvolix/GUIDE.md
    share/doc/tarvolix/guide/main-menu.png)
  if(NOT EXISTS "${PREFIX}/${path}")
    fail("not installed: ${path}")
  endif()
endforeach()
file(READ "${PREFIX}/bin/tarvolix" magic LIMIT 4 HEX)
execute_process(COMMAND test -x "${PREFIX}/bin/tarvolix" RESULT_VARIABLE notExecutable)
if(NOT magic STREQUAL "7f454c46" OR NOT notExecutable EQUAL 0)
  fail("bin/tarvolix is no executable program")
endif()
file(READ "${PREFIX}/share/man/man1/tarvolix.1.gz" magic LIMIT 2 HEX)
if(NOT magic STREQUAL "1f8b")
  fail("the manual page is not compressed with gzip")
endif()

# The window module, a shared object in the program's folder under the library folder; the
# installed program finds it from its own folder: `print` draws its page there.
if(NOT EXISTS "${PREFIX}/${MODULE}")
  message(FATAL_ERROR "not installed: ${MODULE}")
endif()
file(READ "${PREFIX}/${MODULE}" header LIMIT 18 HEX)
if(NOT header MATCHES "^7f454c46" OR NOT header MATCHES "0300$")
  message(FATAL_ERROR "${MODULE} is no shared object")
endif()
set(page "${PREFIX}/page.pdf")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${PREFIX}/bin/tarvolix" print
                        "${SECURITY_FILE}" --pdf "${page}" --today 1994-01-01
  RESULT_VARIABLE printed ERROR_VARIABLE printErrors)
file(READ "${page}" pdf LIMIT 5 HEX)
if(NOT printed EQUAL 0 OR NOT pdf STREQUAL "255044462d") # %PDF-
  message(FATAL_ERROR "the installed program does not print with its installed module (${printed}): ${printErrors}")
endif()

# A desktop finds the program and the icon by these names, and hands the program the file it opens.
file(STRINGS "${entry}" exec REGEX "^Exec=")
file(STRINGS "${entry}" icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=tarvolix %f" OR NOT icon STREQUAL "Icon=tarvolix")
  fail("the entry names '${exec}' and '${icon}', not the installed tarvolix and its icon")
endif()
file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/tarvolix.svg" svg)
if(NOT svg MATCHES "<svg[^>]*viewBox=")
  fail("the icon is no scalable SVG")
endif()
# Every picture the guide shows is installed beside it.
file(STRINGS "${PREFIX}/share/doc/tarvolix/GUIDE.md" pictures REGEX "!\\[[^]]*\\]\\(guide/[^)]+\\)")
foreach(line ${pictures})
  string(REGEX REPLACE ".*\\((guide/[^)]+)\\).*" "\\1" picture "${line}")
  if(NOT EXISTS "${PREFIX}/share/doc/tarvolix/${picture}")
    fail("the guide shows ${picture}, which is not installed")
  endif()
endforeach()

# The software centres read the installed tree as a whole: the entry, its desktop file and icon.
find_program(appstreamcli appstreamcli)
if(appstreamcli)
  execute_process(COMMAND "${appstreamcli}" validate-tree --no-net "${PREFIX}/.."
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    fail("appstreamcli validate-tree: ${output}")
  endif()
endif()
