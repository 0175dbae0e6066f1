# Runs PROGRAM ARGUMENT with no display at all and checks its exit code and
# that its output (standard output and error together) holds EXPECTED_OUTPUT
# on a single line. RUNNER, when given, runs the program (Wine, for a Windows
# build on Linux).
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND ${RUNNER} "${PROGRAM}" "${ARGUMENT}"
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 30)
set(all "${out}${err}")
if(NOT code STREQUAL "${EXPECTED_CODE}")
    message(FATAL_ERROR "${ARGUMENT}: exit code ${code}, wanted ${EXPECTED_CODE}; output:\n${all}")
endif()
string(FIND "${all}" "${EXPECTED_OUTPUT}" found)
if(found LESS 0)
    message(FATAL_ERROR "${ARGUMENT}: no \"${EXPECTED_OUTPUT}\" in the output:\n${all}")
endif()
if(EXPECTED_CODE STREQUAL "2")
    string(STRIP "${err}" line)
    if(line MATCHES "\n" OR NOT out STREQUAL "")
        message(FATAL_ERROR "${ARGUMENT}: the error is not one line on standard error:\n${all}")
    endif()
endif()
