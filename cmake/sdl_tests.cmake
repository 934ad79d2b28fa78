# SPDX-License-Identifier: MIT
# The desktop front end's own checks, which need SDL: a smoke-test program
# (offscreen video, dummy audio) and the SDL parts of the frame benchmark.
# Include this from the top-level CMakeLists.txt; its work is deferred to the
# end of that file, so it may be included before or after the targets.
function(pigtail_sdl_targets)
  if(NOT PIGTAIL_DESKTOP OR TARGET pigtail_sdl_tests)
    return()
  endif()
  file(GLOB_RECURSE sdl_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/sdl/*.cpp)
  set(asset_dir "${CMAKE_SOURCE_DIR}/assets")

  add_executable(pigtail_sdl_tests
    ${CMAKE_SOURCE_DIR}/tests/sdl/FrontEndSmokeTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/sdl/FrameSkipTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/sdl/ScrollRowsTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/sdl/DayEndLogRowsTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/sdl/TextRenderingTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/sdl/SampleScreen.cpp
    ${CMAKE_SOURCE_DIR}/tests/sdl/TestEnvironment.cpp
    ${sdl_sources})
  target_compile_definitions(pigtail_sdl_tests PRIVATE PIGTAIL_SDL_SMOKE=1 PIGTAIL_ASSET_DIR="${asset_dir}")
  target_link_libraries(pigtail_sdl_tests PRIVATE pigtail_game PkgConfig::SDL2 GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  # The offscreen drivers and the sanitizer's leak setting come from
  # tests/sdl/TestEnvironment.cpp (a test property cannot carry two variables here).
  gtest_discover_tests(pigtail_sdl_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

  # The game's line breaking printed as text: the browser version's copy
  # must print the same lines (cmake/web_targets.cmake compares them).
  add_executable(pigtail_lines ${CMAKE_SOURCE_DIR}/tests/sdl/WrapLinesTool.cpp ${CMAKE_SOURCE_DIR}/app/sdl/LineBreaks.cpp)
  target_include_directories(pigtail_lines PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(pigtail_lines PRIVATE PkgConfig::SDL2)
  set_target_properties(pigtail_lines PROPERTIES OUTPUT_NAME pigtail-lines)

  if(TARGET pigtail_bench)
    target_sources(pigtail_bench PRIVATE ${sdl_sources} ${CMAKE_SOURCE_DIR}/tests/sdl/SampleScreen.cpp)
    target_compile_definitions(pigtail_bench PRIVATE PIGTAIL_WITH_SDL=1 PIGTAIL_ASSET_DIR="${asset_dir}")
    target_link_libraries(pigtail_bench PRIVATE PkgConfig::SDL2)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL pigtail_sdl_targets)
