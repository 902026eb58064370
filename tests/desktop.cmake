# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made, installed, started and removed again. A sanitizer
# build's package is not one to install, so only the normal build has it.
if(NOT ZORBALET_SANITIZE)
    find_program(ZORBALET_BASH bash REQUIRED)
    add_test(NAME e2e_package
        COMMAND ${ZORBALET_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/package.sh ${PROJECT_BINARY_DIR})
    # Exit code 77: no root to install with, or a package someone installed on
    # purpose that the test must not replace.
    set_tests_properties(e2e_package PROPERTIES
        LABELS e2e TIMEOUT 600 SKIP_RETURN_CODE 77)
endif()
