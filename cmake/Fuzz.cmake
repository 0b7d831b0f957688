# RAILSHOT_FUZZ: every library is built with libFuzzer's coverage and the address and undefined
# behaviour sanitizers, and the targets of tests/fuzz are added. Clang only.
option(RAILSHOT_FUZZ "Build the libFuzzer targets of tests/fuzz (Clang)" OFF)
if(RAILSHOT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "RAILSHOT_FUZZ needs Clang: configure with -DCMAKE_CXX_COMPILER=clang++ (scripts/fuzz does)")
  endif()
  add_compile_options(-g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
