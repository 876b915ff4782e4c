#!/bin/sh
# SPDX-License-Identifier: MIT
# The tool's generate line, brought into the game headless with --puzzle and read back with
# --current, keeps its line, its score and the level it was dealt at, for SEEDS seeds at every
# level. Usage: game_round_trip_test.sh TOOL GAME SEEDS
set -eu
tool=$1 game=$2 seeds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for level in easy normal hard extreme impossible; do
    "$tool" generate --level "$level" --seed 1 --count "$seeds" --format csv >"$work/dealt"
    tail -n +2 "$work/dealt" | while IFS=, read -r puzzle solution dealt score seed; do
        folder="$work/$level-$seed"
        mkdir "$folder"
        printf 'frames 30\nquit\n' | "$game" --headless --data-dir "$folder" --puzzle "$puzzle" \
            >/dev/null 2>&1 || true
        current=$("$game" --current --json --data-dir "$folder" 2>&1 || true)
        expected="{\"puzzle\": \"$puzzle\", \"level\": \"$dealt\", \"score\": $score, \"seed\": 0, \"solution\": \"$solution\"}"
        if [ "$current" != "$expected" ] || [ "$dealt" != "$level" ]; then
            echo "seed $seed at $level: dealt $dealt, $puzzle score $score"
            echo "  came back as $current"
            echo x >>"$work/failed"
        fi
        graded=$(echo "$puzzle" | "$tool" grade)
        if [ "$graded" != "$(echo "$level" | sed 's/./\U&/') $score" ]; then
            echo "seed $seed at $level: grade says $graded, dealt $level $score"
            echo x >>"$work/failed"
        fi
        rm -rf "$folder"
    done
done
if [ -e "$work/failed" ]; then
    echo "$(wc -l <"$work/failed") puzzles changed on the way"
    exit 1
fi
echo "every puzzle of $seeds seeds at 5 levels kept its line, level and score"
