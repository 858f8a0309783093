# The tests, the gallery and the benchmarks.

enable_testing()
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
include(GoogleTest)

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_compile_definitions(test_support PUBLIC ASSETS_DIR="${ASSETS_DIR}" ART_SOURCES_DIR="${PROJECT_SOURCE_DIR}/assets/art")
target_link_libraries(test_support PUBLIC app GTest::gmock GTest::gtest_main PRIVATE OpenSSL::SSL)

# Each folder of tests/ is one program: tests/pony/ builds pony_tests.
add_custom_target(tests)
file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true tests/*)
foreach(folder IN LISTS folders)
  get_filename_component(name ${folder} NAME)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  if(sources)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE test_support)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    add_dependencies(tests ${name}_tests)
  endif()
endforeach()
target_link_libraries(platform_tests PRIVATE PkgConfig::SDL PkgConfig::OPENAL)

file(GLOB gallery_sources CONFIGURE_DEPENDS gallery/*.cpp)
add_executable(screen_gallery ${gallery_sources})
target_link_libraries(screen_gallery PRIVATE test_support)
target_compile_definitions(screen_gallery PRIVATE GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery")

foreach(name bench soak)
  add_executable(${name} bench/${name}.cpp)
  target_link_libraries(${name} PRIVATE test_support)
endforeach()

foreach(name play bad_start)
  add_test(NAME window.${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/window/${name}.sh $<TARGET_FILE:tumblewick>)
  set_tests_properties(window.${name} PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
endforeach()
add_dependencies(tests tumblewick)
