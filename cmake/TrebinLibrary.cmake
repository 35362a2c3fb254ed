# One static library per folder: every *.cpp of the folder and its subfolders, rebuilt when files come or go.
function(trebin_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  # Relative paths, so that a checkout inside a folder named x11 keeps its sources.
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "(^|/)x11/")
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(trebin_${name} STATIC ${sources})
  target_include_directories(trebin_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(trebin_${name} PUBLIC ${ARG_DEPS})
endfunction()

# One GoogleTest runner per tested folder: tests/<folder>/*.cpp.
function(trebin_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE ${ARG_DEPS} trebin_test_support GTest::gtest_main GTest::gmock)
  target_precompile_headers(${folder}_tests REUSE_FROM trebin_test_support)
  gtest_discover_tests(${folder}_tests
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "TREBIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
endfunction()

# One Google Benchmark runner per folder: bench/<folder>/*.cpp.
function(trebin_bench folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_bench ${sources})
  target_link_libraries(${folder}_bench PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  set_property(GLOBAL APPEND PROPERTY TREBIN_BENCH_RUNNERS ${folder}_bench)
endfunction()
