# Shared build helpers: one library target per layout folder, warnings on,
# and test/benchmark executables that mirror the source tree.

set(VORLAN_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# Frame pointers everywhere: crash reporting records the stack of every
# throw by following them (tens of nanoseconds, against microseconds for
# the table-driven unwinder), and profilers get whole stacks. The cost is
# one register. Off: throw sites are recorded by the unwinder instead.
option(VORLAN_FRAME_POINTERS "Compile with frame pointers (fast throw-site records)" ON)
if(VORLAN_FRAME_POINTERS)
  add_compile_options(-fno-omit-frame-pointer)
endif()

# Sanitizer builds (scripts/dev test --sanitize=...): "address,undefined" or
# "thread", applied to every target defined after this point. Each set gets
# a build directory of its own; the two cannot be combined. Undefined
# behaviour stops the program (no recovery), so that a report fails its test.
set(VORLAN_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread (empty: none)")
if(VORLAN_SANITIZE)
  string(REPLACE "," ";" vorlan_sanitizers "${VORLAN_SANITIZE}")
  foreach(s IN LISTS vorlan_sanitizers)
    if(NOT s MATCHES "^(address|undefined|thread)$")
      message(FATAL_ERROR "VORLAN_SANITIZE: unknown sanitizer '${s}' (address, undefined, thread)")
    endif()
  endforeach()
  if("thread" IN_LIST vorlan_sanitizers AND "address" IN_LIST vorlan_sanitizers)
    message(FATAL_ERROR "VORLAN_SANITIZE: thread and address cannot be combined; use two build directories")
  endif()
  add_compile_options(-fsanitize=${VORLAN_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VORLAN_SANITIZE})
  if("undefined" IN_LIST vorlan_sanitizers)
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()

# Precompiled headers for the test programs (the test framework, and the
# model classes where a program links the model) and the model library,
# whose sources spend most of their compile time parsing the 175 classes.
# Off by default: ccache caches nothing built with a precompiled header, so
# developers' rebuilds would lose more than they gain. The sanitizer builds,
# which are built afresh, turn it on (scripts/dev).
option(VORLAN_PRECOMPILE_HEADERS "Precompile the test framework's and the model's headers" OFF)
set(VORLAN_MODEL_PRECOMPILED_HEADERS [["sysml.model/generated/classes.hpp"]] [["sysml.model/document.hpp"]])

# vorlan_library(<folder-target> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# Creates the target vorlan_<name> with the repository root as include root,
# so headers are included as "core/contract.hpp".
function(vorlan_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  set(target vorlan_${name})
  if(ARG_SOURCES)
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/include)
    target_compile_options(${target} PRIVATE ${VORLAN_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/include)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  add_library(vorlan::${name} ALIAS ${target})
endfunction()

# vorlan_test(<name> SOURCES ... DEPS ... [LABELS ...]): one GoogleTest
# executable whose cases are registered with ctest individually, labelled
# with <name> and LABELS. The label `concurrency` marks the suites that run
# threads against shared state; CI runs them under ThreadSanitizer
# (`ctest -L concurrency`), so a suite joins that run by its label alone.
# The target tests_<label> builds the programs that carry a label.
function(vorlan_test name)
  cmake_parse_arguments(ARG "" "SANITIZER_SHARDS" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_compile_options(test_${name} PRIVATE ${VORLAN_WARNINGS})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    VORLAN_SHARED_DIR="${VORLAN_SHARED_DIR}"
    VORLAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(VORLAN_PRECOMPILE_HEADERS)
    set(headers <gtest/gtest.h> <gmock/gmock.h>)
    if(vorlan::sysml_model IN_LIST ARG_DEPS)
      list(APPEND headers ${VORLAN_MODEL_PRECOMPILED_HEADERS})
    endif()
    target_precompile_headers(test_${name} PRIVATE ${headers})
  endif()
  if(VORLAN_SANITIZE)
    # Under a sanitizer every process pays for the runtime's start-up and
    # the leak check at its end, about a quarter of a second, which one
    # process per case multiplies by the 1,500 cases: the program runs
    # whole, as one test, or for the slowest programs (SANITIZER_SHARDS n)
    # as n tests that each run every n-th case (Google Test's sharding), so
    # that the longest of them does not set the length of the whole run.
    if(NOT ARG_SANITIZER_SHARDS OR ARG_SANITIZER_SHARDS LESS 2)
      add_test(NAME ${name} COMMAND test_${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
      set_tests_properties(${name} PROPERTIES TIMEOUT 3000)
    else()
      math(EXPR last "${ARG_SANITIZER_SHARDS} - 1")
      foreach(shard RANGE 0 ${last})
        add_test(NAME ${name}.shard${shard} COMMAND test_${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${name}.shard${shard} PROPERTIES TIMEOUT 3000
          ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SANITIZER_SHARDS};GTEST_SHARD_INDEX=${shard}")
      endforeach()
    endif()
  else()
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
  # On the folder rather than through the discovery, which cannot carry a
  # list: ctest gives a directory's labels to every test defined in it, and
  # to those of its subfolders.
  get_property(inherited DIRECTORY PROPERTY LABELS)
  set_property(DIRECTORY APPEND PROPERTY LABELS ${name} ${ARG_LABELS})
  set(labels ${inherited} ${name} ${ARG_LABELS})
  list(REMOVE_DUPLICATES labels)
  foreach(label IN LISTS labels)
    if(NOT TARGET tests_${label})
      add_custom_target(tests_${label})
    endif()
    add_dependencies(tests_${label} test_${name})
  endforeach()
endfunction()

# vorlan_bench(<name> SOURCES ... DEPS ...): a Google Benchmark program.
function(vorlan_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${ARG_SOURCES})
  target_compile_options(bench_${name} PRIVATE ${VORLAN_WARNINGS})
  # main() comes from Google Benchmark; sources only register benchmarks.
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(bench_${name} PRIVATE
    VORLAN_SHARED_DIR="${VORLAN_SHARED_DIR}"
    VORLAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# The published notation, standard library and example corpus live beside
# the repository in ../shared; tests read them from there.
# Worktrees one level deeper (../../shared) are accepted too, and a
# VORLAN_SHARED_DIR in the environment (a clone elsewhere, CI) wins.
if(NOT VORLAN_SHARED_DIR AND DEFINED ENV{VORLAN_SHARED_DIR})
  set(VORLAN_SHARED_DIR "$ENV{VORLAN_SHARED_DIR}")
endif()
if(NOT VORLAN_SHARED_DIR)
  foreach(candidate "${PROJECT_SOURCE_DIR}/../shared" "${PROJECT_SOURCE_DIR}/../../shared")
    get_filename_component(candidate "${candidate}" ABSOLUTE)
    if(IS_DIRECTORY "${candidate}/sysml.library")
      set(VORLAN_SHARED_DIR "${candidate}")
      break()
    endif()
  endforeach()
  if(NOT VORLAN_SHARED_DIR)
    message(WARNING "shared/ (OMG notation, library, corpus) not found beside the repository; set VORLAN_SHARED_DIR")
    get_filename_component(VORLAN_SHARED_DIR "${PROJECT_SOURCE_DIR}/../shared" ABSOLUTE)
  endif()
endif()
