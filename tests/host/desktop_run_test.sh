#!/bin/sh
# SPDX-License-Identifier: MIT
# The desktop host on SDL's dummy video and sound drivers: a run of --frames ends orderly and
# saves; INT, TERM and HUP in the middle of a run still save; a second start with the same data
# folder hands over to the first and ends with 0; without a sound device the game runs silent
# and says so in one line; a save that fails at the end says why and ends with 1; a killed
# run's lock does not block the next;
# without a display the program says so and ends with 1, whichever fallback SDL finds.
morvane="$1"
work=$(mktemp -d)
first=""
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; [ -s "$work/err" ] && cat "$work/err"; failures=$((failures + 1)); }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

. "$(dirname "$0")/wait_for.sh"
saved() { [ -s "$1/gameconfig.sav" ] && [ -s "$1/gamestate.sav" ]; }

# Waits for a started run to hold its data folder and to have made and saved its game.
wait_running() {
    wait_for 60 sh -c "[ -p '$1/morvane.fifo' ] && [ -s '$1/gameconfig.sav' ] && [ -s '$1/gamestate.sav' ]" ||
        fail "the run on '$1' never came up"
}

"$morvane" --frames 90 --data-dir "$work/ninety" 2>"$work/err"
status=$?
[ $status -eq 0 ] || fail "--frames 90 ended with $status"
saved "$work/ninety" || fail "--frames 90 did not write both save files"
[ -e "$work/ninety/morvane.fifo" ] && fail "the FIFO was left behind"

SDL_AUDIODRIVER=none-such "$morvane" --frames 30 --data-dir "$work/silent" 2>"$work/err"
status=$?
[ $status -eq 0 ] || fail "without a sound device the run ended with $status"
[ "$(grep -c 'no sound.*runs silent' "$work/err")" -eq 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] ||
    fail "without a sound device it said: $(cat "$work/err")"

# A file-size limit makes the exit saves fail (the signal it raises is ignored, so the write fails).
# Runs of a few frames end while the sound thread may still be loading SDL_mixer or opening the
# device; a busy machine once had one end in an abort instead of status 1. Before the first game
# is dealt only the configuration is saved, so the failure may name either file.
mkdir "$work/full"
for frames in 1 2 3 4 5 6 7 8 9 10; do
    (trap '' XFSZ; ulimit -f 1; "$morvane" --frames $frames --data-dir "$work/full" 2>"$work/err")
    status=$?
    [ $status -eq 1 ] || fail "a failed exit save after $frames frames ended the run with $status"
    grep -q 'cannot save .*game\(state\|config\)\.sav' "$work/err" ||
        fail "a failed exit save after $frames frames said: $(cat "$work/err")"
done

for signal in TERM INT HUP; do
    data="$work/signal-$signal"
    "$morvane" --data-dir "$data" 2>"$work/err" &
    pid=$!
    wait_running "$data"
    kill -"$signal" $pid
    wait $pid
    status=$?
    [ $status -eq 0 ] || fail "SIG$signal ended the run with $status"
    saved "$data" || fail "SIG$signal in the middle of a run did not save"
done

data="$work/twice"
"$morvane" --data-dir "$data" 2>"$work/err" &
first=$!
wait_running "$data"
"$morvane" --data-dir "$data" >"$work/out" 2>>"$work/err"
status=$?
[ $status -eq 0 ] || fail "the second start ended with $status"
grep -q 'already running.*raised its window' "$work/out" || fail "the second start said: $(cat "$work/out")"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "the second start said more than one line"
kill -0 "$first" 2>/dev/null || fail "the first run ended when the second started"
kill -9 "$first"
wait "$first" 2>/dev/null
first=""
"$morvane" --frames 3 --data-dir "$data" 2>"$work/err"
status=$?
[ $status -eq 0 ] || fail "after a killed run the next start ended with $status (a stale lock?)"

