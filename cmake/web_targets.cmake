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
