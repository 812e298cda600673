# CTest entries for a GoogleTest binary, one per test suite or one per test: the tests are listed when CTest runs
# (the binary lists them), so new test files and suites need no edit here.
set(RKV_TEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake")

# rkv_discover_test_suites(<target> [EACH_TEST] [FILTER <gtest filter>] [COST <cost>] [LABELS <label>...]
#                          [ENVIRONMENT <VAR=value>...] [FIXTURES <fixture>...])
# By default one process per suite runs that suite's tests one after the other, named <target>:<suite>, its cost
# (for CTest's order: the costliest start first) its test count. EACH_TEST gives each test a process of its own, named
# <suite>.<test>, of the given cost. FILTER keeps the tests it matches (GoogleTest's --gtest_filter). FIXTURES are
# the CTest fixtures every entry requires (their set-up entries run first).
function(rkv_discover_test_suites target)
  cmake_parse_arguments(arg "EACH_TEST" "FILTER;COST" "LABELS;ENVIRONMENT;FIXTURES" ${ARGN})
  string(MD5 key "${arg_FILTER}|${arg_ENVIRONMENT}|${arg_FIXTURES}|${arg_COST}|${arg_LABELS}")
  string(SUBSTRING "${key}" 0 8 key)
  set(listed "${CMAKE_CURRENT_BINARY_DIR}/${target}_${key}_tests.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_${key}_include.cmake")
  if(NOT arg_COST)
    set(arg_COST 0)
  endif()
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(rkv_binary [==[$<TARGET_FILE:${target}>]==])
set(rkv_listed [==[${listed}]==])
if(NOT EXISTS \"\${rkv_listed}\" OR \"\${rkv_binary}\" IS_NEWER_THAN \"\${rkv_listed}\"
   OR [==[${RKV_TEST_SUITES_SCRIPT}]==] IS_NEWER_THAN \"\${rkv_listed}\")
  include([==[${RKV_TEST_SUITES_SCRIPT}]==])
  rkv_list_test_suites(\"\${rkv_binary}\" \"\${rkv_listed}\" [==[${target}]==] [==[${CMAKE_CURRENT_BINARY_DIR}]==]
                       [==[${arg_LABELS}]==] [==[${arg_ENVIRONMENT}]==] [==[${arg_FILTER}]==] [==[${arg_EACH_TEST}]==]
                       [==[${arg_COST}]==] [==[${arg_FIXTURES}]==])
endif()
include(\"\${rkv_listed}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
