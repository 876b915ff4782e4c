#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test program on an X server of its own. Without Xvfb it fails.
work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/private_xvfb.sh"
start_xvfb "$work"
"$@"
