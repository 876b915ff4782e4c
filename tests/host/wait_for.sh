# SPDX-License-Identifier: MIT
# Sourced by the tests that wait for something a program does: they wait for the thing itself,
# never for a time. Every bound is one that only a hang reaches: a machine with every core busy
# is slow, not hung.
#   wait_for SECONDS COMMAND...   true as soon as COMMAND succeeds, tried every 50 ms; false
#                                 when SECONDS pass first
wait_for() {
    wait_rounds=$(($1 * 20))
    shift
    until "$@"; do
        wait_rounds=$((wait_rounds - 1))
        [ $wait_rounds -gt 0 ] || return 1
        sleep 0.05
    done
}
