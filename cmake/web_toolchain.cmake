# SPDX-License-Identifier: MIT
# Compiler settings and libraries of the browser version (emcmake cmake with
# -DPIGTAIL_WEB_PREFIX=the folder scripts/web-deps prints).
set(PIGTAIL_WEB_PREFIX "" CACHE PATH "The browser libraries built by scripts/web-deps")
if(NOT EXISTS "${PIGTAIL_WEB_PREFIX}/lib/libsqlite3.a")
  message(FATAL_ERROR "PIGTAIL_WEB_PREFIX must name the folder scripts/web-deps built")
endif()

# The game's refusals and the driver's failures are exceptions; the day end's
# coroutines need tail calls. WebAssembly's own exceptions, not the
# compiler's JavaScript ones: those send every call that may throw through a
# JavaScript trampoline, which made a day end a third slower. ICU is built
# the same way (scripts/web-deps): the two kinds do not link together.
add_compile_options(-fwasm-exceptions -mtail-call)
add_link_options(-fwasm-exceptions -mtail-call)
# The standard coroutine names over this compiler's experimental ones.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/app/web/compat)

# ICU with its data (line breaking, bidi, character properties) compiled in.
if(NOT EXISTS "${PIGTAIL_WEB_PREFIX}/lib/libicuuc.a" OR NOT EXISTS "${PIGTAIL_WEB_PREFIX}/lib/libicudata.a")
  message(FATAL_ERROR "ICU is missing from ${PIGTAIL_WEB_PREFIX}: run scripts/web-deps again")
endif()
add_library(PigtailWeb::ICU INTERFACE IMPORTED)
target_include_directories(PigtailWeb::ICU INTERFACE ${PIGTAIL_WEB_PREFIX}/include)
target_link_libraries(PigtailWeb::ICU INTERFACE ${PIGTAIL_WEB_PREFIX}/lib/libicuuc.a ${PIGTAIL_WEB_PREFIX}/lib/libicudata.a)

add_library(PkgConfig::SQLITE3 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SQLITE3 INTERFACE ${PIGTAIL_WEB_PREFIX}/include)
target_link_libraries(PkgConfig::SQLITE3 INTERFACE ${PIGTAIL_WEB_PREFIX}/lib/libsqlite3.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${PIGTAIL_WEB_PREFIX}/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Debian's emscripten runs its JavaScript optimiser on Node with Debian's own
# Node modules (acorn), which a Node from elsewhere does not look in.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
