# The window tests of tests/ui, tests/chart and tests/analyse: Qt Test programs
# run on the offscreen platform in a German locale (decimal separator ","),
# labelled gui, each run stopped after a timeout, so a hang fails fast
# instead of holding the whole test run.
#
#   ardelvik_gui_test(<name> <source>... [LIBRARIES <library>...])
#     builds program <name> (with Qt Test and the libraries) and runs it as test <name>;
#   ardelvik_gui_test_run(<test> <program> [ARGS <argument>...] [ENVIRONMENT <name=value>...])
#     runs it once more: some of its slots (ARGS), or in a changed environment.
set(ARDELVIK_GUI_TEST_TIMEOUT 60 CACHE STRING "Seconds a window test may run")

function(ardelvik_gui_test_run test program)
  cmake_parse_arguments(PARSE_ARGV 2 run "" "" "ARGS;ENVIRONMENT")
  add_test(NAME ${test} COMMAND ${program} ${run_ARGS})
  set_tests_properties(${test} PROPERTIES LABELS gui TIMEOUT ${ARDELVIK_GUI_TEST_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=de_DE.UTF-8;XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR};${run_ENVIRONMENT}")
endfunction()

function(ardelvik_gui_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "" "" "LIBRARIES")
  find_package(Qt6 REQUIRED COMPONENTS Test)  # its targets belong to the calling folder
  add_executable(${name} ${test_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE Qt6::Test ${test_LIBRARIES})
  ardelvik_gui_test_run(${name} ${name})
endfunction()
