# SPDX-License-Identifier: MIT
# cmake --install: the game, its pictures, its desktop entry, icons, metainfo,
# man page and documents; and `--target package`, a Debian package of them.
set(PIGTAIL_APP_ID io.github.pigtailguild.PigTailGuild)
install(TARGETS pigtail RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES LICENSE ${CMAKE_SOURCE_DIR}/assets/CREDITS.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Debian wants the manual page and the changelog compressed, without a time stamp.
foreach(doc packaging/pigtail.6 packaging/changelog)
  get_filename_component(name ${doc} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}.gz
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/${doc} > ${CMAKE_BINARY_DIR}/${name}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/${doc} VERBATIM)
  list(APPEND PIGTAIL_COMPRESSED_DOCS ${CMAKE_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(pigtail_docs ALL DEPENDS ${PIGTAIL_COMPRESSED_DOCS})
install(FILES ${CMAKE_BINARY_DIR}/pigtail.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

if(PIGTAIL_DESKTOP)
  set(PIGTAIL_PICTURES ${CMAKE_SOURCE_DIR}/assets/generated)
  if(NOT EXISTS ${PIGTAIL_PICTURES}/.stamp OR NOT EXISTS ${PIGTAIL_PICTURES}/icon/pigtail.svg)
    message(FATAL_ERROR "The game's pictures are not made yet: run scripts/build-assets "
      "(it needs node and rsvg-convert; npm only when build-assets/node_modules lacks the two icon sets), "
      "or configure with -DPIGTAIL_DESKTOP=OFF for the headless game alone.")
  endif()
  install(DIRECTORY ${PIGTAIL_PICTURES}/ DESTINATION ${PIGTAIL_DATADIR}/generated
    FILES_MATCHING PATTERN "*.png" PATTERN "icon" EXCLUDE)
  install(FILES packaging/${PIGTAIL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES packaging/${PIGTAIL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 48 64 128 256)
    install(FILES ${PIGTAIL_PICTURES}/icon/pigtail-${size}.png RENAME ${PIGTAIL_APP_ID}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${PIGTAIL_PICTURES}/icon/pigtail.svg RENAME ${PIGTAIL_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

include(${CMAKE_SOURCE_DIR}/cmake/debian_package.cmake)
