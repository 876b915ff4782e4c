#!/bin/sh
# SPDX-License-Identifier: MIT
# Closing the game and starting it again at once, 20 times in a row, under a PulseAudio of the
# test's own with a null sink: every start after a close opens a window of its own (the closing
# game has given up its data folder instead of keeping it while its sound winds down), and
# every run ends with 0 and its saves. Skipped (77) without Xvfb, xdotool or pulseaudio.
morvane="$1"
close_window="$2"
rounds=20
skip() { echo "SKIPPED: $1"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/install-deps --dev)"
command -v xdotool >/dev/null || skip "xdotool is not installed (scripts/install-deps --dev)"
[ -x "$close_window" ] || skip "morvane-close-window was not built (no X11 headers)"
. "$(dirname "$0")/private_pulse.sh"

work=$(mktemp -d)
xvfb="" games=""
trap 'for g in $games; do kill -9 $g 2>/dev/null; done; stop_private_pulse;
      [ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }

start_private_pulse "$work" || skip "pulseaudio does not start (scripts/install-deps --dev)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=pulseaudio
data="$work/data"

# The shown window of a run, waited for up to 30 s: the sanitizer build on a loaded machine can
# take several seconds to map a window.
window_of() { timeout 30 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -1; }

"$morvane" --scale 1 --data-dir "$data" >"$work/out-0" 2>>"$work/err" &
current=$!
games=$current
round=0
while [ $round -le $rounds ]; do
    window=$(window_of $current)
    if [ -z "$window" ]; then
        fail "start $round opened no window of its own: $(cat "$work/out-$round")"
        break
    fi
    "$close_window" "$window"
    closed=$current
    round=$((round + 1))
    if [ $round -le $rounds ]; then
        "$morvane" --scale 1 --data-dir "$data" >"$work/out-$round" 2>>"$work/err" &
        current=$!
        games="$current"
    fi
    wait $closed
    status=$?
    [ $status -eq 0 ] || fail "run $((round - 1)) ended with $status after its close"
done
[ -s "$data/gamestate.sav" ] && [ -s "$data/gameconfig.sav" ] || fail "the runs did not save"
if grep '^morvane:' "$work/err" | grep -qv 'no sound'; then
    fail "the runs said: $(grep '^morvane:' "$work/err")"
fi
[ "$failures" -eq 0 ] && echo "$rounds closes, each followed at once by a start with its own window"
[ "$failures" -eq 0 ]
