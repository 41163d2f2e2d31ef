# Run after a test executable is linked (cmake -P): lists its tests and writes OUTPUT, a ctest
# file with one test per gtest suite (TEST_F fixture or TEST group), which runs the suite's
# cases in one process with --gtest_filter=SUITE.*.
#
# One process per suite rather than per case: starting a test process (a QApplication, and in
# the sanitizer build the sanitizer runtime and its leak check at exit) costs more than most
# cases, and over a thousand cases that start-up was most of the test time.
#
#   cmake -D EXECUTABLE=... -D WORKING_DIRECTORY=... -D OUTPUT=... -P GTestSuites.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIRECTORY}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status
                TIMEOUT 120)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()

# "Suite." (a parameterised one "Prefix/Suite.", maybe with a "# TypeParam" comment) starts a
# suite; the indented lines below it are its cases.
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(cases_${suite} 0)
    elseif(line MATCHES "^  [^ ]" AND DEFINED suite)
        math(EXPR cases_${suite} "${cases_${suite}} + 1")
    endif()
endforeach()
if(NOT suites)
    message(FATAL_ERROR "${EXECUTABLE} lists no tests:\n${listing}${errors}")
endif()

set(content "")
foreach(suite IN LISTS suites)
    # With no timings of an earlier run, ctest starts the highest COST first: the suites with
    # the most cases, which tend to take longest.
    string(APPEND content
        "add_test([==[${suite}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES"
        " WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
        " ENVIRONMENT QT_QPA_PLATFORM=offscreen COST ${cases_${suite}})\n")
endforeach()
file(WRITE "${OUTPUT}" "${content}")
