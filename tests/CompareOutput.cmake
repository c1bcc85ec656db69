# Runs COMMAND (a list; through EMULATOR, qemu or node, in a cross build) and
# fails unless it exits 0 and writes EXPECTED's bytes; the message on a
# difference says how to write the file anew (REGENERATE).
#   cmake -DCOMMAND="prog;arg" -DEXPECTED=file [-DEMULATOR=…] [-DREGENERATE="…"] -P CompareOutput.cmake
execute_process(COMMAND ${EMULATOR} ${COMMAND} OUTPUT_VARIABLE answer ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${COMMAND} failed (${status}): ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT answer STREQUAL expected)
  message(FATAL_ERROR "${COMMAND} no longer writes ${EXPECTED}:\n${answer}\nWrite it anew, if that is right, with\n  ${REGENERATE}")
endif()