# ln -s "$PWD/decoy" D/morvane.lock; morvane --data-dir D --frames 10: the decoy became the
# process id. Now the start is refused and the decoy stays.
mkdir -p "$work/linked"
echo precious >"$work/decoy"
ln -s "$work/decoy" "$work/linked/morvane.lock"
"$morvane" --data-dir "$work/linked" --frames 10 2>"$work/err"
status=$?
[ $status -eq 1 ] || fail "a linked lock file: the status was $status"
grep -q "morvane.lock' is a symbolic link; not starting" "$work/err" || fail "a linked lock said: $(cat "$work/err")"
[ "$(cat "$work/decoy")" = precious ] || fail "a linked lock file: the decoy was written"
ln -s "$work/nowhere" "$work/linked/dangling" && mv "$work/linked/dangling" "$work/linked/morvane.lock"
"$morvane" --data-dir "$work/linked" --frames 10 2>"$work/err"
[ -e "$work/nowhere" ] && fail "a dangling lock link made its target"

# cat /dev/zero > D/morvane.fifo: 150 frames (5 s) never ended. Now a frame reads 4 KB.
data="$work/flood"
"$morvane" --data-dir "$data" --frames 150 2>"$work/err" &
first=$!
wait_running "$data"
dd if=/dev/zero of="$data/morvane.fifo" bs=65536 conv=nocreat 2>/dev/null &
flood=$!
(sleep 60; kill -9 "$first") >/dev/null 2>&1 &
watchdog=$!
wait "$first"
status=$?
kill "$watchdog" 2>/dev/null
[ $status -eq 0 ] || fail "with an endless writer into the FIFO the run ended with $status (137: held up for a minute)"
first=""
kill "$flood" 2>/dev/null
wait "$flood" 2>/dev/null

# The headless host next to a window on the same folder: refused, so neither saves over the
# other's files.
data="$work/shared"
"$morvane" --data-dir "$data" 2>"$work/window-err" &
first=$!
wait_running "$data"
printf 'frames 3\nquit\n' | "$morvane" --headless --data-dir "$data" >/dev/null 2>"$work/err"
status=$?
[ $status -eq 1 ] || fail "a headless run beside the window: the status was $status"
grep -q "is in use by a running game" "$work/err" || fail "a headless run beside the window said: $(cat "$work/err")"
kill -TERM "$first"
wait "$first"
first=""

unset SDL_VIDEODRIVER
DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=x11 "$morvane" --data-dir "$work/none" 2>"$work/err"
status=$?
[ $status -eq 1 ] || fail "without a display the status was $status"
grep -q 'no display.*--headless' "$work/err" || fail "without a display: $(cat "$work/err")"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "without a display it said more than one line"
# Left to choose, SDL settles for its offscreen driver where no display answers: a window
# nobody sees, that would run until killed. The game refuses it as it refuses no display.
DISPLAY= WAYLAND_DISPLAY= timeout 20 "$morvane" --data-dir "$work/none" 2>"$work/err"
status=$?
[ $status -eq 1 ] || fail "without a display and no driver named the status was $status"
grep -q 'no display.*--headless' "$work/err" || fail "without a driver named: $(cat "$work/err")"

# DISPLAY names a server that is not there: after a second of tries, the message names the
# display and SDL's reason, instead of settling for a window nobody sees.
DISPLAY=:999999 WAYLAND_DISPLAY= timeout 60 "$morvane" --data-dir "$work/none" 2>"$work/err"
status=$?
[ $status -eq 1 ] || fail "with a display that is not there the status was $status"
grep -qx "morvane: cannot open the display ':999999' (.*); 'morvane --headless' runs without one" \
    "$work/err" || fail "with a display that is not there: $(cat "$work/err")"

# No display at all: SDL would fall back to a driver that shows nothing, and the invisible game
# would hold the folder. The command that found it:
env -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY= "$morvane" --data-dir "$work/invisible" \
    --frames 30 2>"$work/err"
status=$?
[ $status -eq 1 ] || fail "with no display and no driver asked for, the status was $status"
# (The system's display libraries may say their own piece first.)
grep -qx 'morvane: no display (set DISPLAY or WAYLAND_DISPLAY, or try --headless)' "$work/err" ||
    fail "with no display it said: $(cat "$work/err")"
[ -e "$work/invisible/gamestate.sav" ] && fail "the invisible game ran and saved"

[ "$failures" -eq 0 ]
