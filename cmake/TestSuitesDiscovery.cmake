# Writes the ctest entries of one test binary (see TestSuites.cmake). Run after the binary is built:
# -D TEST_EXECUTABLE, CTEST_FILE, WORKING_DIR, EXCLUDE_PREFIX (suites left out), and either PER_TEST
# (an entry per test) or BATCH (suites per entry; 1 or unset gives an entry per suite); ENVIRONMENT
# (optional, one VAR=value) for every entry.
# A failed listing must not leave the last build's list behind.
file(REMOVE "${CTEST_FILE}")
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIR}"
  TIMEOUT 120
  RESULT_VARIABLE result
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
# Each entry is a gtest filter pattern: "Suite.*", or "Suite.Test" with PER_TEST.
set(entries "")
set(suite "")
foreach(line IN LISTS lines)
  # A suite line starts at the margin and ends with a dot, before any "# TypeParam = …" comment;
  # its tests follow, indented, before any "# GetParam() = …" comment.
  if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(EXCLUDE_PREFIX AND suite MATCHES "^${EXCLUDE_PREFIX}")
      set(suite "")
    elseif(NOT PER_TEST)
      list(APPEND entries "${suite}.*")
    endif()
  elseif(PER_TEST AND suite AND line MATCHES "^  ([^ #]+)")
    list(APPEND entries "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()
list(LENGTH entries count)
if(count EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test")
endif()
if(PER_TEST OR NOT BATCH OR BATCH LESS 1)
  set(BATCH 1)
endif()

# A batch of suites is named after its first and last and labelled with each, so `ctest -L Suite`
# still finds a suite's entry.
get_filename_component(binary "${TEST_EXECUTABLE}" NAME)
set(script "")
set(index 0)
while(index LESS count)
  math(EXPR last "${index} + ${BATCH} - 1")
  if(last GREATER_EQUAL count)
    math(EXPR last "${count} - 1")
  endif()
  set(filter "")
  set(labels "")
  foreach(i RANGE ${index} ${last})
    list(GET entries ${i} entry)
    string(APPEND filter ":${entry}")
    string(REGEX REPLACE "\\.\\*$" "" label "${entry}")
    list(APPEND labels "${label}")
  endforeach()
  string(SUBSTRING "${filter}" 1 -1 filter)
  list(GET labels 0 first)
  if(BATCH EQUAL 1)
    set(name "${first}")
  else()
    list(GET labels -1 final)
    math(EXPR number "${index} / ${BATCH}")
    set(name "${binary}/${number} (${first} .. ${final})")
  endif()
  string(APPEND script "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n")
  string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]")
  if(NOT BATCH EQUAL 1)
    string(APPEND script " LABELS [==[${labels}]==]")
  endif()
  if(ENVIRONMENT)
    string(APPEND script " ENVIRONMENT [==[${ENVIRONMENT}]==]")
  endif()
  string(APPEND script ")\n")
  math(EXPR index "${last} + 1")
endwhile()
file(WRITE "${CTEST_FILE}" "${script}")
