# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DNM=nm -DLIBRARY=libzorbalet_x.a -DFORBIDDEN=<regex> -DLAYER=x -P CheckLayerSymbols.cmake
# Fails when a layer's library names what its floor must not use, whatever an
# include may have brought in.
execute_process(COMMAND ${NM} -C ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]*(${FORBIDDEN})[^\n]*" found "${symbols}")
if(found)
    list(JOIN found "\n" lines)
    message(FATAL_ERROR "The ${LAYER} library uses what its layer must not (${FORBIDDEN}):\n${lines}")
endif()
