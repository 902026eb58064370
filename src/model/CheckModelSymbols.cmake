# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DNM=nm -DLIBRARY=libzorbalet_model.a -P CheckModelSymbols.cmake
execute_process(COMMAND ${NM} -C ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]*(QWidget|QPainter|QAudio|QPixmap|QImage)[^\n]*" found "${symbols}")
if(found)
    list(JOIN found "\n" lines)
    message(FATAL_ERROR "The model library must not use widgets, painters or sound:\n${lines}")
endif()
