# add_form_program(NAME SOURCES... PICTURES...): one of the programs.
#
# Its window, values and handlers go into the library NAME_form, which its tests
# (tests/) link too; the executable NAME holds only main.cpp. The pictures (paths
# below the program's picture/ folder) and the three icons of icons/ are
# embedded, so the program reads no file at run time; NAME.desktop is its
# desktop entry.
function(add_form_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PICTURES")
    set(library ${name}_form)
    add_library(${library} STATIC ${arg_SOURCES})
    target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${library} PUBLIC forms)
    qt_add_resources(${library} ${name}_pictures PREFIX /${name} BASE picture FILES ${arg_PICTURES})
    qt_add_resources(${library} ${name}_icons PREFIX /icons BASE icons
        FILES icons/icon-16.png icons/icon-32.png icons/icon-48.png)

    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${library})

    include(GNUInstallDirs)
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    foreach(size 16 32 48)
        install(FILES icons/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${name}.png)
    endforeach()
    install(FILES ${name}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

    if(BUILD_TESTING)
        add_subdirectory(tests)
    endif()
endfunction()
