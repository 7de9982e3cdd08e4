# The browser version: WebAssembly and WebGL 2 by Debian's Emscripten, with no threads, so that any plain static
# file server can serve it. Its data is what the release build has baked.

if(NOT EXISTS ${POCKETMOSS_BAKED_DATA}/platform.json)
  message(FATAL_ERROR "The browser version packs the data that the release build bakes, and there is none in "
                      "'${POCKETMOSS_BAKED_DATA}': cmake --preset release && cmake --build --preset release --target "
                      "baked_data")
endif()

# The game catches its parsers' exceptions, which Emscripten would otherwise turn into an abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Emscripten's standard library is older than the game's C++.
add_compile_options(-include ${PROJECT_SOURCE_DIR}/src/platform/browser/library_gaps.hpp)

# What needs a desktop: the window host and its copies out of GLX, real files for a message box, the desktop
# program itself, curl, and Dear ImGui, whose developer menu the browser has no use for (its place is taken by
# shell/dev/browser/).
set(moss_sources_left_out
    "/platform/(headless|network)/"
    "/platform/window/(window_host|window_device|message_box|sub_buffer_copy)\\.cpp$"
    "/app/program\\.cpp$"
    "/shell/dev/widget_kit\\.cpp$")
