# SPDX-License-Identifier: MIT
# `cmake --build BUILD --target package`: a Debian package made by CPack.
# Debian's hardening flags come from the configure's CFLAGS/CXXFLAGS/LDFLAGS
# (scripts/package sets them from dpkg-buildflags).
set(PIGTAIL_MAINTAINER "The Pig's Tail Guild developers <pigtailguild@users.noreply.github.com>"
  CACHE STRING "The package's maintainer, with an e-mail address")

install(FILES ${CMAKE_BINARY_DIR}/changelog.gz packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pigtail)
set(CPACK_PACKAGE_VENDOR "The Pig's Tail Guild developers")
set(CPACK_PACKAGE_CONTACT "${PIGTAIL_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PIGTAIL_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guild-management game in English and Japanese")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description below the summary line (CPack indents it).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pig's Tail Guild is a single-player game: as the master of a small, weak
adventurers' guild you hire members at the bar, send them on quests, train
and equip them, trade in the town's shops and run a forest, a mine and a
guild shop. Ending the day resolves every quest as an automatic battle with
a battle log. Every text is in English and Japanese.")
include(CPack)
