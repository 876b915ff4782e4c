#!/bin/sh
# SPDX-License-Identifier: MIT
# The relaunch test's close and start again, 200 times on one data folder, with every core
# kept busy by stress-ng. Too slow for every test run; run it by hand:
#   tests/host/relaunch_stress.sh build/game/morvane build/tests/host/morvane-close-window [ROUNDS]
command -v stress-ng >/dev/null ||
    { echo "FAILED: stress-ng is not installed (scripts/install-deps --dev)"; exit 1; }
stress-ng --cpu "$(nproc)" --quiet &
stress=$!
trap 'kill $stress 2>/dev/null' EXIT
sh "$(dirname "$0")/relaunch_test.sh" "$1" "$2" "${3:-200}"
