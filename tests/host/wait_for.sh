# SPDX-License-Identifier: MIT
# Sourced by the tests that wait for something a program does: they wait for the thing itself,
# never for a time. Every bound is one that only a hang reaches: a machine with every core busy
# is slow, not hung.
#   wait_for SECONDS COMMAND...   true as soon as COMMAND succeeds, tried every 50 ms; false
#                                 when SECONDS pass first; COMMAND runs in a subshell, so
#                                 the variables it sets are not kept
wait_for() (
    # A subshell, so that a wait inside the command keeps its own count.
    rounds=$(($1 * 20))
    shift
    until "$@"; do
        rounds=$((rounds - 1))
        [ $rounds -gt 0 ] || exit 1
        sleep 0.05
    done
)
