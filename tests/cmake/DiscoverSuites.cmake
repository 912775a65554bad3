# Writes the ctest file of a gtest program: one test per gtest suite (test case class), named
# <prefix><suite> and running that suite's tests in one process, for each prefix and API level.
# Run at build time, after the program is linked:
#   cmake -DPROGRAM=... -DOUTPUT=... -DLEVELS=30,29 (or empty: one test, no level) -DLABELS=...
#         -DEXCLUDE=<suite name prefix to leave out> -DENVIRONMENT=<NAME=VALUE;...> -P DiscoverSuites.cmake
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}): ${errors}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line ${lines})
  # Suite lines start in the first column and end with a dot (before a "# TypeParam" comment).
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_./]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(EXCLUDE)
      string(FIND "${suite}" "${EXCLUDE}" at)
      if(at EQUAL 0)
        continue()
      endif()
    endif()
    list(APPEND suites "${suite}")
  endif()
endforeach()

set(content "# Written by DiscoverSuites.cmake from ${PROGRAM} --gtest_list_tests\n")
if(LEVELS)
  string(REPLACE "," ";" runs "${LEVELS}")
else()
  set(runs "-")
endif()
foreach(level ${runs})
  foreach(suite ${suites})
    if(level STREQUAL "-")
      set(name "${suite}")
      set(environment "ENVIRONMENT [==[${ENVIRONMENT}]==]")
    else()
      set(name "AC${level}.${suite}")
      set(environment "ENVIRONMENT [==[ORVAK_AC_VERSION=${level};${ENVIRONMENT}]==]")
    endif()
    string(APPEND content "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n")
    string(APPEND content "set_tests_properties([==[${name}]==] PROPERTIES ${environment} LABELS [==[${LABELS}]==])\n")
  endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${content}")
