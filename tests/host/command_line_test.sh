#!/bin/sh
# SPDX-License-Identifier: MIT
# The morvane program's command line: what it refuses (status 2, a message on standard error)
# and a scripted run through standard input and through a file.
morvane="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS STDERR-PATTERN STDIN-TEXT ARGS...
expect() {
    status=$1 pattern=$2 input=$3
    shift 3
    printf '%b' "$input" | "$morvane" "$@" >"$work/out" 2>"$work/err"
    got=$?
    if [ "$got" -ne "$status" ] || { [ -n "$pattern" ] && ! grep -q -- "$pattern" "$work/err"; }; then
        echo "FAILED: morvane $* gave status $got (wanted $status), stderr:"
        cat "$work/err"
        failures=$((failures + 1))
    fi
}

data="$work/data"
expect 2 '--script needs --headless' '' --script - --data-dir "$data"
expect 2 '--scale needs a whole number from 1 to 6 with --headless' '' --headless --scale 7
expect 2 "unknown argument '--speed'" '' --headless --speed 2
expect 2 '--tick needs a whole number' '' --headless --tick abc
expect 2 '--tick needs a whole number' '' --headless --tick 4294967296
expect 2 '--tick needs a whole number' '' --headless --tick -1
expect 2 '--data-dir needs a value' '' --headless --data-dir
expect 2 '--script is given twice' '' --headless --script - --script -
expect 2 '--script needs a value' '' --headless --script --data-dir "$data"
expect 2 'line 1: the line is longer than 4096 bytes' '' --headless --data-dir "$data" \
    --script /dev/zero
expect 2 'cannot read the script' '' --headless --data-dir "$data" --script "$work/none.txt"
expect 2 'standard input, line 2: unknown command' 'frames 1\nfly away\n' --headless --data-dir "$data"
expect 2 'cannot read the script' '' --headless --data-dir "$data" --script "$work"
"$morvane" --headless --data-dir "$data" <"$work" >/dev/null 2>"$work/err"
[ $? -eq 2 ] && grep -q 'cannot read the script' "$work/err" || {
    echo "FAILED: a folder as standard input"; failures=$((failures + 1)); }
: >"$work/plain"
expect 2 'cannot create the data folder' '' --headless --data-dir "$work/plain/saves"
[ -e "$data" ] && { echo "FAILED: a refused script created the data folder"; failures=$((failures + 1)); }

# Without --data-dir the message names the variable that is wrong.
nowhere() {
    printf 'quit\n' | env -u XDG_DATA_HOME -u HOME "$@" "$morvane" --headless >/dev/null \
        2>"$work/err"
    [ $? -eq 1 ] && grep -qF "$pattern" "$work/err" || {
        echo "FAILED: $*: $(cat "$work/err")"; failures=$((failures + 1)); }
}
pattern="XDG_DATA_HOME is 'data', not an absolute path, and HOME is not set" nowhere XDG_DATA_HOME=data
pattern="XDG_DATA_HOME is not set, and HOME is empty" nowhere HOME=
pattern="XDG_DATA_HOME is empty, and HOME is 'me', not an absolute path" nowhere XDG_DATA_HOME= HOME=me

expect 0 '' 'frames 3\ndump\n' --headless --data-dir "$data" --tick 7
grep -q '"phase":"Running".*"tickCount":106' "$work/out" || {
    echo "FAILED: the dump after three frames:"; cat "$work/out"; failures=$((failures + 1)); }
[ -d "$data" ] || { echo "FAILED: the data folder was not created"; failures=$((failures + 1)); }

# A reader that goes away early: the run still ends orderly and saves, and says it failed.
{ echo 'frames 3'; i=0; while [ $i -lt 300 ]; do echo dump; i=$((i + 1)); done; } >"$work/dumps.txt"
{ "$morvane" --headless --data-dir "$work/early" --script "$work/dumps.txt" 2>"$work/err"
  echo $? >"$work/status"; } | head -c 1 >/dev/null
[ "$(cat "$work/status")" = 1 ] && grep -q 'cannot write the dump' "$work/err" &&
    [ -s "$work/early/gamestate.sav" ] || {
    echo "FAILED: a closed standard output gave status $(cat "$work/status"):"; cat "$work/err"
    failures=$((failures + 1)); }

# A save that fails at exit: the old file stays, the reason is said, the status is 1.
mkdir -p "$work/blocked/gamestate.sav.tmp"
expect 1 "cannot save $work/blocked/gamestate.sav: .*gamestate.sav.tmp: Is a directory" \
    'frames 3\n' --headless --data-dir "$work/blocked"
[ -s "$work/blocked/gameconfig.sav" ] || {
    echo "FAILED: the configuration was not saved beside the failed game"; failures=$((failures + 1)); }

printf 'frames 1\nshot %s\nquit\n' "$work/logo.png" >"$work/script.txt"
expect 0 '' '' --headless --data-dir "$data" --script "$work/script.txt"
[ -s "$work/logo.png" ] || { echo "FAILED: no shot was written"; failures=$((failures + 1)); }

# At --scale 3 the shot holds 720 x 960 pixels: the PNG header's width and height.
printf 'frames 1\nshot %s\nquit\n' "$work/logo3.png" >"$work/script.txt"
expect 0 '' '' --headless --scale 3 --data-dir "$data" --script "$work/script.txt"
size=$(od -An -tu1 -j16 -N8 "$work/logo3.png" 2>/dev/null | tr -s ' ')
[ "$size" = " 0 0 2 208 0 0 3 192" ] ||
    { echo "FAILED: the shot at --scale 3 is not 720 x 960: header bytes$size"; failures=$((failures + 1)); }

# `shot D/gamestate.sav` (or a link to it) cut the game as it wrote the picture: a shot is
# made anew beside its target, and never in or of the data folder.
for target in "$data/gamestate.sav" "$work/game-link"; do
    cp "$data/gamestate.sav" "$work/game.before"
    rm -f "$work/game-link"
    ln "$data/gamestate.sav" "$work/game-link"
    printf 'frames 1\nshot %s\nquit\n' "$target" >"$work/script.txt"
    expect 1 "is in the game's data folder" '' --headless --data-dir "$data" --script "$work/script.txt"
    [ "$(head -c 4 "$data/gamestate.sav" | od -An -c | tr -d ' ')" != '211PNG' ] ||
        { echo "FAILED: a shot wrote over the game"; failures=$((failures + 1)); }
done

"$morvane" --help | grep -q 'morvane --headless \[--data-dir DIR\]' || {
    echo "FAILED: --help"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ]
