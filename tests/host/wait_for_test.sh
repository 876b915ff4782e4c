#!/bin/sh
# SPDX-License-Identifier: MIT
# The window tests' wait: a wait that gives up inside the command of another leaves the outer
# one its own tries, and a wait for what never comes ends false.
. "$(dirname "$0")/wait_for.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }

# third_try: true on its third call, after an inner wait has given up on each of the first two.
third_try() {
    echo >>"$work/tries"
    wait_for 1 test "$(wc -l <"$work/tries")" -ge 3
}
wait_for 60 third_try || fail "the outer wait ended after $(wc -l <"$work/tries") tries"

wait_for 1 false && fail "a wait for false ended true"
[ "$failures" -eq 0 ]
