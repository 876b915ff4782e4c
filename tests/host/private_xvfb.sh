# SPDX-License-Identifier: MIT
# Sourced by the window tests: an X server of their own on a display Xvfb picks itself, so
# parallel runs never meet, and waits for what the test needs instead of for a time. A script
# outside tests/host sets host_tests to that folder first.
. "${host_tests:-$(dirname "$0")}/wait_for.sh"

#   need_tools TOOL...   ends the test as failed when a tool is missing: a machine set up by
#                        scripts/install-deps --dev has them all, and a test skipped would pass
need_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            { echo "FAILED: $tool is not installed (scripts/install-deps --dev)"; exit 1; }
    done
}

#   start_xvfb DIR [SIZE]   starts it (SIZE defaults to 1280x1024); sets xvfb (its pid) and
#                           exports DISPLAY; ends the test as failed when it does not come up
start_xvfb() {
    need_tools Xvfb
    rm -f "$1/display"
    Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp 3>"$1/display" \
        2>"$1/xvfb.log" &
    xvfb=$!
    wait_for 60 sh -c "[ -s '$1/display' ] || ! kill -0 $xvfb 2>/dev/null"
    [ -s "$1/display" ] || { echo "FAILED: Xvfb did not start"; cat "$1/xvfb.log"; exit 1; }
    export DISPLAY=":$(cat "$1/display")"
}

#   known_game MORVANE DATA DUMP   makes and saves a game in DATA through the headless host, its
#                                  dump in DUMP; sets board and solution (81 characters, "."
#                                  for an empty cell) and cursor (its column and row, "xy")
known_game() {
    printf 'frames 3\ndump\nquit\n' | "$1" --headless --data-dir "$2" >"$3" ||
        { echo "FAILED: the headless run that makes the game"; exit 1; }
    board=$(sed 's/.*"board":"\([^"]*\)".*/\1/' "$3")
    solution=$(sed 's/.*"solution":"\([^"]*\)".*/\1/' "$3")
    cursor=$(sed 's/.*"cursor":\[\([0-9]\),\([0-9]\)\].*/\1\2/' "$3")
}

#   empty_cells COUNT   the first COUNT empty cells of board off the cursor, by index from 0
empty_cells() {
    found="" i=0
    while [ $i -lt 81 ] && [ $(echo $found | wc -w) -lt $1 ]; do
        [ "$(echo "$board" | cut -c$((i + 1)))" = "." ] &&
            [ "$((i / 9))$((i % 9))" != "$cursor" ] && found="$found $i"
        i=$((i + 1))
    done
    echo $found
}

#   start_openbox DIR   starts the window manager (sets wm, its pid) and waits until it manages
#                       windows: openbox runs its startup command only then, while a window
#                       mapped after it has only claimed the screen may never be shown
start_openbox() {
    need_tools openbox
    openbox --sm-disable --startup "touch $1/openbox.ready" >"$1/openbox.log" 2>&1 &
    wm=$!
    wait_for 60 sh -c "[ -e '$1/openbox.ready' ] || ! kill -0 $wm 2>/dev/null"
    [ -e "$1/openbox.ready" ] ||
        { echo "FAILED: openbox did not start"; cat "$1/openbox.log"; exit 1; }
}

#   shown_window PID   the id of the first shown window of process PID, waited for. Asked
#                      again and again rather than with --sync: Xvfb refuses connections for
#                      a moment while it resets after its last client left, and xdotool then
#                      fails at once.
window_of_pid() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 | grep .; }
shown_window() { wait_for 60 window_of_pid "$1"; }

#   board_is_up SAVED FILE   true once FILE differs from the copy SAVED made before the start:
#                            the board's clock has run a second and been saved
board_is_up() { ! cmp -s "$1" "$2"; }

#   wait_board SAVED FILE   waits for board_is_up, and fails the test when it never comes
wait_board() {
    wait_for 60 board_is_up "$1" "$2" ||
        { echo "FAILED: the game never saved a second of its board"; cat "$work/err"; exit 1; }
}

#   frames_after_input RECORDING   how many frames the recording has after its last input
frames_after_input() {
    grep -v '^#' "$1" 2>/dev/null |
        awk '$1 == "frames" { n += $2; next } $1 == "clock" || $1 == "pass" { next } { n = 0 }
             END { print n + 0 }'
}

#   count_of RECORDING PATTERN   how many of the recording's lines match PATTERN
count_of() { grep -c "$2" "$1" 2>/dev/null; }

#   taken RECORDING PATTERN COUNT   true once COUNT lines of the recording match PATTERN and a
#                                   frame ran after the last input: the game has acted on it
taken() { [ "$(count_of "$1" "$2")" -ge "$3" ] && [ "$(frames_after_input "$1")" -ge 1 ]; }

#   wait_taken RECORDING PATTERN COUNT   waits for taken; a failure of the test when it never is
wait_taken() {
    wait_for 60 taken "$1" "$2" "$3" || fail "the game never took '$2' number $3"
}

#   wait_game   waits for the game in $game to end, killing it when it hangs; its status in
#               $status; clears game
wait_game() {
    (sleep 60; kill -9 $game) >/dev/null 2>&1 &
    watchdog=$!
    wait $game
    status=$?
    kill $watchdog 2>/dev/null
    game=""
}

#   close_game CLOSER WINDOW   sends WINDOW the close button through CLOSER (morvane-close-window),
#                              waits for the game in $game to end, and fails the test unless it
#                              ended with 0; clears game
close_game() {
    "$1" "$2"
    wait_game
    [ $status -eq 0 ] || fail "closing the window ended the game with $status: $(cat "$work/err")"
}
