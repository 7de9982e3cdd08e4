# Writes pocketmoss.json into the site's folder: what the page fetches to start the game and then behind it, each
# file with its size and the SHA-256 of its bytes, and the later parts of the package in the order of fetching.
#
#   cmake -DSITE=build/web/site "-DPARTS=house;rest" -P cmake/site_files.cmake

if(NOT IS_DIRECTORY "${SITE}")
  message(FATAL_ERROR "Give the site's folder as -DSITE=FOLDER.")
endif()
set(names pocketmoss.wasm pocketmoss.js pocketmoss.data pocketmoss.data.js)
set(parts "")
foreach(part IN LISTS PARTS)
  list(APPEND names pocketmoss.${part}.data pocketmoss.${part}.json)
  string(APPEND parts "${parts_separator}\"${part}\"")
  set(parts_separator ", ")
endforeach()
set(entries "")
foreach(name IN LISTS names)
  file(SIZE ${SITE}/${name} size)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND entries "${separator}\n    \"${name}\": {\"size\": ${size}, \"sha256\": \"${digest}\"}")
  set(separator ",")
endforeach()
file(WRITE ${SITE}/pocketmoss.json.new "{\n  \"files\": {${entries}\n  },\n  \"parts\": [${parts}]\n}\n")
file(RENAME ${SITE}/pocketmoss.json.new ${SITE}/pocketmoss.json)
