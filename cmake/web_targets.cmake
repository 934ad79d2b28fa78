# SPDX-License-Identifier: MIT
# The browser version's programs.

# The whole headless game under Node, on the real file system: the driver
# scripts play in the browser's engine exactly as on the desktop.
add_executable(pigtail_node app/main.cpp)
target_link_libraries(pigtail_node PRIVATE pigtail_game)
target_link_options(pigtail_node PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  -sENVIRONMENT=node)
set_target_properties(pigtail_node PROPERTIES OUTPUT_NAME pigtail SUFFIX .js)
# Node's own fetch trips this compiler's loader.
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/pigtail-node CONTENT
  "#!/bin/sh\nexec node --no-experimental-fetch \"${CMAKE_BINARY_DIR}/pigtail.js\" \"$@\"\n"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

enable_testing()
# Every driver script plays under Node; with the desktop game given, its
# output must be the desktop's, line for line.
set(PIGTAIL_DESKTOP_BINARY "" CACHE FILEPATH "The desktop game, to compare the driver's output with")
file(GLOB DRIVER_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*.txt)
foreach(script ${DRIVER_SCRIPTS})
  get_filename_component(script_name ${script} NAME_WE)
  add_test(NAME web.script.${script_name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/web/same_as_desktop.sh ${CMAKE_BINARY_DIR}/pigtail-node
            "${PIGTAIL_DESKTOP_BINARY}" ${script})
endforeach()

# The game's line breaking under Node, against the desktop's
# (tests/sdl/WrapLinesTool.cpp): the same texts wrap into the same lines.
add_executable(pigtail_lines tests/sdl/WrapLinesTool.cpp app/sdl/LineBreaks.cpp)
target_include_directories(pigtail_lines PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(pigtail_lines PRIVATE PigtailWeb::ICU)
target_link_options(pigtail_lines PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
set_target_properties(pigtail_lines PROPERTIES OUTPUT_NAME pigtail-lines SUFFIX .js)
if(PIGTAIL_DESKTOP_BINARY)
  get_filename_component(desktop_dir ${PIGTAIL_DESKTOP_BINARY} DIRECTORY)
  add_test(NAME web.lines.same_as_desktop
    COMMAND ${CMAKE_COMMAND} -DWEB=${CMAKE_BINARY_DIR}/pigtail-lines.js -DDESKTOP=${desktop_dir}/pigtail-lines
            -DTEXTS=${CMAKE_SOURCE_DIR}/tests/sdl/wrap_texts.txt -P ${CMAKE_SOURCE_DIR}/cmake/web_same_lines.cmake)
endif()

# The page: the desktop's SDL front end in a canvas, with the pictures and
# the fonts packed beside it. Its folder (page/) is what a static host serves.
set(PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(PAGE_FONTS ${CMAKE_BINARY_DIR}/page-fonts)
set(CJK_FONTS /usr/share/fonts/opentype/noto)
file(GLOB_RECURSE PAGE_TEXT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/shell/*.cpp ${CMAKE_SOURCE_DIR}/kit/*.cpp ${CMAKE_SOURCE_DIR}/quests/*.cpp
  ${CMAKE_SOURCE_DIR}/members/*.cpp ${CMAKE_SOURCE_DIR}/shops/*.cpp ${CMAKE_SOURCE_DIR}/production/*.cpp
  ${CMAKE_SOURCE_DIR}/state/*.cpp ${CMAKE_SOURCE_DIR}/app/*.cpp)
add_custom_command(OUTPUT ${PAGE_FONTS}/chars.txt ${PAGE_FONTS}/regular.otf ${PAGE_FONTS}/bold.otf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PAGE_FONTS}
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-font-chars ${CMAKE_SOURCE_DIR} ${PAGE_FONTS}/chars.txt
  COMMAND /usr/bin/python3 -m fontTools.subset ${CJK_FONTS}/NotoSansCJK-Regular.ttc --font-number=0
          --text-file=${PAGE_FONTS}/chars.txt --output-file=${PAGE_FONTS}/regular.otf --layout-features=* --no-hinting
  COMMAND /usr/bin/python3 -m fontTools.subset ${CJK_FONTS}/NotoSansCJK-Bold.ttc --font-number=0
          --text-file=${PAGE_FONTS}/chars.txt --output-file=${PAGE_FONTS}/bold.otf --layout-features=* --no-hinting
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web-font-chars ${PAGE_TEXT_SOURCES}
  COMMENT "Cutting the Japanese font down to the game's characters")
# The faces a typed name may need beyond the Japanese one, as on the desktop:
# right-to-left Arabic and Hebrew, Thai, Devanagari (small, without hinting).
set(NOTO_FONTS /usr/share/fonts/truetype/noto)
set(PAGE_FALLBACKS Arabic Hebrew Thai Devanagari)
set(PAGE_FALLBACK_FILES "")
foreach(script ${PAGE_FALLBACKS})
  string(TOLOWER ${script} file)
  add_custom_command(OUTPUT ${PAGE_FONTS}/${file}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PAGE_FONTS}
    COMMAND /usr/bin/python3 -m fontTools.subset ${NOTO_FONTS}/NotoSans${script}-Regular.ttf "--unicodes=*"
            "--layout-features=*" --no-hinting --output-file=${PAGE_FONTS}/${file}.ttf
    DEPENDS ${NOTO_FONTS}/NotoSans${script}-Regular.ttf
    COMMENT "Preparing the ${script} face")
  list(APPEND PAGE_FALLBACK_FILES ${PAGE_FONTS}/${file}.ttf)
endforeach()
add_custom_target(page_fonts DEPENDS ${PAGE_FONTS}/regular.otf ${PAGE_FONTS}/bold.otf ${PAGE_FALLBACK_FILES})

file(GLOB_RECURSE PAGE_SDL_SOURCES CONFIGURE_DEPENDS app/sdl/*.cpp)
list(FILTER PAGE_SDL_SOURCES EXCLUDE REGEX ".*/SystemFonts\\.cpp$")
add_executable(pigtail_page app/web/PageMain.cpp app/web/PageFonts.cpp app/web/PageSaves.cpp
  app/web/PageTextEntry.cpp ${PAGE_SDL_SOURCES})
add_dependencies(pigtail_page page_fonts)
target_compile_definitions(pigtail_page PRIVATE PIGTAIL_WITH_SDL=1)
target_include_directories(pigtail_page PRIVATE
  ${PIGTAIL_WEB_PREFIX}/include/SDL2 ${PIGTAIL_WEB_PREFIX}/include/harfbuzz ${PIGTAIL_WEB_PREFIX}/include/freetype2)
set(WEB_LIB ${PIGTAIL_WEB_PREFIX}/lib)
target_link_libraries(pigtail_page PRIVATE pigtail_game PigtailWeb::ICU ${WEB_LIB}/libSDL2_ttf.a ${WEB_LIB}/libSDL2_image.a
  ${WEB_LIB}/libSDL2_mixer.a ${WEB_LIB}/libharfbuzz.a ${WEB_LIB}/libfreetype.a ${WEB_LIB}/libSDL2.a)
target_link_options(pigtail_page PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -sMAX_WEBGL_VERSION=2 -lidbfs.js -sFORCE_FILESYSTEM=1
  # SDL starts the sound on the first touch or key through this helper.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/app/web/page/sdl-js-helpers.json
  "-sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString,FS,addRunDependency,removeRunDependency]"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/generated@/assets/generated"
  "SHELL:--preload-file ${PAGE_FONTS}/regular.otf@/fonts/regular.otf"
  "SHELL:--preload-file ${PAGE_FONTS}/bold.otf@/fonts/bold.otf")
foreach(file ${PAGE_FALLBACK_FILES})
  get_filename_component(name ${file} NAME)
  target_link_options(pigtail_page PRIVATE "SHELL:--preload-file ${file}@/fonts/${name}")
endforeach()
set_target_properties(pigtail_page PROPERTIES OUTPUT_NAME index SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${PAGE_DIR})
# The page's own files beside it; the service worker's cache is named after the build.
add_custom_command(TARGET pigtail_page POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/app/web/page/index.html ${CMAKE_SOURCE_DIR}/app/web/page/page.js
          ${CMAKE_SOURCE_DIR}/app/web/page/save-files.js ${CMAKE_SOURCE_DIR}/app/web/page/text-entry.js
          ${CMAKE_SOURCE_DIR}/app/web/page/manifest.webmanifest ${PAGE_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/generated/Guild/figure05.png ${PAGE_DIR}/icon.png
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/app/web/page/sw.js.in -DOUT=${PAGE_DIR}/sw.js
          -DSTAMP=${PAGE_DIR}/index.wasm -P ${CMAKE_SOURCE_DIR}/cmake/web_stamp.cmake)
