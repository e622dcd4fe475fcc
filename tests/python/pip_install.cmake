# The test python.pip_install: `pip install .` of the repository into a
# fresh venv, offline from the wheel directory that `scripts/dev setup`
# fills, then the installed package is used as a user would.
#
# The build directory sits beside the test build's (same depth below the
# compiler cache's base directory, same build type and launcher), so the
# compiler cache serves the objects that build already made. It is removed
# after a successful run.
#
# Arguments: PYTHON, SOURCE_DIR, WORK_DIR, BUILD_TYPE, LAUNCHER, CXX, CC,
# PROGRAM (the build's `vorlan`), STDLIB (the library packaged).

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "failed (${code}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(wheels "$ENV{XDG_CACHE_HOME}/vorlan/python-wheels")
else()
  set(wheels "$ENV{HOME}/.cache/vorlan/python-wheels")
endif()
if(NOT IS_DIRECTORY "${wheels}")
  message(FATAL_ERROR "no wheel directory ${wheels}: run scripts/dev setup")
endif()

set(venv "${WORK_DIR}/venv")
file(REMOVE_RECURSE "${venv}")
run("${PYTHON}" -m venv "${venv}")
set(settings
  --config-settings=build-dir=${WORK_DIR}
  --config-settings=cmake.build-type=${BUILD_TYPE}
  --config-settings=cmake.define.CMAKE_CXX_COMPILER=${CXX}
  --config-settings=cmake.define.CMAKE_C_COMPILER=${CC})
if(LAUNCHER)
  list(APPEND settings
    --config-settings=cmake.define.CMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}
    --config-settings=cmake.define.CMAKE_C_COMPILER_LAUNCHER=${LAUNCHER})
endif()
string(TIMESTAMP started "%s")
run("${venv}/bin/python" -m pip install --quiet --disable-pip-version-check --no-index --find-links "${wheels}"
  ${settings} "${SOURCE_DIR}")
string(TIMESTAMP finished "%s")
math(EXPR seconds "${finished} - ${started}")
message(STATUS "pip install took ${seconds} s")

run("${venv}/bin/vorlan" --version)
if(NOT last_output MATCHES "^vorlan 0\\.9\\.0")
  message(FATAL_ERROR "unexpected version text: ${last_output}")
endif()
# The examples against the packaged library (no --std): the exit code of
# the build's program given the same library (0 while the library checks
# clean).
execute_process(COMMAND "${PROGRAM}" check --std "${STDLIB}" examples
  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE expected OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND "${venv}/bin/python" -m vorlan check examples
  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL expected OR NOT err STREQUAL "")
  message(FATAL_ERROR "python -m vorlan check examples: exit ${code}, the program's ${expected}\n${out}\n${err}")
endif()
execute_process(COMMAND "${venv}/bin/python" -c "import vorlan.core, os; print(os.path.dirname(vorlan.core.__file__))"
  WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "^${venv}")
  message(FATAL_ERROR "import vorlan.core from the venv: exit ${code}\n${out}\n${err}")
endif()
if(NOT EXISTS "${venv}/lib/python3.11/site-packages/vorlan/sysml.library")
  message(FATAL_ERROR "the package has no sysml.library")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
