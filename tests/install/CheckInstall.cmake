# Installs the build into a fresh prefix and checks the desktop layout and the window module.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry "${PREFIX}/share/applications/tarvolix.desktop")
foreach(path bin/tarvolix share/applications/tarvolix.desktop share/icons/hicolor/scalable/apps/tarvolix.svg)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(READ "${PREFIX}/bin/tarvolix" magic LIMIT 4 HEX)
execute_process(COMMAND test -x "${PREFIX}/bin/tarvolix" RESULT_VARIABLE notExecutable)
if(NOT magic STREQUAL "7f454c46" OR NOT notExecutable EQUAL 0)
  message(FATAL_ERROR "bin/tarvolix is no executable program")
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

# A desktop finds the program and the icon by these names.
file(STRINGS "${entry}" exec REGEX "^Exec=")
file(STRINGS "${entry}" icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=tarvolix" OR NOT icon STREQUAL "Icon=tarvolix")
  message(FATAL_ERROR "the entry names '${exec}' and '${icon}', not the installed tarvolix and its icon")
endif()
file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/tarvolix.svg" svg)
if(NOT svg MATCHES "<svg[^>]*viewBox=")
  message(FATAL_ERROR "the icon is no scalable SVG")
endif()
