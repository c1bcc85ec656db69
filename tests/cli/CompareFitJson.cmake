# Runs `ardelvik-cli fit --format json` of the published nine points on the
# target (through EMULATOR in a cross build: qemu or node) and fails unless it
# writes published-fit.json to the byte and exits 0: every target fits the same
# bits as the x86 build, whose test holds the file current. Regenerate with
#   LC_ALL=C build/cli/ardelvik-cli fit --format json tests/cli/published-points.csv > tests/cli/published-fit.json
execute_process(COMMAND ${EMULATOR} ${PROGRAM} fit --format json ${POINTS}
                OUTPUT_VARIABLE answer ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ardelvik-cli fit failed (${status}): ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT answer STREQUAL expected)
  message(FATAL_ERROR "ardelvik-cli fit --format json differs from ${EXPECTED}:\n${answer}")
endif()
