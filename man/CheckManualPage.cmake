# Renders one manual page as `man -l` does for a reader, with every warning of man and groff on, at
# two widths; fails on any line on standard error, on an empty page, or on a page without the sections
# a reader looks for.  Run as: cmake -DMAN=/usr/bin/man -DPAGE=file.1 -P CheckManualPage.cmake
foreach(width 80 60)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=${width}
                            ${MAN} --warnings -E UTF-8 -l ${PAGE}
                    RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "man -l ${PAGE} at ${width} columns (exit ${result}):\n${warnings}")
    endif()
endforeach()
foreach(section NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES "SEE ALSO")
    if(NOT text MATCHES "\n${section}\n")
        message(FATAL_ERROR "${PAGE} has no section ${section}")
    endif()
endforeach()
