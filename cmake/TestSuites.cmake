# One ctest entry per test suite of a GoogleTest binary (`Suite.*`), found after each build from
# the binary's own list. A test process under the sanitizers takes seconds to start, and for the
# engine's and the game's thousands of small tests one process each was most of the test
# command's time; the suites still run side by side. The app's tests each load a whole mission, so
# they keep a process each and spread over the cores.
#
# The window tests (suites named "Windowed…") are left out: they run in their own shards under an
# X server.
set(VELTRANIX_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestSuitesDiscovery.cmake)

function(veltranix_add_test_suites target)
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>" -D "CTEST_FILE=${ctest_file}"
            -D "WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" -D "EXCLUDE_PREFIX=Windowed" -P ${VELTRANIX_TEST_SUITES_SCRIPT}
    BYPRODUCTS ${ctest_file}
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${ctest_file})
endfunction()
