#!/bin/sh
# SPDX-License-Identifier: MIT
# A second start on a folder in use, on SDL's dummy drivers: --puzzle goes to the running game,
# which takes it as a paste; a game that does not answer gets the start to say so and end with
# 1, and its request taken back. Whatever stands at the FIFO's name, the folder stays locked
# and nothing is written through it; a lock with a second name is refused.
morvane="$1"
work=$(mktemp -d)
first=""
holder=""
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; [ -n "$holder" ] && kill -9 "$holder" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1"; [ -s "$work/err" ] && cat "$work/err"; failures=$((failures + 1)); }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
puzzle="4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......"

. "$(dirname "$0")/wait_for.sh"

# The first game's own, until it ends. What an earlier one said goes first, so that a wait for
# its words is a wait for this one's.
start_first() {
    rm -f "$work/first-err"
    "$morvane" --data-dir "$1" 2>"$work/first-err" &
    first=$!
}
end_first() {
    kill -TERM "$first"
    wait "$first"
    status=$?
    first=""
    [ $status -eq 0 ] || fail "$1: the first game ended with $status"
}
current() { "$morvane" --current --data-dir "$1" 2>/dev/null | head -n 1; }

# morvane --data-dir D & ... morvane --data-dir D --puzzle P: it said "paste it there with
# Ctrl+V" and exited 0, and the puzzle went nowhere.
data="$work/handed"
start_first "$data"
wait_for 60 eval '[ -p "$data/morvane.fifo" ]' || fail "the first game did not start"
"$morvane" --data-dir "$data" --puzzle "$puzzle" >"$work/out" 2>"$work/err"
status=$?
[ $status -eq 0 ] || fail "--puzzle to the running game: the status was $status"
grep -q 'already running.*the puzzle went to its window' "$work/out" ||
    fail "--puzzle to the running game said: $(cat "$work/out")"
wait_for 60 eval '[ "$(current "$data")" = "$puzzle" ]' ||
    fail "--puzzle to the running game: the game in progress is $(current "$data")"
end_first "handed"

# A game that does not take the request: said, status 1, and the request taken back.
start_first "$data"
wait_for 60 eval '[ -p "$data/morvane.fifo" ]' || fail "the first game did not start again"
before=$(current "$data")
kill -STOP "$first"
"$morvane" --data-dir "$data" --puzzle "$(echo "$puzzle" | tr 45 54)" >"$work/out" 2>"$work/err"
status=$?
kill -CONT "$first"
[ $status -eq 1 ] || fail "a game that does not answer: the status was $status"
grep -q 'does not answer; the puzzle did not reach it' "$work/err" ||
    fail "a game that does not answer: it said: $(cat "$work/err")"
end_first "stopped"
[ "$(current "$data")" = "$before" ] || fail "a request given up on was carried out later"

# touch D/morvane.fifo (or a link, a folder): the first game gave its lock up, and a headless
# run and a second window played on the same folder.
for plant in 'echo precious >"$data/morvane.fifo"' \
    'echo precious >"$work/notes"; ln -s "$work/notes" "$data/morvane.fifo"' \
    'mkdir "$data/morvane.fifo"' 'ln -s "$work/nowhere" "$data/morvane.fifo"'; do
    data="$work/unraisable"
    rm -rf "$data" "$work/notes"
    mkdir -p "$data"
    eval "$plant"
    start_first "$data"
    wait_for 60 eval 'grep -qs "stays locked" "$work/first-err"' ||
        fail "$plant: the first game said: $(cat "$work/first-err")"
    printf 'frames 3\nquit\n' | "$morvane" --headless --data-dir "$data" >/dev/null 2>"$work/err"
    [ $? -eq 1 ] && grep -q 'in use by a running game' "$work/err" ||
        fail "$plant: a headless run was not refused"
    "$morvane" --data-dir "$data" >"$work/out" 2>"$work/err"
    [ $? -eq 1 ] && grep -q 'does not answer' "$work/err" ||
        fail "$plant: a second window was not refused: $(cat "$work/out" "$work/err")"
    end_first "$plant"
    [ -e "$work/nowhere" ] && fail "$plant: the link's target was made"
    [ -e "$work/notes" ] && [ "$(cat "$work/notes")" != precious ] && fail "$plant: written through"
    [ -f "$data/morvane.fifo" ] && [ "$(cat "$data/morvane.fifo")" != precious ] &&
        fail "$plant: the file at the FIFO's name was written"
done

# A headless run holds the folder, and morvane.fifo is a link to a file of the player's: the
# window start said "raised its window", exited 0, and the file began with "raise".
data="$work/linked"
mkdir -p "$data"
echo precious >"$work/notes"
ln -s "$work/notes" "$data/morvane.fifo"
for i in $(seq 100); do echo "frames 1000000"; done >"$work/long-script"
"$morvane" --headless --data-dir "$data" --script "$work/long-script" >/dev/null 2>&1 &
holder=$!
wait_for 60 eval '[ -e "$data/morvane.lock" ]' || fail "the headless run did not start"
"$morvane" --data-dir "$data" >"$work/out" 2>"$work/err"
[ $? -eq 1 ] || fail "through a link: the second start was not refused: $(cat "$work/out")"
[ "$(cat "$work/notes")" = precious ] || fail "through a link: the player's file was written"
kill -9 "$holder"
wait "$holder" 2>/dev/null
holder=""

# ln D/notes.txt D/morvane.lock: the notes became the process id.
data="$work/hard"
mkdir -p "$data"
echo precious >"$data/notes.txt"
ln "$data/notes.txt" "$data/morvane.lock"
"$morvane" --frames 3 --data-dir "$data" >/dev/null 2>"$work/err"
[ $? -eq 1 ] && grep -q 'hard link.*not starting' "$work/err" ||
    fail "a hard-linked lock was not refused"
[ "$(cat "$data/notes.txt")" = precious ] || fail "a hard-linked lock: the notes were written"

[ $failures -eq 0 ] || exit 1
echo "second starts: passed"
