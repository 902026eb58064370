# SPDX-License-Identifier: GPL-3.0-or-later
# Long random and hostile runs that look for faults the example-based tests
# cannot reach.

# A restless class: seeded random actions checked against a model. No sound
# server: the loudspeaker is clicked all the same, and must stay silent.
zorbalet_test(tst_restless)
set_tests_properties(tst_restless PROPERTIES
    ENVIRONMENT "${ZORBALET_TEST_ENV};PULSE_SERVER=unix:${CMAKE_CURRENT_BINARY_DIR}/no-sound-server"
    TIMEOUT 600)
