# Project-wide compile settings applied to every target of ours.

# Precompiled headers name the headers most units include, never Qt's umbrella
# headers (<QtCore>, <QtWidgets>): those instantiate templates for the whole
# module in every unit that loads them, about 2.4 s a unit whether used or not,
# and their .gch is twice the size. A unit still includes what it uses; the
# list only decides what is parsed once.
set(LUMIVRA_PCH_CORE
  <QString> <QStringList> <QByteArray> <QList> <QHash> <QSet> <QObject> <QPointer>
  <QVariant> <QJsonObject> <QJsonArray> <QJsonValue> <QJsonDocument> <QUrl>
  <QDateTime> <QTimer> <optional> <functional> <memory> <qcoro/qcorotask.h>)
set(LUMIVRA_PCH_WIDGETS ${LUMIVRA_PCH_CORE}
  <QWidget> <QLabel> <QVBoxLayout> <QHBoxLayout> <QPushButton> <QToolButton>
  <QLineEdit> <QFrame> <QScrollArea> <QPainter> <QPainterPath> <QColor> <QPixmap>
  <QMouseEvent> <QKeyEvent>)

# Unity builds compile a target's sources in batches, one unit each: the
# precompiled header is loaded, and templates used everywhere (Qt containers,
# coroutines, GoogleTest) are instantiated, once a batch instead of once a file.
# A cold build takes about half the time; an edit recompiles its whole batch.
option(LUMIVRA_UNITY "Compile sources in batches (unity build)" ON)
set(LUMIVRA_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")

function(lumivra_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-error=deprecated-declarations)
  if(LUMIVRA_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${LUMIVRA_UNITY_BATCH})
    # Inside a batch every source is an included file, and GCC warns about
    # anonymous-namespace types used by types of "headers" (coroutine frames).
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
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
  cmake_parse_arguments(ARG "" "" "LIBS;ENV;EXCLUDE;PCH" ${ARGN})
  if(NOT ARG_PCH)
    set(ARG_PCH ${LUMIVRA_PCH_CORE})
  endif()
  set(pch ${prefix}_test_pch)
  add_library(${pch} STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  lumivra_target_defaults(${pch})
  target_link_libraries(${pch} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_precompile_headers(${pch} PRIVATE
    ${ARG_PCH} <QTest> <QSignalSpy> <gtest/gtest.h> <gmock/gmock.h>)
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
#
# A target none of whose sources declares a Qt meta-object (Q_OBJECT, Q_GADGET,
# Q_NAMESPACE) gets no moc step at all: most test programs, the content tables
# and most data libraries. Run cmake again after adding the first one to such
# a target (the linker asks for a missing vtable otherwise).
function(lumivra_automoc_tracks_sources target)
  get_target_property(sources ${target} SOURCES)
  set(needs_moc FALSE)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    if(source MATCHES "\\.(h|cpp)$" AND EXISTS ${source})
      file(STRINGS ${source} meta REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(meta)
        set(needs_moc TRUE)
        break()
      endif()
    endif()
  endforeach()
  if(NOT needs_moc)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    return()
  endif()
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
