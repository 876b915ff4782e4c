#!/bin/sh
# SPDX-License-Identifier: MIT
# The screen saver is held off while the game is in front, and only then: under openbox in
# Xvfb with a screen-saver timeout of 1 s, it stays off in front however long nobody touches
# anything, and comes on when the game is minimised or another window takes the front.
#   screen_saver_test.sh MORVANE MORVANE-SCREEN-SAVER
morvane="$1"
saver="$2"
. "$(dirname "$0")/private_xvfb.sh"
need_tools Xvfb xdotool openbox xset
[ -x "$saver" ] || { echo "FAILED: morvane-screen-saver was not built (no Xss headers)"; exit 1; }

work=$(mktemp -d)
xvfb="" game="" wm="" other=""
trap 'for p in $other $game $wm $xvfb; do kill $p 2>/dev/null; done; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
data="$work/data"

start_xvfb "$work" 1024x768
# The window manager stays connected, so the server keeps its settings (it resets them when
# its last client leaves).
start_openbox "$work"
xset s 1 1

saver_on() { "$saver" state | grep -q '^on'; }
# held_off: nobody has touched anything for over 3 s, and the saver is still off.
idle_long() { [ "$("$saver" state | cut -d' ' -f2)" -gt 3000 ]; }
held_off() { wait_for 60 idle_long && ! saver_on; }

printf 'frames 3\nquit\n' | "$morvane" --headless --data-dir "$data" >/dev/null
cp "$data/gamestate.sav" "$work/before.sav"
SDL_AUDIODRIVER=dummy "$morvane" --scale 1 --data-dir "$data" 2>"$work/err" &
game=$!
window=$(shown_window $game)
[ -n "$window" ] || { echo "FAILED: the game opened no window"; cat "$work/err"; exit 1; }
wait_board "$work/before.sav" "$data/gamestate.sav"
held_off || fail "the screen saver came on while the game was in front"

xdotool windowminimize "$window"
wait_for 60 saver_on || fail "the screen saver stayed off while the game was minimised"

xdotool windowactivate "$window"
wait_for 60 sh -c "[ \"\$(xdotool getwindowfocus)\" = $window ]" || fail "the game did not come back"
wait_for 60 sh -c "! '$saver' state | grep -q '^on'" || fail "the screen saver stayed on in front"
held_off || fail "the screen saver came on when the game was in front again"

"$saver" window &
other=$!
wait_for 60 sh -c "xdotool search --name '^other\$' >/dev/null" || fail "the other window did not map"
xdotool windowactivate "$(xdotool search --name '^other$' | head -n 1)"
wait_for 60 saver_on || fail "the screen saver stayed off behind another window"
[ "$failures" -eq 0 ]
