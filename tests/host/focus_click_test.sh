#!/bin/sh
# SPDX-License-Identifier: MIT
# The click that brings the window back to the front is taken: under a window manager (openbox)
# another window takes the focus, one click on an empty cell of the game's window moves its
# cursor there, and a digit typed then lands in that cell, as the saved board shows.
#   focus_click_test.sh MORVANE CLOSE_WINDOW
morvane="$1"
close_window="$2"
. "$(dirname "$0")/private_xvfb.sh"
need_tools Xvfb xdotool openbox xev import
[ -x "$close_window" ] || { echo "FAILED: morvane-close-window was not built (no X11 headers)"; exit 1; }

work=$(mktemp -d)
xvfb="" game="" wm="" other=""
trap 'for p in $game $other $wm; do kill -9 $p 2>/dev/null; done
      [ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
data="$work/data"
scale=2
board_offset=1888  # the board's 81 bytes in gamestate.sav, cell x*9 + y at board_offset + x*9 + y

known_game "$morvane" "$data" "$work/dump"
cell=$(empty_cells 1)
[ -n "$cell" ] || { echo "FAILED: no empty cell off the cursor in '$board'"; exit 1; }
digit=$(echo "$solution" | cut -c$((cell + 1)))

start_xvfb "$work"
export SDL_AUDIODRIVER=dummy
start_openbox "$work"

# The other window first, so the game opens in front and plays its intro there.
xev -name other-window >/dev/null 2>&1 &
other=$!
# Asked again and again, as shown_window does: a busy server may refuse xdotool for a moment.
named_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }
wait_for 60 named_window '^other-window$' >/dev/null
others=$(named_window '^other-window$')
[ -n "$others" ] || { echo "FAILED: the other window did not open"; exit 1; }

# The recording shows each input as the game takes it.
"$morvane" --scale $scale --data-dir "$data" --record "$work/record" 2>"$work/err" &
game=$!
window=$(shown_window $game)
[ -n "$window" ] || { echo "FAILED: no window named Morvane"; cat "$work/err"; exit 1; }
is_focused() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
xdotool windowactivate "$window" 2>/dev/null
wait_for 60 is_focused "$window" || fail "the game's window did not take the focus"
# The intro is over, and the cursor's fade, when the board shows the same picture twice in a row.
board_settled() {
    import -window "$window" -crop 480x480+0+0 rgb:"$work/board.rgb" || return 1
    cmp -s "$work/board.rgb" "$work/board.last"
    same=$?
    mv "$work/board.rgb" "$work/board.last"
    [ $same -eq 0 ]
}
wait_for 60 board_settled || fail "the board did not settle after its intro"

xdotool windowactivate "$others" 2>/dev/null
wait_for 60 is_focused "$others" || fail "the other window did not take the focus"
recorded() { grep -q "$1" "$work/record"; }
wait_for 60 recorded '^focus lost' || fail "the game never saw its focus go"

# One click on the cell's middle, then a digit for the cell the cursor stands on.
x=$((10 + 25 * (cell / 9) + 12)) y=$((10 + 25 * (cell % 9) + 12))
xdotool mousemove --window "$window" $((x * scale + scale / 2)) $((y * scale + scale / 2))
xdotool click 1
wait_for 60 is_focused "$window" || fail "the click did not bring the focus to the game"
wait_taken "$work/record" '^pen up' 1
xdotool key "$digit"
wait_taken "$work/record" "^char $digit" 1

close_game "$close_window" "$window"
held=$(od -An -c -j $((board_offset + cell)) -N 1 "$data/gamestate.sav" | tr -d ' ')
[ "$held" = "$digit" ] ||
    fail "after one click on cell $cell and typing $digit the cell holds '$held': the click was lost"
[ "$failures" -eq 0 ]
