if(CMAKE_BUILD_TYPE STREQUAL Debug AND CMAKE_CXX_FLAGS_DEBUG MATCHES "-fsanitize=address")
  add_library(moss_sanitizer_support OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_support.cpp)
  link_libraries($<TARGET_OBJECTS:moss_sanitizer_support>)
endif()
