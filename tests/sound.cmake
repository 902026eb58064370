# SPDX-License-Identifier: GPL-3.0-or-later
# The recording behind the loudspeaker: reading WAVE files and its captions,
# and playing the recording through a real sound server whose output the tests record.

zorbalet_test(tst_wavereader)
zorbalet_test(tst_cuereader)
zorbalet_test(tst_captionoverlay)
# The spoken texts and the captions as written, beside the recordings.
target_compile_definitions(tst_cuereader PRIVATE ZORBALET_RES_DIR="${PROJECT_SOURCE_DIR}/res")
zorbalet_test(tst_commentary)

# A private PulseAudio server with a null sink, started once for the tests
# that listen to it. Its socket lives in a directory of its own, so it never
# meets the server of a desktop session or of another build tree.
set(pulse_runtime ${CMAKE_CURRENT_BINARY_DIR}/pulse-runtime)
add_test(NAME pulse_start COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/pulse/start.sh ${pulse_runtime})
add_test(NAME pulse_stop COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/pulse/stop.sh ${pulse_runtime})
set_tests_properties(pulse_start PROPERTIES FIXTURES_SETUP pulse RESOURCE_LOCK pulse_server)
set_tests_properties(pulse_stop PROPERTIES FIXTURES_CLEANUP pulse RESOURCE_LOCK pulse_server)

# The test counts the server's streams and records its sink, so nothing else
# may play there meanwhile. The cookie is the server's own, so that the
# clients leave none behind in the home directory.
set_tests_properties(tst_commentary PROPERTIES
    FIXTURES_REQUIRED pulse
    RESOURCE_LOCK pulse_server
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${pulse_runtime};PULSE_COOKIE=${pulse_runtime}/config/pulse/cookie"
    TIMEOUT 300)

# F1 plays the explanation: tst_keyboard listens for it at the null sink.
set_tests_properties(tst_keyboard PROPERTIES
    FIXTURES_REQUIRED pulse
    RESOURCE_LOCK pulse_server
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${pulse_runtime};PULSE_COOKIE=${pulse_runtime}/config/pulse/cookie")

# The same window with no sound server for the program: PULSE_SERVER names a
# socket that does not exist, which also keeps libpulse from spawning a
# server. The null sink's server runs where a server is looked for by
# default, and the test listens to it there.
zorbalet_test(tst_commentary_silent)
set_tests_properties(tst_commentary_silent PROPERTIES
    FIXTURES_REQUIRED pulse
    RESOURCE_LOCK pulse_server
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${pulse_runtime};PULSE_COOKIE=${pulse_runtime}/config/pulse/cookie;PULSE_SERVER=unix:${CMAKE_CURRENT_BINARY_DIR}/no-sound-server;ZORBALET_TEST_SINK=unix:${pulse_runtime}/pulse/native"
    TIMEOUT 60)

# Captions against what the null sink heard, and on the clock with no server.
zorbalet_test(tst_captiontiming)
set_tests_properties(tst_captiontiming PROPERTIES
    FIXTURES_REQUIRED pulse
    RESOURCE_LOCK pulse_server
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${pulse_runtime};PULSE_COOKIE=${pulse_runtime}/config/pulse/cookie"
    TIMEOUT 300)
add_test(NAME tst_captiontiming_silent COMMAND tst_captiontiming captionsRunOnTheClockWithoutSound)
set_tests_properties(tst_captiontiming_silent PROPERTIES
    ENVIRONMENT "${ZORBALET_TEST_ENV};PULSE_SERVER=unix:${CMAKE_CURRENT_BINARY_DIR}/no-sound-server"
    TIMEOUT 60)

# The narration with no window: heard at the null sink, and on the clock
# with no server.
zorbalet_test(tst_narration)
set_tests_properties(tst_narration PROPERTIES
    FIXTURES_REQUIRED pulse
    RESOURCE_LOCK pulse_server
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${pulse_runtime};PULSE_COOKIE=${pulse_runtime}/config/pulse/cookie"
    TIMEOUT 300)
add_test(NAME tst_narration_silent COMMAND tst_narration runsOnTheClockWithoutSound)
set_tests_properties(tst_narration_silent PROPERTIES
    ENVIRONMENT "${ZORBALET_TEST_ENV};PULSE_SERVER=unix:${CMAKE_CURRENT_BINARY_DIR}/no-sound-server"
    TIMEOUT 60)

# The sound output played to its natural end again and again, with Qt's
# PulseAudio output logging what it asks of the server; and the same under
# valgrind's memcheck, which sees inside Qt Multimedia where the sanitizers
# do not (so not in a sanitizer build, whose runtime valgrind cannot host).
zorbalet_test(tst_soundoutput)
set(pulse_test_environment "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${pulse_runtime};PULSE_COOKIE=${pulse_runtime}/config/pulse/cookie")
set_tests_properties(tst_soundoutput PROPERTIES
    FIXTURES_REQUIRED pulse
    RESOURCE_LOCK pulse_server
    ENVIRONMENT "${pulse_test_environment}"
    TIMEOUT 120)
if(NOT ZORBALET_SANITIZE)
    find_program(ZORBALET_VALGRIND valgrind REQUIRED)
    add_test(NAME tst_soundoutput_memcheck
        COMMAND ${ZORBALET_VALGRIND} --tool=memcheck --error-exitcode=99 --leak-check=no
            --num-callers=30 --suppressions=${CMAKE_CURRENT_SOURCE_DIR}/valgrind/sound.supp
            $<TARGET_FILE:tst_soundoutput>)
    set_tests_properties(tst_soundoutput_memcheck PROPERTIES
        FIXTURES_REQUIRED pulse
        RESOURCE_LOCK pulse_server
        ENVIRONMENT "${pulse_test_environment}"
        TIMEOUT 300)
endif()

# The sound and print modules found beside the program, and a program
# without them.
zorbalet_test(tst_programmodules)
