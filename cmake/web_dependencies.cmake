# The browser version's libraries: static ones that scripts/web-deps builds from Debian's sources into its prefix, and
# what Emscripten brings of its own. The targets bear the desktop's names, so that every layer links as it does there.
# There is no network library, developer menu, SVG, test or benchmark library on the web.

find_path(POCKETMOSS_WEB_PREFIX include/SDL2/SDL.h
          PATHS ${CMAKE_PREFIX_PATH} ${PROJECT_SOURCE_DIR}/build/web-deps/prefix
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          DOC "The folder into which scripts/web-deps installs the browser version's libraries")
if(NOT POCKETMOSS_WEB_PREFIX)
  message(FATAL_ERROR "The browser version's libraries are missing: scripts/web-deps builds them")
endif()

# emcc runs its optimisers on Node.js, with modules that only Debian's own Node.js finds by itself (scripts/web-env).
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Makes the imported target NAME of the prefix's static libraries ARCHIVES (lib/libARCHIVE.a), with the prefix's
# include/ and its subfolders INCLUDES, the targets USES that they need, and the link options LINK.
function(moss_web_library name)
  cmake_parse_arguments(ARG "" "" "ARCHIVES;INCLUDES;USES;LINK" ${ARGN})
  set(includes ${POCKETMOSS_WEB_PREFIX}/include)
  foreach(folder IN LISTS ARG_INCLUDES)
    list(APPEND includes ${POCKETMOSS_WEB_PREFIX}/include/${folder})
  endforeach()
  set(libraries)
  foreach(archive IN LISTS ARG_ARCHIVES)
    set(file ${POCKETMOSS_WEB_PREFIX}/lib/lib${archive}.a)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${file} is missing: scripts/web-deps builds it")
    endif()
    list(APPEND libraries ${file})
  endforeach()
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                        INTERFACE_LINK_LIBRARIES "${libraries};${ARG_USES}" INTERFACE_LINK_OPTIONS "${ARG_LINK}")
endfunction()

moss_web_library(PkgConfig::sdl ARCHIVES SDL2 INCLUDES SDL2)
moss_web_library(PkgConfig::sdl_ttf ARCHIVES SDL2_ttf harfbuzz freetype z USES PkgConfig::sdl)
moss_web_library(PNG::PNG ARCHIVES png16 z)
moss_web_library(PkgConfig::vorbisfile ARCHIVES vorbisfile vorbis ogg)
moss_web_library(PkgConfig::webp ARCHIVES webp)
moss_web_library(box2d::box2d ARCHIVES box2d)
moss_web_library(fmt::fmt ARCHIVES fmt)
moss_web_library(glm::glm)
moss_web_library(nlohmann_json::nlohmann_json)
moss_web_library(CLI11::CLI11)

# Emscripten's own OpenAL, which plays through Web Audio, and its OpenGL ES 3, which is WebGL 2 and nothing older.
moss_web_library(PkgConfig::openal LINK -lopenal)
moss_web_library(PkgConfig::gles LINK -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# The page works from any plain file server, which cannot give it the headers that shared memory needs: no threads.
add_library(Threads::Threads INTERFACE IMPORTED)
