#!/bin/sh
# SPDX-License-Identifier: MIT
# Takes the screenshots of the game for its software-centre page, from the headless host: a
# game in progress in two themes, and the menu with its New game list open. At scale 2 when
# the headless host takes --scale, else at the screen's own 240 x 320.
# Usage: screenshots.sh MORVANE OUTPUT-FOLDER
set -e
morvane="$1" out="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

scale=""
if printf 'frames 1\n' | "$morvane" --headless --scale 2 --data-dir "$work/probe" \
        >/dev/null 2>&1; then
    scale="--scale 2"
fi

# shoot NAME SCRIPT: a fresh game (the same one every time) with SCRIPT after its intro
shoot() {
    rm -rf "$work/data"
    # The intro, then the cursor to the third cell of the third row and an 8 entered there.
    printf 'frames 30\ntap 61 61\nframes 1\ntap 72 80\nframes 10\n%bshot %s\n' "$2" \
        "$work/$1" | "$morvane" --headless $scale --data-dir "$work/data" >/dev/null
    mv "$work/$1" "$out/$1"
}

shoot board.png ''
# The menu button, Themes, Blue.
shoot board-blue.png 'tap 30 300\nframes 1\ntap 20 230\nframes 1\ntap 100 188\nframes 10\n'
# The menu button, New game.
shoot menu.png 'tap 30 300\nframes 1\ntap 20 160\nframes 10\n'
echo "screenshots: ${scale:-scale 1} in $out"
