# The time limit of each kill case, as ctest sets it when it runs the tests: seven minutes for the kills that every
# run makes, and one more for each kill at random that PARVOLA_KILLS asks for (1 unless set). A case around a
# purchase, the slowest, took up to two and a half minutes on a busy machine, and each kill at random in it under half
# a minute.
if("$ENV{PARVOLA_KILLS}" MATCHES "^[0-9]+$")
  set(random_kills $ENV{PARVOLA_KILLS})
else()
  set(random_kills 1)
endif()
math(EXPR kill_limit "420 + 60 * ${random_kills}")
# They are the longest tests of the suite: started first, they end with the rest rather than after it.
set_tests_properties(${kill_cases} PROPERTIES TIMEOUT ${kill_limit} COST ${kill_limit})
