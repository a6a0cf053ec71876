# One object library per area, built from every source file in its folder, so
# that adding a file needs no edit here and a test links only what it needs.
# Object libraries keep every component's static registration in the program.
function(add_area_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY DREADHOUSE_AREA_DEPS_${name} ${ARG_DEPS})
  target_compile_definitions(${name} PUBLIC
    DREADHOUSE_CONTENT_DIR="${DREADHOUSE_CONTENT_DIR}"
    DREADHOUSE_FIXTURES_DIR="${DREADHOUSE_FIXTURES_DIR}")
endfunction()

# Object files reach only the program that names their library, so a program
# names every area it needs; this adds the areas those depend on as well.
function(link_areas target)
  set(pending ${ARGN})
  set(done "")
  while(pending)
    list(POP_FRONT pending lib)
    if(lib IN_LIST done OR NOT lib MATCHES "^(platform_|game|kit)")
      continue()
    endif()
    list(APPEND done ${lib})
    get_property(deps GLOBAL PROPERTY DREADHOUSE_AREA_DEPS_${lib})
    list(APPEND pending ${deps})
  endwhile()
  target_link_libraries(${target} PRIVATE ${done})
endfunction()

# One GoogleTest program per test folder.
function(add_area_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  link_areas(${name} ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

function(add_area_bench name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(bench_${name} ${sources})
  link_areas(bench_${name} ${ARG_LIBS})
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark benchmark::benchmark_main)
endfunction()
