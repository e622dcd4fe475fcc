# Runs `tree-sitter generate` for one grammar, through a cache keyed by the
# grammar's sources, so that an unchanged grammar is generated once per
# machine (generation takes far longer than compiling).
#
# Called at build time as a script:
#   cmake -DNAME=kerml -DGRAMMAR_DIR=... -DCOMMON_DIR=... -DOUTPUT_DIR=...
#         -DCACHE_DIR=... -DCLI=... -DCLI_VERSION=... -P generate_grammar.cmake
#
# The cache key is the SHA-256 over the generator version and the names and
# contents of the grammar's *.js files (grammar.js and its modules in any
# subdirectory), its tree-sitter.json and common/*.js. A cache entry is a
# directory holding parser.c, node-types.json, grammar.json and
# tree_sitter/*.h; it is written under a temporary name and renamed, so a
# half-written entry is never used.

foreach(var NAME GRAMMAR_DIR COMMON_DIR OUTPUT_DIR CACHE_DIR CLI CLI_VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "generate_grammar.cmake: ${var} is not set")
  endif()
endforeach()

file(GLOB_RECURSE grammar_sources RELATIVE "${GRAMMAR_DIR}" "${GRAMMAR_DIR}/*.js")
file(GLOB common_sources RELATIVE "${COMMON_DIR}" "${COMMON_DIR}/*.js")
list(SORT grammar_sources)
list(SORT common_sources)
set(key_text "tree-sitter ${CLI_VERSION}\n")
foreach(source ${grammar_sources} tree-sitter.json)
  file(SHA256 "${GRAMMAR_DIR}/${source}" digest)
  string(APPEND key_text "${source} ${digest}\n")
endforeach()
foreach(source ${common_sources})
  file(SHA256 "${COMMON_DIR}/${source}" digest)
  string(APPEND key_text "common/${source} ${digest}\n")
endforeach()
string(SHA256 key "${key_text}")

set(entry "${CACHE_DIR}/${NAME}-${key}")
set(outputs parser.c node-types.json grammar.json tree_sitter/parser.h
            tree_sitter/alloc.h tree_sitter/array.h)

if(NOT EXISTS "${entry}/.complete")
  string(RANDOM LENGTH 8 suffix)
  set(staging "${CACHE_DIR}/.staging-${NAME}-${suffix}")
  file(REMOVE_RECURSE "${staging}")
  file(MAKE_DIRECTORY "${staging}")
  message(STATUS "Generating the ${NAME} parser (tree-sitter ${CLI_VERSION})")
  string(TIMESTAMP started "%s")
  execute_process(
    COMMAND "${CLI}" generate --abi 15 --output "${staging}" grammar.js
    WORKING_DIRECTORY "${GRAMMAR_DIR}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(REMOVE_RECURSE "${staging}")
    message(FATAL_ERROR "tree-sitter generate failed for ${NAME} (${status})")
  endif()
  string(TIMESTAMP finished "%s")
  math(EXPR seconds "${finished} - ${started}")
  foreach(output ${outputs})
    if(NOT EXISTS "${staging}/${output}")
      file(REMOVE_RECURSE "${staging}")
      message(FATAL_ERROR "tree-sitter generate wrote no ${output} for ${NAME}")
    endif()
  endforeach()
  file(WRITE "${staging}/generation-seconds.txt" "${seconds}\n")
  file(WRITE "${staging}/.complete" "${key_text}")
  if(EXISTS "${entry}")
    # Another build generated the same grammar meanwhile: keep theirs.
    file(REMOVE_RECURSE "${staging}")
  else()
    file(RENAME "${staging}" "${entry}")
  endif()
  message(STATUS "Generated the ${NAME} parser in ${seconds} s")
endif()

foreach(output ${outputs} generation-seconds.txt)
  get_filename_component(dir "${OUTPUT_DIR}/${output}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${entry}/${output}" "${OUTPUT_DIR}/${output}" ONLY_IF_DIFFERENT)
  # Newer than the inputs, so the build does not run this script again.
  file(TOUCH_NOCREATE "${OUTPUT_DIR}/${output}")
endforeach()
