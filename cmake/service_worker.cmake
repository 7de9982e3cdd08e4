# Writes the site's service worker, worker.js, into the site's folder: the list of every other file of the site
# with the SHA-256 of its bytes, a version made of that list, and then the worker's own script. Any change to
# any file of the site so makes a new worker, which the browser fetches at the next visit.
#
#   cmake -DSITE=build/web/site -P cmake/service_worker.cmake

if(NOT IS_DIRECTORY "${SITE}")
  message(FATAL_ERROR "Give the site's folder as -DSITE=FOLDER.")
endif()
set(worker worker.js)

file(GLOB_RECURSE names RELATIVE ${SITE} LIST_DIRECTORIES false ${SITE}/*)
list(REMOVE_ITEM names ${worker})
list(SORT names)
set(entries "")
foreach(name IN LISTS names)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND entries "  \"${name}\": \"${digest}\",\n")
endforeach()
string(SHA256 version "${entries}")
string(SUBSTRING ${version} 0 16 version)

file(READ ${CMAKE_CURRENT_LIST_DIR}/../src/platform/browser/site/${worker} script)
# Written aside and then moved, so that a server never hands out half a worker.
file(WRITE ${SITE}/${worker}.new "const files = {\n${entries}};\nconst version = '${version}';\n\n${script}")
file(RENAME ${SITE}/${worker}.new ${SITE}/${worker})
