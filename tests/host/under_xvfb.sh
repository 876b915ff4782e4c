#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test program on an X server of its own. Skipped (77) without Xvfb.
command -v Xvfb >/dev/null || { echo "SKIPPED: Xvfb is not installed (scripts/install-deps --dev)"; exit 77; }
work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/private_xvfb.sh"
start_xvfb "$work"
"$@"
