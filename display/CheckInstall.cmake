# cmake -DBUILD=<build tree> -DSOURCE=<source tree> -DPREFIX=<empty folder>
#       -DPROGRAMS=<a;b> -P CheckInstall.cmake
#
# Installs the build into PREFIX and checks that a desktop finds each program
# there: the program in bin/, its entry in share/applications/ naming that
# program and its icon, and the icon in the hicolor theme at each size.

foreach(variable BUILD SOURCE PREFIX PROGRAMS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not given")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(problems)
macro(problem text)
    list(APPEND problems "${text}")
endmacro()

# The value of a key of the entry, or "" without it. The file is read whole, as
# file(STRINGS) would split a value at its semicolons.
function(entry_value file key out)
    file(READ ${file} text)
    if(text MATCHES "\n${key}=([^\n]*)")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

foreach(program IN LISTS PROGRAMS)
    set(binary ${PREFIX}/bin/${program})
    if(NOT EXISTS ${binary} OR IS_DIRECTORY ${binary})
        problem("no program bin/${program}")
    endif()

    set(entry ${PREFIX}/share/applications/${program}.desktop)
    if(NOT EXISTS ${entry})
        problem("no desktop entry share/applications/${program}.desktop")
    else()
        file(READ ${SOURCE}/${program}/${program}.desktop wanted)
        file(READ ${entry} installed)
        if(NOT installed STREQUAL wanted)
            problem("share/applications/${program}.desktop differs from ${program}/${program}.desktop")
        endif()
        entry_value(${entry} Exec exec)
        if(NOT EXISTS ${PREFIX}/bin/${exec} OR exec STREQUAL "")
            problem("${program}.desktop runs \"${exec}\", which is not in bin/")
        endif()
        entry_value(${entry} Icon icon)
        if(NOT icon STREQUAL program)
            problem("${program}.desktop shows the icon \"${icon}\"")
        endif()
        entry_value(${entry} Categories categories)
        if(NOT categories STREQUAL "Education;Math;")
            problem("${program}.desktop is in the categories \"${categories}\"")
        endif()
    endif()

    foreach(size 16 32 48)
        set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${program}.png)
        if(NOT EXISTS ${icon})
            problem("no icon share/icons/hicolor/${size}x${size}/apps/${program}.png")
            continue()
        endif()
        # A PNG states its width and height in the first chunk, bytes 16 to 23.
        file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
        math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
        string(REGEX REPLACE "^0x" "" hex_size "${hex_size}")
        string(LENGTH "${hex_size}" length)
        math(EXPR padding "8 - ${length}")
        string(REPEAT "0" ${padding} zeros)
        set(dimension "${zeros}${hex_size}")
        if(NOT header STREQUAL "${dimension}${dimension}")
            problem("share/icons/hicolor/${size}x${size}/apps/${program}.png is not ${size} × ${size} pixels")
        endif()
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The installation in ${PREFIX} lacks:\n  ${text}")
endif()
message(STATUS "Installed in ${PREFIX}: ${PROGRAMS}")
