# Fails when the x86 build no longer answers what x86-reference.json holds: then
# the WebAssembly test would compare with stale numbers. Regenerate with
#   build/tests/web/web_x86_reference > tests/web/x86-reference.json
execute_process(COMMAND ${TOOL} OUTPUT_VARIABLE answers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${status}")
endif()
file(READ ${REFERENCE} expected)
if(NOT answers STREQUAL expected)
  message(FATAL_ERROR "${REFERENCE} differs from what the x86 build answers now")
endif()
