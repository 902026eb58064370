# SPDX-License-Identifier: GPL-3.0-or-later
# Included at the end of each directory that registers tests. In a sanitizer
# build every test, and every program a test starts (the end-to-end scripts
# start the real executable), inherits these options: the first report of any
# sanitizer ends the process with an abort, so that no test can pass over it,
# and leaks are looked for at every exit.
if(NOT ZORBALET_SANITIZE)
    return()
endif()

# intercept_tls_get_addr=0: the runtime of GCC 12 mistakes a thread-local
# block that happens to start at a certain page offset for the header of a
# glibc older than 2.25, and the leak check then crashes in its own tracer
# ("Tracer caught signal 11"); tst_hidpi hits it on every run. Without the
# interception the leak check does not scan the thread-local storage of
# libraries loaded at run time, which holds none of our memory.
#
# The tests a directory names in sanitizer_full_malloc_stacks record every
# allocation's stack with the slow unwinder. Qt's plugins and the libraries
# under them are built without frame pointers, so the fast one stops inside
# the library that allocated (every Wayland object is then the same two
# frames, libwayland-client's own) and a suppression could name only the
# whole library. The slow one reads the unwind tables up to the Qt function
# that made the object, at a cost on every allocation: only where a
# suppression needs it.
function(zorbalet_sanitizer_environment)
    set(asan "halt_on_error=1:abort_on_error=1:detect_leaks=1:print_stacktrace=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0")
    set(others
        "UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1:report_error_type=1"
        "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lsan.supp:print_suppressions=0")
    get_directory_property(tests TESTS)
    foreach(test IN LISTS tests)
        if(test IN_LIST sanitizer_full_malloc_stacks)
            set(test_asan "${asan}:fast_unwind_on_malloc=0")
        else()
            set(test_asan "${asan}")
        endif()
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=${test_asan}" ${others})
    endforeach()
endfunction()
zorbalet_sanitizer_environment()
