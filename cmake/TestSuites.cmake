# The ctest entries of a GoogleTest binary, found after each build from the binary's own list: one
# per test suite (`Suite.*`), or with PER_TEST one per test. A test process under the sanitizers
# takes seconds to start, and for the engine's and the game's thousands of small tests one process
# each was most of the test command's time; the suites still run side by side. The app's tests
# each load a whole mission, so they keep a process each and spread over the cores.
# ENVIRONMENT (one VAR=value) is set for each of the binary's entries.
# VELTRANIX_TEST_BATCH puts that many suites in one entry (the sanitizer build's suites, whose
# processes are slowest to start); an entry is then labelled with its suites (`ctest -L Suite`).
#
# The window tests (suites named "Windowed…") are left out: they run in their own shards under an
# X server.
set(VELTRANIX_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestSuitesDiscovery.cmake)

set(VELTRANIX_TEST_BATCH 1 CACHE STRING "Test suites per ctest entry")

# The game's and the app's entries run eight side by side, and each process's job system would
# start a worker per core, which keeps looking for work between the frame's many small jobs: even
# one such thread kept a core busy per process, taken from the other entries. Their jobs run on
# the main thread instead (a job's results are the same whatever the count); the job system's
# threads are tested by the tests that set their own counts (the engine's, the motion batch's).
set(VELTRANIX_TEST_JOB_ENVIRONMENT "VELTRANIX_JOB_WORKERS=1")

function(veltranix_add_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PER_TEST" "ENVIRONMENT" "")
  set(mode -D "BATCH=${VELTRANIX_TEST_BATCH}")
  if(arg_PER_TEST)
    set(mode -D PER_TEST=1)
  endif()
  if(arg_ENVIRONMENT)
    list(APPEND mode -D "ENVIRONMENT=${arg_ENVIRONMENT}")
  endif()
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>" -D "CTEST_FILE=${ctest_file}"
            -D "WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" -D "EXCLUDE_PREFIX=Windowed" ${mode} -P ${VELTRANIX_TEST_SUITES_SCRIPT}
    BYPRODUCTS ${ctest_file}
    VERBATIM)
  # Until the binary is built (or when its listing failed) ctest shows one failing entry rather
  # than silently running none of its tests.
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(WRITE ${include_file}
       "if(EXISTS \"${ctest_file}\")\n  include(\"${ctest_file}\")\nelse()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
