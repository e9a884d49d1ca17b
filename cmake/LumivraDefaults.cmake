# Project-wide compile settings applied to every target of ours.

function(lumivra_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-error=deprecated-declarations)
  if(LUMIVRA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Collects the sources of a folder tree; new files are picked up at the next build.
function(lumivra_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One GoogleTest executable per test folder: <prefix>_<folder>_tests.
# Each folder below `root` with .cpp files becomes its own executable so that
# areas build and fail independently.
# The programs of one prefix share one precompiled header (Qt Core, Qt Test,
# GoogleTest, QCoro): parsing those is most of a test file's compile time.
function(lumivra_add_test_folders prefix root)
  cmake_parse_arguments(ARG "" "" "LIBS;ENV;EXCLUDE" ${ARGN})
  set(pch ${prefix}_test_pch)
  add_library(${pch} STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  lumivra_target_defaults(${pch})
  target_link_libraries(${pch} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_precompile_headers(${pch} PRIVATE
    <QtCore> <QtNetwork> <QtTest> <gtest/gtest.h> <gmock/gmock.h> <qcoro/qcorotask.h>)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  foreach(child IN LISTS children)
    if(NOT IS_DIRECTORY ${root}/${child} OR child STREQUAL "support" OR child IN_LIST ARG_EXCLUDE)
      continue()
    endif()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${root}/${child}/*.cpp ${root}/${child}/*.h)
    if(NOT srcs)
      continue()
    endif()
    set(exe ${prefix}_${child}_tests)
    add_executable(${exe} ${srcs})
    lumivra_target_defaults(${exe})
    lumivra_automoc_tracks_sources(${exe})
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
    target_precompile_headers(${exe} REUSE_FROM ${pch})
    gtest_discover_tests(${exe}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${ARG_ENV}" LABELS "${prefix}")
  endforeach()
endfunction()

# AUTOMOC does not notice headers that a glob adds to a target in an existing
# build tree (its rule only follows its depfile). When the source list changed
# since the last configure, drop the autogen timestamp so moc runs again.
function(lumivra_automoc_tracks_sources target)
  get_target_property(sources ${target} SOURCES)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(previous "")
  if(EXISTS ${stamp})
    file(READ ${stamp} previous)
  endif()
  if(NOT previous STREQUAL "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    file(WRITE ${stamp} "${sources}")
  endif()
endfunction()
