# The time limit of each kill case, as ctest sets it when it runs the tests: five minutes for the kills that every run
# makes, and one more for each kill at random that PARVOLA_KILLS asks for (1 unless set). A kill around a purchase,
# the slowest, took under half a minute on a busy machine.
if("$ENV{PARVOLA_KILLS}" MATCHES "^[0-9]+$")
  set(random_kills $ENV{PARVOLA_KILLS})
else()
  set(random_kills 1)
endif()
math(EXPR kill_limit "300 + 60 * ${random_kills}")
set_tests_properties(${kill_cases} PROPERTIES TIMEOUT ${kill_limit})
