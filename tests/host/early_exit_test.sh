#!/bin/sh
# SPDX-License-Identifier: MIT
# A run that ends in its first frames leaves the files as an orderly exit would: nothing the
# game's own loader would refuse, a saved game as it was, a damaged game that was set aside
# left where it went, and a puzzle given with --puzzle the game in progress. Through both
# hosts (the window on SDL's dummy drivers), quitting after 0, 1, 2 and 3 frames, on a fresh
# folder, on one with a saved game and on one whose save is damaged; then SIGTERM sent to the
# window as soon as it holds its folder.
morvane="$1"
. "$(dirname "$0")/wait_for.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; [ -s "$work/err" ] && cat "$work/err"; failures=$((failures + 1)); }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
puzzle="4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......"

# A saved game, and the same with its clock at the largest number (refused as damaged).
printf 'frames 3\nquit\n' | "$morvane" --headless --data-dir "$work/first" >/dev/null 2>&1 ||
    fail "the first session"
cp "$work/first/gamestate.sav" "$work/saved.sav"
cp "$work/saved.sav" "$work/damaged.sav"
printf '\377\377\377\177' | dd of="$work/damaged.sav" bs=1 seek=1880 conv=notrunc 2>/dev/null

# quit HOST FRAMES DATA [ARGS]: the run, ended after FRAMES frames.
quit() {
    host=$1 frames=$2 data=$3
    shift 3
    if [ "$host" = headless ]; then
        { [ "$frames" -gt 0 ] && printf 'frames %d\n' "$frames"; printf 'quit\n'; } |
            "$morvane" --headless --data-dir "$data" "$@" >/dev/null 2>"$work/err"
    else
        "$morvane" --frames "$frames" --data-dir "$data" "$@" >/dev/null 2>"$work/err"
    fi
}

# The next start reads every file without calling one damaged.
next_start_accepts() {
    printf 'frames 3\nquit\n' | "$morvane" --headless --data-dir "$1" >/dev/null 2>"$work/next"
    ! grep -q damaged "$work/next"
}

board() { dd if="$1" bs=1 skip=1888 count=81 2>/dev/null; }

for host in headless window; do
    for frames in 0 1 2 3; do
        for start in fresh saved damaged; do
            name="$host, $frames frames, $start"
            data="$work/$host-$frames-$start"
            mkdir -p "$data"
            [ "$start" = fresh ] || cp "$work/$start.sav" "$data/gamestate.sav"
            quit "$host" "$frames" "$data"
            status=$?
            [ $status -eq 0 ] || fail "$name: the status was $status"
            if [ "$start" = damaged ]; then
                cmp -s "$work/damaged.sav" "$data/gamestate.sav.damaged" ||
                    fail "$name: the damaged game was not set aside"
            fi
            next_start_accepts "$data" || fail "$name: the next start said: $(cat "$work/next")"
            if [ "$start" = saved ]; then
                [ "$(board "$data/gamestate.sav")" = "$(board "$work/saved.sav")" ] ||
                    fail "$name: the saved game was not resumed"
            fi
            if [ "$start" = damaged ]; then
                cmp -s "$work/damaged.sav" "$data/gamestate.sav.damaged" ||
                    fail "$name: the damaged game set aside was overwritten"
            fi
        done
        # A puzzle given to a run that ends at once is the game the next start finds.
        for start in fresh saved; do
            name="$host, $frames frames, --puzzle, $start"
            data="$work/$host-$frames-puzzle-$start"
            mkdir -p "$data"
            [ "$start" = fresh ] || cp "$work/saved.sav" "$data/gamestate.sav"
            quit "$host" "$frames" "$data" --puzzle "$puzzle"
            status=$?
            [ $status -eq 0 ] || fail "$name: the status was $status"
            "$morvane" --current --data-dir "$data" >"$work/current" 2>>"$work/err"
            [ "$(head -n 1 "$work/current")" = "$puzzle" ] ||
                fail "$name: the game in progress is: $(cat "$work/current")"
        done
    done
done

# morvane --data-dir FRESH & sleep 0.3; kill -TERM $!: the window ended with 143 and no save,
# or wrote a save its own loader refused. Sent as soon as the run holds its folder, in its
# first frames: status 0, and nothing written that the next start would refuse.
for try in 1 2 3 4 5 6 7 8 9 10 11 12; do
    data="$work/term-$try"
    mkdir -p "$data"
    if [ $((try % 2)) -eq 0 ]; then
        "$morvane" --data-dir "$data" --puzzle "$puzzle" 2>"$work/err" &
    else
        "$morvane" --data-dir "$data" 2>"$work/err" &
    fi
    pid=$!
    wait_for 60 test -e "$data/morvane.lock"
    kill -TERM $pid
    wait $pid
    status=$?
    [ $status -eq 0 ] || fail "SIGTERM $try: the status was $status"
    next_start_accepts "$data" || fail "SIGTERM $try: the next start said: $(cat "$work/next")"
    if [ $((try % 2)) -eq 0 ]; then
        "$morvane" --current --data-dir "$data" >"$work/current" 2>>"$work/err"
        [ "$(head -n 1 "$work/current")" = "$puzzle" ] ||
            fail "SIGTERM $try: the puzzle given is not the game in progress"
    fi
done

[ $failures -eq 0 ] || exit 1
echo "early exits: passed"
