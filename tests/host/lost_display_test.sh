#!/bin/sh
# SPDX-License-Identifier: MIT
# A display that goes away keeps the game: a digit typed in a real X window under Xvfb and
# taken, then the X server is killed. The game says it saved and ends with 1, the digit is in
# the file, and a new start on a new Xvfb keeps it. A window destroyed from outside (xdotool
# windowclose) saves the same way, and a game killed once the idle game has woken for its
# autosave has saved the digit. Without Xvfb or xdotool it fails.
morvane="$1"
. "$(dirname "$0")/private_xvfb.sh"
need_tools Xvfb xdotool

work=$(mktemp -d)
xvfb="" game=""
trap '[ -n "$game" ] && kill -9 $game 2>/dev/null; [ -n "$xvfb" ] && kill -9 $xvfb 2>/dev/null;
      rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
data="$work/data"
board_offset=1888  # cell x*9 + y of the board at board_offset + x*9 + y in gamestate.sav
export SDL_AUDIODRIVER=dummy

# The game is made beforehand; its empty cells and their solutions.
known_game "$morvane" "$data" "$work/dump"
# use_empty_cell N: cell and digit become the Nth empty cell (from 1) and its solution.
use_empty_cell() {
    cell=$(echo "$board" | grep -o . | grep -n '^\.$' | sed -n "$1p" | cut -d: -f1)
    [ -n "$cell" ] || { echo "FAILED: no empty cell $1 in '$board'"; exit 1; }
    cell=$((cell - 1))
    digit=$(echo "$solution" | cut -c$((cell + 1)))
}
byte() { od -An -c -j $((board_offset + cell)) -N 1 "$data/gamestate.sav" | tr -d ' '; }

recording="$work/session.txt"

# The game in a window at scale 1, its board up, the cell clicked and its digit typed, each
# taken by a frame.
start_game_and_type() {
    cp "$data/gamestate.sav" "$work/before.sav"
    rm -f "$recording"
    "$morvane" --scale 1 --data-dir "$data" --record "$recording" 2>"$work/err" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Morvane$' | head -n 1)
    [ -n "$window" ] || { echo "FAILED: no window named Morvane"; cat "$work/err"; exit 1; }
    wait_board "$work/before.sav" "$data/gamestate.sav"
    xdotool mousemove --window "$window" $((10 + 25 * (cell / 9) + 12)) $((10 + 25 * (cell % 9) + 12))
    xdotool click 1
    wait_taken "$recording" '^pen up' 1
    xdotool key "$digit"
    wait_taken "$recording" "^char $digit" 1
}

# saved_digit: the saved game holds the digit in its cell.
saved_digit() { [ "$(byte)" = "$digit" ]; }

use_empty_cell 1
start_xvfb "$work" 1024x768
start_game_and_type
kill -9 $xvfb
wait $xvfb 2>/dev/null
xvfb=""
wait_game
[ $status -eq 1 ] || fail "the lost display ended the game with $status"
grep -qx 'morvane: the display went away; the game is saved' "$work/err" ||
    fail "the lost display said: $(cat "$work/err")"
[ "$(byte)" = "$digit" ] || fail "after the lost display cell $cell holds '$(byte)', not $digit"

start_xvfb "$work" 1024x768
timeout 60 "$morvane" --scale 1 --frames 40 --data-dir "$data" 2>"$work/err2"
status=$?
[ $status -eq 0 ] || fail "the start on a new display ended with $status: $(cat "$work/err2")"
[ "$(byte)" = "$digit" ] || fail "after a start on a new display cell $cell holds '$(byte)'"

# xdotool windowclose destroys the window behind the game's back; straight after the digit,
# most likely before the autosave has written it.
use_empty_cell 2
start_game_and_type
xdotool windowclose "$window"
wait_game
[ $status -eq 1 ] || fail "the destroyed window ended the game with $status"
grep -qx 'morvane: the window went away; the game is saved' "$work/err" ||
    fail "the destroyed window said: $(cat "$work/err")"
[ "$(byte)" = "$digit" ] || fail "after the destroyed window cell $cell holds '$(byte)'"
# kill -9 once the digit is saved, with no input since: the idle window woke for its autosave,
# which the test waits for, however long a busy machine takes.
use_empty_cell 3
start_game_and_type
wait_for 60 saved_digit || fail "the idle game never saved its digit"
kill -9 $game
wait $game 2>/dev/null
game=""
[ "$(byte)" = "$digit" ] || fail "killed 1.5 s after its digit, cell $cell holds '$(byte)', not $digit"
[ "$failures" -eq 0 ]
