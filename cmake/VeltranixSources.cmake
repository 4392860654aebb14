# How test programs build. They share one precompiled header of what nearly every test unit
# parses (GoogleTest, the JSON library and the standard headers around them). In the optimised
# build their own code is not optimised and carries line tables only: the code under test keeps
# the libraries' full optimisation, and a test unit compiles in less than half the time (the
# sanitizer build keeps full debug information for stepping through a test). The header naming
# where the content and sources are comes with it, as is, so the header holds no path of the checkout.
function(veltranix_test_build_options target)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <nlohmann/json.hpp> <functional> <map> <memory>
                            <string> <vector> [["testing/SourcePaths.h"]])
  target_link_libraries(${target} PRIVATE veltranix_test_paths)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0 -g1>)
endfunction()

# Collects a folder's sources: *_test.cpp go to tests, the rest to the library.
function(veltranix_collect_sources dir out_lib out_tests)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(lib "")
  set(tests "")
  foreach(f IN LISTS all)
    if(f MATCHES "_test\\.cpp$")
      list(APPEND tests ${f})
    else()
      list(APPEND lib ${f})
    endif()
  endforeach()
  set(${out_lib} ${lib} PARENT_SCOPE)
  set(${out_tests} ${tests} PARENT_SCOPE)
endfunction()
