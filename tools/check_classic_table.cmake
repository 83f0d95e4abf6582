# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the strategy search and fails when its table differs from the
# shipped one. -DGENERATOR= -DSHIPPED= -DOUT=
execute_process(COMMAND ${GENERATOR} --all-firsts --threads 2 --out ${OUT}
  RESULT_VARIABLE result ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the search failed (${result}):\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SHIPPED} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${SHIPPED} is out of date; regenerate it:\n  optimal_strategy --all-firsts --out ${SHIPPED}")
endif()
