# Shared compile settings and the helpers every folder uses.

add_library(railshot_options INTERFACE)
target_compile_options(railshot_options INTERFACE -Wall -Wextra -Wpedantic)
if(RAILSHOT_WERROR)
  target_compile_options(railshot_options INTERFACE -Werror)
endif()
# GCC 12's optimiser reports overlapping copies inside libstdc++'s own string code that cannot
# happen (GCC bug 105329); the warning says nothing about ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(railshot_options INTERFACE -Wno-restrict)
endif()
target_include_directories(railshot_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(railshot_options INTERFACE
  GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL
  RAILSHOT_SOURCE_CONTENT="${PROJECT_SOURCE_DIR}/content"
  RAILSHOT_FONT_PATH="${RAILSHOT_FONT}"
  RAILSHOT_FONT_BOLD_PATH="${RAILSHOT_FONT_BOLD}")

# Asan: AddressSanitizer + UndefinedBehaviorSanitizer, optimised enough to run the suites quickly.
set(CMAKE_CXX_FLAGS_ASAN "-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined")
set(CMAKE_EXE_LINKER_FLAGS_ASAN "-fsanitize=address,undefined")

# railshot_facility(NAME DEPS ...): one static library per folder of src/platform, from every
# .cpp file in it. Facilities depend downward only, through DEPS.
function(railshot_facility name)
  cmake_parse_arguments(F "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(railshot_${name} STATIC ${sources})
  target_link_libraries(railshot_${name} PUBLIC railshot_options ${F_DEPS})
endfunction()

# railshot_test_dir(NAME DEPS ...): one GoogleTest program from every .cpp file in the folder.
function(railshot_test_dir name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${T_DEPS} railshot_test_support GTest::gtest GTest::gmock)
  if(EMSCRIPTEN)
    # Under Node, with the machine's own files (NODERAWFS): one CTest entry per program.
    target_link_options(test_${name} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
    add_test(NAME ${name} COMMAND node --no-experimental-fetch $<TARGET_FILE:test_${name}>
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "RAILSHOT_TEST=1")
  else()
    # Parameterised tests are named by their generators alone: a printed parameter would put
    # its raw bytes (pointers among them) into the test's name.
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "RAILSHOT_TEST=1")
  endif()
endfunction()

# The browser build: JSON errors are caught as exceptions, which emscripten leaves off unless
# asked; no threads, so the page needs no cross-origin isolation.
if(EMSCRIPTEN)
  target_compile_options(railshot_options INTERFACE -fexceptions)
  target_link_options(railshot_options INTERFACE -fexceptions -sALLOW_MEMORY_GROWTH=1)
endif()
