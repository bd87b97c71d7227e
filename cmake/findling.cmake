# One library per floor of src/: every .cpp below the folder belongs to it.
function(findling_floor name)
  cmake_parse_arguments(F "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    # A floor with nothing in it yet still passes on what it builds on.
    add_library(findling_${name} INTERFACE)
    target_include_directories(findling_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(findling_${name} INTERFACE ${F_DEPS})
    return()
  endif()
  add_library(findling_${name} STATIC ${srcs})
  target_include_directories(findling_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(findling_${name} PUBLIC ${F_DEPS} PRIVATE ${F_PRIVATE_DEPS})
endfunction()

# One test program per floor, mirroring src/<floor>.
function(findling_floor_tests name)
  cmake_parse_arguments(F "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name}_tests ${srcs})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_tests PRIVATE findling_${name} ${F_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE
    FINDLING_SOURCE_DIR="${PROJECT_SOURCE_DIR}" FINDLING_BAKED_DIR="${PROJECT_BINARY_DIR}/baked")
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
