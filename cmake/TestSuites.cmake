# CTest entries for a GoogleTest binary, one per test suite: the suites are listed when CTest runs (the binary lists
# its tests), so new test files and suites need no edit here.
set(RKV_TEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake")

# rkv_discover_test_suites(<target> [LABELS <label>...] [ENVIRONMENT <VAR=value>...])
# One process per suite runs that suite's tests one after the other; its cost (for CTest's order) is its test count.
function(rkv_discover_test_suites target)
  cmake_parse_arguments(arg "" "" "LABELS;ENVIRONMENT" ${ARGN})
  set(listed "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(rkv_binary [==[$<TARGET_FILE:${target}>]==])
set(rkv_listed [==[${listed}]==])
if(NOT EXISTS \"\${rkv_listed}\" OR \"\${rkv_binary}\" IS_NEWER_THAN \"\${rkv_listed}\")
  include([==[${RKV_TEST_SUITES_SCRIPT}]==])
  rkv_list_test_suites(\"\${rkv_binary}\" \"\${rkv_listed}\" [==[${target}]==] [==[${CMAKE_CURRENT_BINARY_DIR}]==]
                       [==[${arg_LABELS}]==] [==[${arg_ENVIRONMENT}]==])
endif()
include(\"\${rkv_listed}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
