# Runs `PROGRAM check` (with the small library STD) on a workspace made
# under WORK that holds one good model file and a model-file link to
# itself, and on a path that does not exist: each run must name the failure
# on standard error and exit with 1. As a user other than root, a
# subdirectory without read permission must count as a failure too.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/ws/b)
file(WRITE ${WORK}/ws/b/good.sysml "package Good;\n")
file(WRITE ${WORK}/std/Parts.sysml "standard library package Parts;\n")
set(STD ${WORK}/std)
file(CREATE_LINK loop.sysml ${WORK}/ws/loop.sysml SYMBOLIC)

function(expect_failure what pattern)
  execute_process(COMMAND ${PROGRAM} check --std ${STD} ${ARGN}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "${what}: exited with ${status}\n${output}${errors}")
  endif()
  if(NOT errors MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: standard error does not match '${pattern}':\n${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

expect_failure("a looping link" "Loading [^\n]*loop\\.sysml failed with: [^\n]*symbolic links" ${WORK}/ws)
expect_failure("a missing path" "Loading [^\n]*missing failed with: [^\n]*No such file" ${WORK}/missing)

execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT user STREQUAL "0")
  file(REMOVE ${WORK}/ws/loop.sysml)
  file(MAKE_DIRECTORY ${WORK}/ws/a)
  file(CHMOD ${WORK}/ws/a PERMISSIONS OWNER_WRITE)
  expect_failure("an unreadable directory" "ws/a" ${WORK}/ws)
  file(CHMOD ${WORK}/ws/a DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
file(REMOVE_RECURSE ${WORK})
