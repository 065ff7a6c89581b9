# The web build (the `web` preset, Debian's emscripten): the engine and the game compiled to
# WebAssembly with the web backends (src/platform/web) in place of SDL, SQLite and the desktop's
# opener. Two programs: `pinpoint`, the script driver run under node on the machine's files, and
# `pinpoint_web`, the game of the page (src/app/web/site), whose file system holds the content's
# texts and the pictures' headers; the browser fetches the pictures themselves.

set(src "${CMAKE_SOURCE_DIR}/src")
set(PINPOINT_DATA_DIR "${CMAKE_SOURCE_DIR}/data")

# CMake's whole-archive generator expression is not defined for this platform.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# nlohmann's header from the machine, alone (the rest of /usr/include is glibc's).
set(web_include "${CMAKE_BINARY_DIR}/include")
file(MAKE_DIRECTORY "${web_include}")
file(CREATE_LINK /usr/include/nlohmann "${web_include}/nlohmann" SYMBOLIC)

# Errors are caught by the engine at every entry point: wasm's own exceptions, the smallest and
# fastest way to keep them.
add_compile_options(-fwasm-exceptions -Wall -Wextra -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
include_directories(SYSTEM "${web_include}")

# The layers this build takes (docs/ARCHITECTURE.md), whole folders each; the two programs' own
# files are theirs.
include("${src}/layers.cmake")
set(web_programs "${src}/app/web/driver_main.cpp" "${src}/app/web/web_shell.cpp")
# The script driver's layer is linked for what each program calls of it: the page takes its
# state report and tap checks, not the driver with its streams.
pinpoint_layers(web PROGRAMS ${web_programs} BY_NEED app/headless)
# The page and the node driver have no binary of their own to look beside: the data is where the build put it.
target_compile_definitions(pp_app_loop PUBLIC PINPOINT_DATA_DIR="${PINPOINT_DATA_DIR}" PINPOINT_TREE_DATA="${PINPOINT_DATA_DIR}" PINPOINT_BUILD_DIR="")

# The driver under node: the machine's own files (NODERAWFS), the shipped data where it lies.
add_executable(pinpoint "${src}/app/web/driver_main.cpp")
target_link_libraries(pinpoint PRIVATE pp_all)
target_link_options(pinpoint PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)

# The page's game. Its file system: the content's texts whole, each picture only as its header,
# inside the wasm itself: one download that compiles as it arrives, and no second file the
# runtime must wait for before the first frame. The file system itself runs in the wasm too
# (WASMFS): the hundreds of lookups, opens and reads of a start never cross into JavaScript.
set(web_fs "${CMAKE_BINARY_DIR}/fs")
add_custom_target(web_fs
  COMMAND python3 "${src}/app/web/stage_data.py" "${PINPOINT_DATA_DIR}" "${web_fs}/data"
  COMMENT "The page's file system: texts and picture headers")
add_executable(pinpoint_web "${src}/app/web/web_shell.cpp")
add_dependencies(pinpoint_web web_fs)
target_link_libraries(pinpoint_web PRIVATE pp_all)
target_link_options(pinpoint_web PRIVATE
  "--embed-file=${web_fs}/data@/data"
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=Pinpoint
  -sEXPORTED_FUNCTIONS=_malloc,_free,_pp_web_start,_pp_web_load,_pp_web_touch,_pp_web_key,_pp_web_mouse_pinch,_pp_web_redraw,_pp_web_resize,_pp_web_screen_text,_pp_web_reaches,_pp_web_splash_shown,_pp_web_step,_pp_web_state,_pp_web_dump,_pp_web_picture_point,_pp_web_storage_changed
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8
  -sINVOKE_RUN=0 -sFILESYSTEM=1 -sWASMFS=1)

if(PINPOINT_TESTS)
  enable_testing()
  # The wasm driver plays the demo as the native one does, field for field (native: build/dev).
  add_test(NAME web_driver_matches_native
    COMMAND python3 "${CMAKE_SOURCE_DIR}/tests/web/driver_matches_native.py" "$<TARGET_FILE:pinpoint>")
endif()

# The site: the page, the game, the pictures and sounds it fetches, the offline worker.
file(GLOB_RECURSE site_files CONFIGURE_DEPENDS "${src}/app/web/site/*")
file(GLOB_RECURSE app_icons CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/packaging/icons/*")  # the site copies the game's icon
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/site/sw.js"
  COMMAND python3 "${src}/app/web/make_site.py" "${CMAKE_BINARY_DIR}" "${PINPOINT_DATA_DIR}" "${CMAKE_BINARY_DIR}/site"
  DEPENDS pinpoint_web ${site_files} ${app_icons} "${src}/app/web/make_site.py" "${src}/platform/web/canvas_slots.h"
  COMMENT "The web site in ${CMAKE_BINARY_DIR}/site")
add_custom_target(pinpoint_site ALL DEPENDS "${CMAKE_BINARY_DIR}/site/sw.js")

# The game's file system is packed when it links: any change of the content links it again.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${PINPOINT_DATA_DIR}/*")
set_property(TARGET pinpoint_web APPEND PROPERTY LINK_DEPENDS ${content_files})

# The benchmark's reference page (bench/web_bench.js): a bare emscripten page drawing one frame.
add_executable(bare_web "${CMAKE_SOURCE_DIR}/bench/web/bare_web.cpp")
target_include_directories(bare_web PRIVATE "${src}")
target_link_options(bare_web PRIVATE -sENVIRONMENT=web)
add_custom_command(TARGET bare_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/bare"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/bench/web/bare_web.html" "${CMAKE_BINARY_DIR}/bare/index.html"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_BINARY_DIR}/bare_web.js" "${CMAKE_BINARY_DIR}/bare_web.wasm" "${CMAKE_BINARY_DIR}/bare/")
