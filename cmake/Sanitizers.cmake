# Builds with run-time checkers, for catching what the ordinary tests cannot see.
#
# FORMS_SANITIZE: every target of the project with AddressSanitizer and
# UndefinedBehaviorSanitizer; the first finding ends the program with a report,
# so that a test which provokes one fails.
# FORMS_FUZZ: the same, plus libFuzzer's coverage instrumentation, for the
# fuzzers of fuzz/ (clang only).
#
# Included before the first target, so that the options reach every one of them.
include_guard(GLOBAL)

option(FORMS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FORMS_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)

if(FORMS_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "FORMS_FUZZ needs clang, for libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
if(NOT FORMS_SANITIZE AND NOT FORMS_FUZZ)
    return()
endif()

# float-cast-overflow is not part of gcc's "undefined", and the runtime's
# narrowing from Double to Integer is exactly where it would strike.
set(forms_sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
add_compile_options(${forms_sanitizers} -fno-omit-frame-pointer)
add_link_options(${forms_sanitizers})
if(FORMS_FUZZ)
    # Coverage for libFuzzer without its main(): the programs and tests keep theirs.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Libraries below Qt keep a cache or a connection for the life of the process
# and never free it: fontconfig its font cache, D-Bus the session bus that Qt's
# platform integration opens. Their leaks are theirs, so only they are let pass.
set(forms_leak_suppressions ${CMAKE_BINARY_DIR}/leak-suppressions.txt)
file(WRITE ${forms_leak_suppressions} "leak:libfontconfig.so\nleak:libdbus-1.so\n")

# Every test of the build, and every program a test starts, runs with the
# suppressions and with full reports: CTest reads this file before it runs any.
file(WRITE ${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake
    "if(NOT DEFINED ENV{LSAN_OPTIONS})\n"
    "    set(ENV{LSAN_OPTIONS} \"suppressions=${forms_leak_suppressions}:print_suppressions=0\")\n"
    "endif()\n"
    "if(NOT DEFINED ENV{UBSAN_OPTIONS})\n"
    "    set(ENV{UBSAN_OPTIONS} print_stacktrace=1)\n"
    "endif()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake)
