# Installs the build into a fresh prefix and checks the desktop layout.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry "${PREFIX}/share/applications/tarvolix.desktop")
foreach(path bin/tarvolix share/applications/tarvolix.desktop share/icons/hicolor/scalable/apps/tarvolix.svg
    share/mime/packages/tarvolix.xml share/metainfo/org.tarvolix.Tarvolix1.metainfo.xml)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(READ "${PREFIX}/bin/tarvolix" magic LIMIT 4 HEX)
execute_process(COMMAND test -x "${PREFIX}/bin/tarvolix" RESULT_VARIABLE notExecutable)
if(NOT magic STREQUAL "7f454c46" OR NOT notExecutable EQUAL 0)
  message(FATAL_ERROR "bin/tarvolix is no executable program")
endif()

# A desktop finds the program and the icon by these names, and hands the program the file it opens.
file(STRINGS "${entry}" exec REGEX "^Exec=")
file(STRINGS "${entry}" icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=tarvolix %f" OR NOT icon STREQUAL "Icon=tarvolix")
  message(FATAL_ERROR "the entry names '${exec}' and '${icon}', not the installed tarvolix and its icon")
endif()
file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/tarvolix.svg" svg)
if(NOT svg MATCHES "<svg[^>]*viewBox=")
  message(FATAL_ERROR "the icon is no scalable SVG")
endif()
