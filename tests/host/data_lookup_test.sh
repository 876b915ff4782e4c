#!/bin/sh
# SPDX-License-Identifier: MIT
# Where the program finds its pictures and sounds: beside itself, then at the installed place
# relative to itself, then in the configured folder; and a clear refusal when it finds none.
# Arguments: the built morvane, its game folder, the relative path and the configured folder.
morvane="$1" game="$2" from_program="$3" configured="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# run PROGRAM: a short scripted game; its status, with standard error in $work/err
run() { printf 'frames 3\ndump\n' | "$1" --headless --data-dir "$work/data" >"$work/out" 2>"$work/err"; }

mkdir "$work/alone"
cp "$morvane" "$work/alone/"
if [ -d "$configured/resource" ]; then
    echo "note: $configured holds an installed game; the refusal is not tried"
else
    run "$work/alone/morvane"
    status=$?
    [ "$status" -eq 1 ] || fail "a program without its data gave status $status, not 1"
    for folder in "$work/alone" "$configured"; do
        grep -qF "  $folder" "$work/err" || fail "the refusal does not name $folder:"
    done
    [ -s "$work/out" ] && fail "a program without its data still wrote a dump"
fi

# Installed: the program in bin/ (or games/), the data at the relative place.
mkdir -p "$work/tree/bin"
cp "$morvane" "$work/tree/bin/"
data="$work/tree/bin/$from_program"
mkdir -p "$data"
ln -s "$game/resource" "$data/resource"
ln -s "$game/sounds" "$data/sounds"
run "$work/tree/bin/morvane" || { fail "an installed tree did not run:"; cat "$work/err"; }
grep -q '"phase":"Running"' "$work/out" || fail "an installed tree did not play"

[ "$failures" -eq 0 ]
