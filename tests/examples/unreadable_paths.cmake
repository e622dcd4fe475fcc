# Runs PROGRAM on a workspace made under WORK that holds one good model file
# and a model-file link to itself, and on a path that does not exist: each
# run must report the failure on standard error and exit with 1, and the
# good file must still be built. As a user other than root, a subdirectory
# without read permission, first in the walk, must count as a failure too.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/ws/b)
file(WRITE ${WORK}/ws/b/good.sysml "package Good;\n")
file(CREATE_LINK loop.sysml ${WORK}/ws/loop.sysml SYMBOLIC)

function(expect_failure what pattern)
  execute_process(COMMAND ${PROGRAM} ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "${what}: exited with ${status}\n${output}${errors}")
  endif()
  if(NOT errors MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: standard error does not match '${pattern}':\n${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

expect_failure("a looping link" "loop\\.sysml: cannot read: " ${WORK}/ws)
if(NOT output MATCHES "total: 1 files, [0-9]+ elements, 0 errors, 0 warnings\n$")
  message(FATAL_ERROR "a looping link: the good file was not built:\n${output}")
endif()
expect_failure("a missing path" "missing: cannot read: " ${WORK}/missing)

execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT user STREQUAL "0")
  file(REMOVE ${WORK}/ws/loop.sysml)
  file(MAKE_DIRECTORY ${WORK}/ws/a)
  file(CHMOD ${WORK}/ws/a PERMISSIONS OWNER_WRITE)
  expect_failure("an unreadable directory" "ws/a: cannot read directory: " ${WORK}/ws)
  file(CHMOD ${WORK}/ws/a DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
file(REMOVE_RECURSE ${WORK})
