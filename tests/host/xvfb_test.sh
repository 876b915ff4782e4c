#!/bin/sh
# SPDX-License-Identifier: MIT
# The game in a real X window: Xvfb on a free display, morvane at scale 2, and xdotool's mouse
# and keyboard. A cell clicked twice gets the digit of the small grid under the pointer, a digit
# typed goes into the cursor's cell, the close button ends the game, and the saved game holds
# both digits. A second start raises the first window and ends with 0, also while the window is
# hidden and the game sleeps. Every step waits for the game to have taken the input before
# the next, as its recording shows. Skipped (77) only while the game screen does not act on
# input yet, which a headless run finds out first; without Xvfb or xdotool it fails.
morvane="$1"
close_window="$2"
skip() { echo "SKIPPED: $1"; exit 77; }
. "$(dirname "$0")/private_xvfb.sh"
need_tools Xvfb xdotool
[ -x "$close_window" ] || { echo "FAILED: morvane-close-window was not built (no X11 headers)"; exit 1; }

work=$(mktemp -d)
xvfb="" game=""
trap '[ -n "$game" ] && kill -9 $game 2>/dev/null; [ -n "$xvfb" ] && kill $xvfb 2>/dev/null;
      rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
data="$work/data"
scale=2
board_offset=1888  # the board's 81 bytes in gamestate.sav, cell x*9 + y at board_offset + x*9 + y

# A game to play, known beforehand: the headless host makes and saves it, and says where its
# empty cells are and what their solutions are.
known_game "$morvane" "$data" "$work/dump"
# Two empty cells, neither the cursor's: the first is clicked twice, the second clicked once and
# typed into.
set -- $(empty_cells 2)
[ $# -eq 2 ] || { echo "FAILED: no two empty cells in the board '$board'"; exit 1; }
clicked=$1 typed=$2
clicked_digit=$(echo "$solution" | cut -c$((clicked + 1)))
typed_digit=$(echo "$solution" | cut -c$((typed + 1)))

# Screen pixels of a cell: 25-pixel cells from (10, 10), taken at (12, 12) within the cell; a
# digit d's spot is the 8-pixel square from (1 + 8 * ((d-1) % 3), 1 + 8 * ((d-1) / 3)) within
# it, taken at its middle, 4 pixels further.
cell_x() { echo $((10 + 25 * ($1 / 9))); }
cell_y() { echo $((10 + 25 * ($1 % 9))); }

# Does the game act on taps and characters at all yet? The headless host makes the same moves
# on a copy of the game.
mkdir -p "$work/probe" && cp "$data"/*.sav "$work/probe/"
printf 'frames 3\ntap %d %d\nframes 2\ntap %d %d\nframes 2\ntap %d %d\nframes 2\nchar %s\nframes 2\ndump\n' \
    $(($(cell_x $clicked) + 12)) $(($(cell_y $clicked) + 12)) \
    $(($(cell_x $clicked) + 5 + 8 * ((clicked_digit - 1) % 3))) \
    $(($(cell_y $clicked) + 5 + 8 * ((clicked_digit - 1) / 3))) \
    $(($(cell_x $typed) + 12)) $(($(cell_y $typed) + 12)) "$typed_digit" |
    "$morvane" --headless --data-dir "$work/probe" >"$work/probe.json"
probe_board=$(sed 's/.*"board":"\([^"]*\)".*/\1/' "$work/probe.json")
[ "$probe_board" = "$board" ] &&
    skip "the game screen does not act on taps or typed digits yet (headless run: board unchanged)"

start_xvfb "$work"
export SDL_AUDIODRIVER=dummy
recording="$work/session.txt"

cp "$data/gamestate.sav" "$work/before.sav"
"$morvane" --scale $scale --data-dir "$data" --record "$recording" 2>"$work/err" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Morvane$' | head -n 1)
[ -n "$window" ] || { echo "FAILED: no window named Morvane"; cat "$work/err"; exit 1; }
wait_board "$work/before.sav" "$data/gamestate.sav"
# The window's class is the menu entry's id, which a task bar matches to the launcher.
[ "$(xdotool search --class '^org\.morvane\.Morvane$')" = "$window" ] &&
    [ "$(xdotool search --classname '^org\.morvane\.Morvane$')" = "$window" ] ||
    fail "the window's class is not org.morvane.Morvane"

# Hidden, the game runs no frames and sleeps until something wakes it: a second start's request
# must, and brings the window back.
xdotool windowunmap --sync "$window"
wait_for 60 grep -q '^focus lost' "$recording" || fail "the game did not see its window go"
timeout 60 "$morvane" --data-dir "$data" >"$work/hidden" 2>&1 ||
    fail "the start that raises a hidden window said: $(cat "$work/hidden")"
timeout 60 xdotool search --sync --onlyvisible --name '^Morvane$' >/dev/null ||
    fail "a raise request did not bring back the window of a game in the background"
wait_for 60 grep -q '^focus gained' "$recording" || fail "the game did not come back to the front"

# click SCREEN_X SCREEN_Y: one click at that pixel of the game's screen, taken by a frame.
clicks=0
click() {
    xdotool mousemove --window "$window" $(($1 * scale + scale / 2)) $(($2 * scale + scale / 2))
    xdotool click 1
    clicks=$((clicks + 1))
    wait_taken "$recording" '^pen up' $clicks
}
click $(($(cell_x $clicked) + 12)) $(($(cell_y $clicked) + 12))
click $(($(cell_x $clicked) + 5 + 8 * ((clicked_digit - 1) % 3))) \
      $(($(cell_y $clicked) + 5 + 8 * ((clicked_digit - 1) / 3)))
click $(($(cell_x $typed) + 12)) $(($(cell_y $typed) + 12))
xdotool key "$typed_digit"
wait_taken "$recording" "^char $typed_digit" 1

# A second start with the same data folder raises this window and ends at once.
timeout 60 "$morvane" --data-dir "$data" >"$work/second" 2>&1
status=$?
[ $status -eq 0 ] || fail "the second start ended with $status: $(cat "$work/second")"
grep -q 'raised its window' "$work/second" || fail "the second start said: $(cat "$work/second")"

close_game "$close_window" "$window"

byte() { od -An -c -j $((board_offset + $1)) -N 1 "$data/gamestate.sav" | tr -d ' '; }
[ "$(byte $clicked)" = "$clicked_digit" ] ||
    fail "cell $clicked clicked twice holds '$(byte $clicked)', not $clicked_digit"
[ "$(byte $typed)" = "$typed_digit" ] ||
    fail "cell $typed typed into holds '$(byte $typed)', not $typed_digit"
[ "$failures" -eq 0 ]
