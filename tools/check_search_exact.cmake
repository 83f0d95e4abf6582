# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the strategy search and the exhaustive one on a small board for
# several row limits and fails when any opening's total differs.
# -DSEARCH= -DEXHAUSTIVE= -DPEGS= -DCOLORS= -DROWS="3;4;9"
foreach(rows ${ROWS})
  execute_process(COMMAND ${SEARCH} --openings --rows ${rows} OUTPUT_VARIABLE searched RESULT_VARIABLE r1)
  execute_process(COMMAND ${EXHAUSTIVE} ${PEGS} ${COLORS} ${rows} OUTPUT_VARIABLE tried RESULT_VARIABLE r2)
  if(NOT r1 EQUAL 0 OR NOT r2 EQUAL 0)
    message(FATAL_ERROR "a search failed at ${rows} rows (${r1}, ${r2})")
  endif()
  if(NOT searched STREQUAL tried)
    message(FATAL_ERROR "${PEGS} pegs, ${COLORS} colours, ${rows} rows: the totals differ\nsearch:\n${searched}\nexhaustive:\n${tried}")
  endif()
  if(searched STREQUAL "")
    message(FATAL_ERROR "no output")
  endif()
endforeach()
