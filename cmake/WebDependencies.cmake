# The browser build's libraries (emcmake cmake ... -DRAILSHOT_WEB_DEPS=<folder>): the folder that
# scripts/web-deps.sh fills from Debian's sources. The targets carry the desktop build's names,
# so every folder links the same way in both builds.
if(NOT RAILSHOT_WEB_DEPS OR NOT EXISTS ${RAILSHOT_WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "The browser build needs its libraries: run scripts/web (or pass -DRAILSHOT_WEB_DEPS=<folder of scripts/web-deps.sh>)")
endif()
set(web_headers ${RAILSHOT_WEB_DEPS}/include/header-only)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_headers})
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_headers})
# Debian's spdlog is built against an external fmt; header-only fmt keeps it off the library.
add_library(spdlog::spdlog INTERFACE IMPORTED)
set_target_properties(spdlog::spdlog PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${web_headers}
  INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
set(STB_INCLUDE_DIR ${web_headers}/stb)

add_library(SDL2::SDL2 STATIC IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES
  IMPORTED_LOCATION ${RAILSHOT_WEB_DEPS}/lib/libSDL2.a
  INTERFACE_INCLUDE_DIRECTORIES ${RAILSHOT_WEB_DEPS}/include)
add_library(PkgConfig::BULLET STATIC IMPORTED)
set_target_properties(PkgConfig::BULLET PROPERTIES
  IMPORTED_LOCATION ${RAILSHOT_WEB_DEPS}/lib/libbullet.a
  INTERFACE_INCLUDE_DIRECTORIES ${RAILSHOT_WEB_DEPS}/include/bullet)
add_library(PkgConfig::IMGUI STATIC IMPORTED)
set_target_properties(PkgConfig::IMGUI PROPERTIES
  IMPORTED_LOCATION ${RAILSHOT_WEB_DEPS}/lib/libimgui.a
  INTERFACE_INCLUDE_DIRECTORIES ${RAILSHOT_WEB_DEPS}/include/imgui
  INTERFACE_COMPILE_DEFINITIONS IMGUI_IMPL_OPENGL_ES3)
# GL comes from the browser (WebGL 2 as OpenGL ES 3.0): no loader.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)

if(RAILSHOT_TESTS)
  # GoogleTest from Debian's sources, built with the game's compiler.
  if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    railshot_need("GoogleTest's sources" "libgtest-dev libgmock-dev")
  endif()
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)  # makes GTest::gtest and GTest::gmock
  include(GoogleTest)
endif()
