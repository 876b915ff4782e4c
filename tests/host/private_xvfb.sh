# SPDX-License-Identifier: MIT
# Sourced by the window tests: an X server of their own on a display Xvfb picks itself, so
# parallel runs never meet.
#   start_xvfb DIR [SIZE]   starts it (SIZE defaults to 1280x1024); sets xvfb (its pid) and
#                           exports DISPLAY; ends the test as failed when it does not come up
#                           within 10 s
start_xvfb() {
    rm -f "$1/display"
    Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp 3>"$1/display" \
        2>"$1/xvfb.log" &
    xvfb=$!
    i=0
    while [ ! -s "$1/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    [ -s "$1/display" ] || { echo "FAILED: Xvfb did not start"; cat "$1/xvfb.log"; exit 1; }
    export DISPLAY=":$(cat "$1/display")"
}

#   close_game CLOSER WINDOW   sends WINDOW the close button through CLOSER (morvane-close-window),
#                              waits up to 10 s for the game in $game to end, and fails the test
#                              unless it ended with 0; clears game
close_game() {
    "$1" "$2"
    i=0
    while kill -0 $game 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    wait $game
    status=$?
    game=""
    [ $status -eq 0 ] || fail "closing the window ended the game with $status: $(cat "$work/err")"
}
