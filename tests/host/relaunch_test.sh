#!/bin/sh
# SPDX-License-Identifier: MIT
# Closing the game and starting it again at once, 20 times in a row (or ROUNDS), under a
# PulseAudio of the test's own with a null sink: every start after a close maps a window of its
# own (the closing game has given up its data folder instead of keeping it while its sound
# winds down, and the X server is not given up on while it is slow to answer), and every run
# ends with 0 and its saves. Each close comes once the board is up (its first second saved).
# Without Xvfb, xdotool or pulseaudio it fails.
#   relaunch_test.sh MORVANE CLOSE-WINDOW [ROUNDS]
morvane="$1"
close_window="$2"
rounds="${3:-20}"
. "$(dirname "$0")/private_xvfb.sh"
. "$(dirname "$0")/private_pulse.sh"
need_tools Xvfb xdotool pulseaudio
[ -x "$close_window" ] || { echo "FAILED: morvane-close-window was not built (no X11 headers)"; exit 1; }

work=$(mktemp -d)
xvfb="" games=""
trap 'for g in $games; do kill -9 $g 2>/dev/null; done; stop_private_pulse;
      [ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }

start_private_pulse "$work" || { echo "FAILED: pulseaudio does not start"; cat "$work/pulse.log"; exit 1; }
start_xvfb "$work" 1024x768
export SDL_AUDIODRIVER=pulseaudio
data="$work/data"

# The game is made beforehand, so that every start resumes it.
printf 'frames 3\nquit\n' | "$morvane" --headless --data-dir "$data" >/dev/null ||
    { echo "FAILED: the headless run that makes the game"; exit 1; }
cp "$data/gamestate.sav" "$work/before.sav"
"$morvane" --scale 1 --data-dir "$data" >"$work/out-0" 2>"$work/err-0" &
current=$!
games=$current
round=0
while [ $round -le $rounds ]; do
    window=$(shown_window $current)
    if [ -z "$window" ]; then
        fail "start $round opened no window of its own: $(cat "$work/out-$round" "$work/err-$round")"
        ps -o pid=,stat=,wchan:32=,etime= -p $current || echo "(the start has ended)"
        break
    fi
    wait_for 60 board_is_up "$work/before.sav" "$data/gamestate.sav" ||
        fail "start $round never saved a second of its board"
    # Tried again while the server is busy resetting (see shown_window).
    wait_for 60 "$close_window" "$window" 2>/dev/null || fail "the close of start $round was not sent"
    closed=$current
    round=$((round + 1))
    if [ $round -le $rounds ]; then
        "$morvane" --scale 1 --data-dir "$data" >"$work/out-$round" 2>"$work/err-$round" &
        current=$!
        games="$current"
    fi
    game=$closed
    wait_game
    [ $status -eq 0 ] || fail "run $((round - 1)) ended with $status after its close"
    # The closed game's last save: the next start's board is up once it has saved after it.
    cp "$data/gamestate.sav" "$work/before.sav"
done
[ -s "$data/gamestate.sav" ] && [ -s "$data/gameconfig.sav" ] || fail "the runs did not save"
said=$(cat "$work"/err-* | grep '^morvane:' | grep -v 'no sound')
[ -z "$said" ] || fail "the runs said: $said"
[ "$failures" -eq 0 ] && echo "$rounds closes, each followed at once by a start with its own window"
[ "$failures" -eq 0 ]
