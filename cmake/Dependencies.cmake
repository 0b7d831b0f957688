# Every library comes from a Debian package (scripts/install-deps.sh). A missing one stops the
# configure step with the package to install.
find_package(PkgConfig QUIET)

function(railshot_need what package)
  message(FATAL_ERROR "Railshot needs ${what}: run scripts/install-deps.sh (or apt-get install ${package})")
endfunction()

# find_package(NAME ARGS...), or the configure step stops naming the Debian package. Macros, so
# that what the finds set stays in the caller's scope.
macro(railshot_find name what package)
  find_package(${name} ${ARGN} QUIET)
  if(NOT ${name}_FOUND)
    railshot_need("${what}" "${package}")
  endif()
endmacro()

# The pkg-config module as the target PkgConfig::PREFIX, or the configure step stops likewise.
macro(railshot_find_module prefix module what package)
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
  if(NOT ${prefix}_FOUND)
    railshot_need("${what}" "${package}")
  endif()
endmacro()

# The fonts the game shows, read where the system keeps them (the browser build packs them at
# the same paths).
set(RAILSHOT_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(RAILSHOT_FONT_BOLD /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(NOT EXISTS ${RAILSHOT_FONT})
  railshot_need("the DejaVu font" fonts-dejavu-core)
endif()

if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()

railshot_find(nlohmann_json "nlohmann JSON" nlohmann-json3-dev 3)
railshot_find(glm "GLM" libglm-dev)
railshot_find(spdlog "spdlog" libspdlog-dev)
railshot_find(SDL2 "SDL2" libsdl2-dev)

if(NOT PkgConfig_FOUND)
  railshot_need("pkg-config" pkg-config)
endif()
railshot_find_module(EPOXY epoxy "libepoxy" libepoxy-dev)
railshot_find_module(BULLET bullet "Bullet physics" libbullet-dev)
railshot_find_module(IMGUI imgui "Dear ImGui" libimgui-dev)
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb)
if(NOT STB_INCLUDE_DIR)
  railshot_need("stb" libstb-dev)
endif()

if(RAILSHOT_TESTS)
  railshot_find(GTest "GoogleTest" "libgtest-dev libgmock-dev")
  include(GoogleTest)
endif()
if(RAILSHOT_BENCH)
  railshot_find(benchmark "Google Benchmark" libbenchmark-dev)
endif()
