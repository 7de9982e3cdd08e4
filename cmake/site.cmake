# The site: build/web/site/, a folder of static files with index.html at its top, which is all that a browser
# needs to play.

set(site ${PROJECT_BINARY_DIR}/site)
set(page_sources ${PROJECT_SOURCE_DIR}/src/platform/browser)

add_executable(pocketmoss app/browser/main.cpp)
target_link_libraries(pocketmoss PRIVATE moss_app)
set_target_properties(pocketmoss PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX .js
                      LINK_DEPENDS ${page_sources}/pre.js)
target_link_options(pocketmoss PRIVATE
  # Memory grows as rooms load; it starts at what the logo and the menus need.
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  # The renderer hands its batches over from memory, which WebGL wants in a buffer: Emscripten copies them there.
  -sFULL_ES3=1
  # The page fetches the code and the data itself, for its progress bar, and hands them over.
  -sFORCE_FILESYSTEM=1 -lidbfs.js --pre-js ${page_sources}/pre.js
  "-sEXPORTED_RUNTIME_METHODS=[FS,FS_createPath,FS_createDataFile,FS_createPreloadedFile,addRunDependency,removeRunDependency,allocateUTF8,UTF8ToString]")

# The packaged files, in the parts in which the page fetches them (cmake/package_parts.cmake).
find_program(POCKETMOSS_FILE_PACKAGER file_packager PATHS ${EMSCRIPTEN_ROOT_PATH}/tools /usr/share/emscripten/tools
             NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(GLOB_RECURSE baked_files CONFIGURE_DEPENDS ${POCKETMOSS_BAKED_DATA}/*)
set(parts_list ${PROJECT_SOURCE_DIR}/data/package_parts.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${parts_list})
file(STRINGS ${parts_list} part_lines REGEX "^part ")
set(package_files ${site}/pocketmoss.data ${site}/pocketmoss.data.js)
set(later_parts)
list(POP_FRONT part_lines)
foreach(line IN LISTS part_lines)
  string(REGEX REPLACE "^part +([^ #]+).*" "\\1" name "${line}")
  list(APPEND later_parts ${name})
endforeach()
list(APPEND later_parts rest)
foreach(name IN LISTS later_parts)
  list(APPEND package_files ${site}/pocketmoss.${name}.data ${site}/pocketmoss.${name}.json)
endforeach()
add_custom_command(
  OUTPUT ${package_files}
  COMMAND ${CMAKE_COMMAND} -DDATA=${POCKETMOSS_BAKED_DATA} -DSITE=${site} -DWORK=${PROJECT_BINARY_DIR}/package_parts
          -DPACKAGER=${POCKETMOSS_FILE_PACKAGER} -P ${PROJECT_SOURCE_DIR}/cmake/package_parts.cmake
  DEPENDS ${baked_files} ${PROJECT_SOURCE_DIR}/cmake/package_parts.cmake
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Packing the baked data in its parts" VERBATIM)

# The page itself, and the game's icon for its tab.
set(page_files)
foreach(name index.html page.js page.css)
  add_custom_command(OUTPUT ${site}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${page_sources}/site/${name} ${site}/${name}
                     DEPENDS ${page_sources}/site/${name} VERBATIM)
  list(APPEND page_files ${site}/${name})
endforeach()
add_custom_command(OUTPUT ${site}/icon.png
                   COMMAND ${CMAKE_COMMAND} -E copy ${POCKETMOSS_BAKED_DATA}/icon.png ${site}/icon.png
                   DEPENDS ${POCKETMOSS_BAKED_DATA}/icon.png VERBATIM)

add_custom_target(site ALL DEPENDS ${package_files} ${page_files} ${site}/icon.png)
add_dependencies(pocketmoss site)

# What the page fetches to start, with each file's size and SHA-256, so that it can tell a file that arrived
# damaged or cut short (cmake/site_files.cmake).
add_custom_command(
  OUTPUT ${site}/pocketmoss.json
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} "-DPARTS=${later_parts}" -P ${PROJECT_SOURCE_DIR}/cmake/site_files.cmake
  DEPENDS pocketmoss ${package_files} ${PROJECT_SOURCE_DIR}/cmake/site_files.cmake
  COMMENT "Listing the files that the page fetches" VERBATIM)
add_custom_target(site_files ALL DEPENDS ${site}/pocketmoss.json)

include(${PROJECT_SOURCE_DIR}/cmake/app_site.cmake)
