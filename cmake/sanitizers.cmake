if(CMAKE_BUILD_TYPE STREQUAL Debug AND CMAKE_CXX_FLAGS_DEBUG MATCHES "-fsanitize=address")
  add_library(moss_keep_drivers_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/keep_drivers_loaded.cpp)
  link_libraries($<TARGET_OBJECTS:moss_keep_drivers_loaded>)
endif()
