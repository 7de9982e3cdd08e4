# The site as an app on a phone: the manifest and the icons that a home screen shows, the script that has the
# page behave as an app, and last the service worker, which keeps every file of the site for play with no
# network.

set(app_files)
foreach(name app.js pocketmoss.webmanifest)
  add_custom_command(OUTPUT ${site}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${page_sources}/site/${name} ${site}/${name}
                     DEPENDS ${page_sources}/site/${name} VERBATIM)
  list(APPEND app_files ${site}/${name})
endforeach()
# Baked from the desktop icon's sheet, at the sizes and in the shapes that phones ask for.
foreach(name icon-192.png icon-512.png maskable-512.png apple-touch-icon.png)
  set(icon ${POCKETMOSS_BAKED_DATA}/site/icons/${name})
  add_custom_command(OUTPUT ${site}/icons/${name} COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${site}/icons/${name}
                     DEPENDS ${icon} VERBATIM)
  list(APPEND app_files ${site}/icons/${name})
endforeach()

add_custom_command(
  OUTPUT ${site}/worker.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -P ${PROJECT_SOURCE_DIR}/cmake/service_worker.cmake
  DEPENDS pocketmoss ${package_files} ${site}/pocketmoss.json ${page_files} ${site}/icon.png ${app_files}
          ${page_sources}/site/worker.js ${PROJECT_SOURCE_DIR}/cmake/service_worker.cmake
  COMMENT "Listing the site's files for its service worker" VERBATIM)
add_custom_target(app_site ALL DEPENDS ${site}/worker.js)
